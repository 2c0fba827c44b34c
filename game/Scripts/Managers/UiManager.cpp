/*
 * Runs the gameplay HUD: button listeners, tweens and routines call back into one component, which
 * reads and changes the game through GM and its player. Widgets are reached through Need and Show,
 * so a missing one is logged and its step skipped while the rest goes on. Callbacks held elsewhere
 * are wrapped by Guarded or hold a Ref, since they may fire after the HUD is gone. Calls pass from
 * AlertMiniGame to AnswerCall to EndCall, with callOn and waitingCalls keeping them one at a time.
 * Coin changes go through UpgradeCoins(int) and barber mode through Set_HairSystem.
 */
#include "game/Scripts/Managers/UiManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/TypeText.h"
#include "game/StoreSystem/ItemTypes.h"
#include "game/barbershop/ManHead.h"
#include "game/townjobs/Bin.h"
#include "kits/touch/TouchInput.h"

namespace Vesk {

namespace {

// Indexed("hairTypeBTN", 2) gives "hairTypeBTN[2]". Errors are logged once per name, so each
// element of a list needs a name of its own to be reported.
std::string Indexed(std::string_view list, int i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

}  // namespace

// A non-null result also proves that GM is there, which InventryFunc relies on when it uses GM
// directly.
PlayerManager* UiManager::Player(std::string_view where) const {
  GameManager* gm = Need(GM, where, "GM");
  return gm ? Need(gm->player, where, "GM.player") : nullptr;
}

std::function<void()> UiManager::Guarded(std::function<void(UiManager&)> call) {
  return [self = eng::Ref<UiManager>(this), call = std::move(call)] {
    if (UiManager* ui = self.Get()) call(*ui);
  };
}

void UiManager::OnEnable() {
  constexpr std::string_view kWhere = "UiManager::OnEnable";
  for (int i = 0; i < int(inventrysBTN.size()); ++i) {
    if (auto* button = Need(inventrysBTN[size_t(i)], kWhere, Indexed("inventrysBTN", i))) {
      Data::ButtonListener(button, Guarded([i](UiManager& ui) { ui.InventryFunc(i); }));
    }
  }
  if (PlayerManager* player = Player(kWhere)) InventryHandle(player->beingBarber);
  WriteCoinText(kWhere);
  if (auto* button = Need(addCoin, kWhere, "addCoin")) {
    // The credit neither waits for the video nor depends on its outcome.
    Data::ButtonListener(button, Guarded([](UiManager& ui) {
                           if (AdsFunction* ads = AdsFunction::Instance.Get()) ads->RewardedAd();
                           ui.AddCoins_Ad();
                           // The bool overload: this closes the video panel and credits nothing.
                           ui.UpgradeCoins(false);
                         }));
  }
}

void UiManager::OnPhysicsStep() { WriteCoinText("UiManager::OnPhysicsStep"); }

void UiManager::WriteCoinText(std::string_view where) {
  if (auto* text = Need(coinText, where, "coinText")) text->text = std::to_string(Data::LoadData(Data::coin));
}

void UiManager::UpgradeCoins(int _price) {
  constexpr std::string_view kWhere = "UiManager::UpgradeCoins";
  // The balance is saved before the text is looked up, so a missing coin text costs only the
  // animation, not the coins.
  Data::UpdateData(Data::coin, _price);
  auto* text = Need(coinText, kWhere, "coinText");
  if (!text) return;
  TypeText(*text, std::to_string(Data::LoadData(Data::coin)), 1.2f)
      .SetDelay(1)
      .OnStart(Guarded([kWhere](UiManager& ui) {
        if (auto* bar = ui.Need(ui.coinBar, kWhere, "coinBar")) eng::Tweens::ShakeScale(bar->transform(), 0.75f);
        if (auto* effects = SoundEffects::instance.Get()) effects->PlaySound(ui.upgradeCoins);
      }));
}

// The argument's type picks the overload: false hides the panel, while 0 is an int and would go to
// the credit method.
void UiManager::UpgradeCoins(bool _status) {
  Data::SoundClick(1);
  Show(watchVideoPanel, _status, "UiManager::UpgradeCoins", "watchVideoPanel");
}

void UiManager::AddCoins(int _x) {
  // A job award is always paid; x still records the balance for the add-coin button's guard.
  UpgradeCoins(_x);
  x = Data::LoadData(Data::coin);
}

void UiManager::AddCoins_Ad() {
  // x is the balance after the last credit. If AddCoins brings the balance to 500, x is 500 and a
  // press does nothing; after spending 50 the balance is 450, so a press credits 500 and x becomes
  // 950.
  if (x == Data::LoadData(Data::coin)) return;
  UpgradeCoins(500);
  x = Data::LoadData(Data::coin);
}

void UiManager::InstantDialogue(const std::string& _massage) { InstantDialogue(_massage, eng::Colors::White); }

void UiManager::InstantDialogue(const std::string& _massage, eng::Color _color) {
  constexpr std::string_view kWhere = "UiManager::InstantDialogue";
  Show(instantPanel, true, kWhere, "instantPanel");
  auto* text = Need(insTxt, kWhere, "insTxt");
  if (!text) return;
  text->color = _color;
  // TypeText types over what the widget shows, so the old message is cleared to start from an
  // empty line.
  text->text.clear();
  TypeText(*text, _massage, 1.5f).OnComplete(Guarded([](UiManager& ui) {
    // Only the message's own timer restarts; the task-panel wait and the hair buttons run on.
    ui.StopRoutine(ui.messageTimer);
    ui.messageTimer = ui.StartRoutine(ui.delayInstantPanelOffFunc());
  }));
}

eng::Routine UiManager::delayInstantPanelOffFunc() {
  co_await Data::wait2;
  EndInstanctDialogue();
}

void UiManager::EndInstanctDialogue() { Show(instantPanel, false, "UiManager::EndInstanctDialogue", "instantPanel"); }

void UiManager::AlertMiniGame(const std::string& _str, std::function<void()> _acion) {
  constexpr std::string_view kWhere = "UiManager::AlertMiniGame";
  auto* ring = Need(phoneRing, kWhere, "phoneRing");
  auto* alert = Need(phoneAlert, kWhere, "phoneAlert");
  // All three widgets are checked before callOn is set. A call that could not be rung or ended
  // would otherwise hold the line, and later calls would queue behind it for good.
  if (!ring || !alert || !Need(doneBTN, kWhere, "doneBTN")) return;
  if (callOn) {
    // A call that still rings is never dropped: this one comes after it.
    waitingCalls.push_back({_str, std::move(_acion)});
    return;
  }
  callOn = true;
  Data::SetVolume(ring);
  ring->Play();
  alert->gameObject()->SetActive(true);
  Data::ButtonListener(alert, Guarded([_str, _acion](UiManager& ui) { ui.AnswerCall(_str, _acion); }));
}

void UiManager::AnswerCall(std::string _str, std::function<void()> _acion) {
  constexpr std::string_view kWhere = "UiManager::AnswerCall";
  if (auto* ring = Need(phoneRing, kWhere, "phoneRing")) ring->Stop();
  SoundEffects::PlayEffect(&SoundEffects::recievePhoneCall);
  Show(phonePanel, true, kWhere, "phonePanel");
  Show(contollerCnvs, false, kWhere, "contollerCnvs");
  auto* text = Need(Instruction, kWhere, "Instruction");
  if (!text) return;
  text->text.clear();
  // The done button is hidden when typing starts and is shown and bound only when it completes, so
  // the call cannot be ended before its text is out.
  TypeText(*text, std::move(_str), 2.5f)
      .OnStart(Guarded([kWhere](UiManager& ui) { ui.Show(ui.doneBTN, false, kWhere, "doneBTN"); }))
      .OnComplete(Guarded([kWhere, _acion](UiManager& ui) {
        ui.Show(ui.phoneAlert, false, kWhere, "phoneAlert");
        auto* done = ui.Need(ui.doneBTN, kWhere, "doneBTN");
        if (!done) return;
        done->gameObject()->SetActive(true);
        Data::ButtonListener(done, ui.Guarded([_acion](UiManager& hud) { hud.EndCall(_acion); }));
      }));
}

void UiManager::EndCall(const std::function<void()>& _acion) {
  constexpr std::string_view kWhere = "UiManager::EndCall";
  Show(phonePanel, false, kWhere, "phonePanel");
  Show(contollerCnvs, true, kWhere, "contollerCnvs");
  SoundEffects::PlayEffect(&SoundEffects::pickup);
  if (auto* done = Need(doneBTN, kWhere, "doneBTN")) done->onClick.RemoveAllListeners();
  // Cleared before the action runs, because the action may itself raise a call. With callOn still
  // set, that call would be queued instead of ringing at once.
  callOn = false;
  if (_acion) _acion();
  // callOn is tested again because the action may have started a call; the queue then waits for
  // that one to end. Otherwise the oldest waiting call rings, so calls keep their order of
  // arrival.
  if (!callOn && !waitingCalls.empty()) {
    Call next = std::move(waitingCalls.front());
    // Taken off the queue before it rings, so that it cannot ring a second time when it ends.
    waitingCalls.pop_front();
    AlertMiniGame(next.text, std::move(next.action));
  }
}

void UiManager::Show_MiniTaskStatus(bool _Status) {
  constexpr std::string_view kWhere = "UiManager::Show_MiniTaskStatus";
  Show(miniGamesPanel, _Status, kWhere, "miniGamesPanel");
  Show(contollerCnvs, !_Status, kWhere, "contollerCnvs");
  if (AudioManager* audio = AudioManager::instance.Get()) audio->ClickButton(_Status ? 2 : 1);
}

void UiManager::Show_MiniTaskStatus(bool _Status, float _time, std::function<void()> _compAction) {
  StartRoutine(Show_MiniTaskStatusDelay(_Status, _time, std::move(_compAction)));
}

// The arguments are taken by value because the routine goes on after its caller has returned; a
// reference could be dangling after the wait.
eng::Routine UiManager::Show_MiniTaskStatusDelay(bool _Status, float _time, std::function<void()> _compAction) {
  co_await eng::WaitForSeconds{_time};
  Show_MiniTaskStatus(_Status);
  if (auto* back = Need(backMiniPanelBTN, "UiManager::Show_MiniTaskStatusDelay", "backMiniPanelBTN")) {
    // Bound after the panel has been switched, and replaces nothing until the delay is over. The
    // panel is closed before _compAction runs, so the action finds the touch controls shown again.
    Data::ButtonListener(back, Guarded([_compAction](UiManager& ui) {
                           ui.Show_MiniTaskStatus(false);
                           if (_compAction) _compAction();
                         }));
  }
}

void UiManager::HandleShop() {
  constexpr std::string_view kWhere = "UiManager::HandleShop";
  GameManager* gm = Need(GM, kWhere, "GM");
  if (!gm) return;
  gm->shopOpen = !gm->shopOpen;
  if (auto* toggle = Need(shopToggleBTN, kWhere, "shopToggleBTN")) eng::Tweens::ShakeScale(toggle->transform(), 1);
  SoundEffects::PlayEffect(&SoundEffects::upgrade);
  if (!gm->shopOpen) {
    InstantDialogue("Shop is close, now...");
  } else if (Ai_Manager* spawner = Ai_Manager::instance.Get()) {
    // The shop opens even without way points; only the message differs.
    InstantDialogue(spawner->wayPoints.empty() ? "Purchase couch for sitting..." : "Shop is open, now...");
  }
}

void UiManager::SetupSellingGarbage(bool _status) {
  constexpr std::string_view kWhere = "UiManager::SetupSellingGarbage";
  Show(contollerCnvs, !_status, kWhere, "contollerCnvs");
  Show(selllingGarbage, _status, kWhere, "selllingGarbage");
  auto* text = Need(middleText, kWhere, "middleText");
  if (text) text->text.clear();
  // The offer text needs the bin for its value. Without one the panel still opens, with an empty
  // text.
  if (_status && text) {
    PlayerManager* player = Player(kWhere);
    if (player && Need(player->bin, kWhere, "GM.player.bin")) {
      TypeText(*text,
               "You can sell this garbage \n for <color=green>" + std::to_string(player->bin->totalCost) +
                   "</color> coins...",
               1);
    }
  }
  if (auto* sell = Need(sellBTN, kWhere, "sellBTN")) {
    // The value is read when the button is pressed.
    Data::ButtonListener(sell, Guarded([](UiManager& ui) {
                           PlayerManager* player = ui.Player("UiManager::SellFunc");
                           if (player && ui.Need(player->bin, "UiManager::SellFunc", "GM.player.bin")) {
                             ui.SellFunc(player->bin->totalCost);
                           }
                         }));
  }
}

void UiManager::SellFunc(int _price) {
  constexpr std::string_view kWhere = "UiManager::SellFunc";
  SetupSellingGarbage(false);
  SoundEffects::PlayEffect(&SoundEffects::upgrade);
  PlayerManager* player = Player(kWhere);
  // _price is a copy, so emptying the bin does not touch the credit below: a bin worth 120 drops
  // to 0 and 120 coins are still paid.
  if (player && Need(player->bin, kWhere, "GM.player.bin")) player->bin->totalCost = 0;
  UpgradeCoins(_price);
}

void UiManager::InventryHandle(bool _status) {
  Show(inventryBar, _status, "UiManager::InventryHandle", "inventryBar");
  // Tool 0 is selected on showing and on hiding alike, so barber mode is both entered and left
  // with the first tool.
  InventryFunc(0);
}

void UiManager::InventryFunc(int _index) {
  constexpr std::string_view kWhere = "UiManager::InventryFunc";
  PlayerManager* player = Player(kWhere);
  if (!player) return;
  // GM needs no check of its own here: Player gives null when it is missing.
  std::vector<Tools>& tools = GM->tools;
  if (!RequireRef(*this, _index >= 0 && size_t(_index) < tools.size(), kWhere, Indexed("GM.tools", _index))) {
    return;
  }
  // Tool j is locked by the store's price key of Tools item j - 1; tool 0 reads a key nothing writes.
  bool locked = Data::LoadData(ItemTypesName(ItemTypes::Tools) + std::to_string(_index - 1)) != 0;
  // For _index 2 the key ends in "1", and any stored value other than 0 means locked.
  if (locked) {
    // The selection stays as it was: the hands keep the tool they hold.
    InstantDialogue("Purchase this tool first...");
    return;
  }
  player->currentTool = tools[size_t(_index)];
  if (AudioManager* audio = AudioManager::instance.Get()) audio->ClickButton(1);
  // Takes down a message still on show, such as the one about a locked tool from an earlier press.
  EndInstanctDialogue();
  // Walks the whole list rather than just the old and new tool, so exactly one index is shown
  // whatever was active before. A tool without an object is logged and passed over.
  for (int j = 0; j < int(tools.size()); ++j) {
    Show(tools[size_t(j)].toolObject, j == _index, kWhere, Indexed("GM.tools", j) + ".toolObject");
  }
}

void UiManager::Set_HairSystem(eng::Ref<SampleAi> _ai) { StartRoutine(SetHairsButtonsDelay(std::move(_ai))); }

// Shows the hair buttons one after another, a quarter of a second apart, and ties each to one
// entry of the customer's hairsMach. The customer is held as a Ref and fetched again on each turn,
// because it can be destroyed during a wait.
eng::Routine UiManager::SetHairsButtonsDelay(eng::Ref<SampleAi> _simpleAi) {
  constexpr std::string_view kWhere = "UiManager::SetHairsButtonsDelay";
  bool customer = _simpleAi.IsValid();
  Show(hairTypeBar, customer, kWhere, "hairTypeBar");
  Show(toolBTN, customer, kWhere, "toolBTN");
  // The tools are picked in barber mode (the HUD's activation step shows the bar only when it
  // happens to run then); leaving puts the empty hand back.
  InventryHandle(customer);
  if (!customer) {
    End_HairSystem();
    co_return;
  }
  const eng::WaitForSeconds wait{0.25f};
  // An empty list gets one frame to be filled. If it is still empty then, the loop ends at once
  // and no button is shown.
  if (_simpleAi->hairsMach.empty()) co_await eng::NextFrame{};
  for (int i = 0;; ++i) {
    // The customer may be gone after a wait.
    SampleAi* ai = _simpleAi.Get();
    if (!ai) co_return;
    if (i >= int(ai->hairsMach.size())) break;
    std::string name = Indexed("hairTypeBTN", i);
    eng::Button* button = RequireRef(*this, i < int(hairTypeBTN.size()), kWhere, name)
                              ? Need(hairTypeBTN[size_t(i)], kWhere, name)
                              : nullptr;
    eng::Transform* slot = button ? button->transform() : nullptr;
    // Each button is expected to have its slider as child 0 and its icon as child 1. If either is
    // missing, this kind is skipped without a wait and the next one is tried.
    auto* slider = slot && slot->GetChild(0) ? slot->GetChild(0)->gameObject()->GetComponent<eng::Slider>() : nullptr;
    auto* icon = slot && slot->GetChild(1) ? slot->GetChild(1)->gameObject()->GetComponent<eng::Image>() : nullptr;
    if (!button || !RequireRef(*this, slider != nullptr, kWhere, name + " child 0 slider") ||
        !RequireRef(*this, icon != nullptr, kWhere, name + " child 1 image")) {
      continue;
    }
    HairMachanisum& kind = ai->hairsMach[size_t(i)];
    kind.hairBtn = button;
    kind.hairSlider = slider;
    slider->SetValue(0);
    slider->SetMinValue(0);
    // The slider runs from 0 to this kind's card total: with totalHairCard 12, a value of 3 stands
    // at a quarter.
    slider->SetMaxValue(float(kind.totalHairCard));
    icon->sprite = kind.hairPng;
    button->gameObject()->SetActive(true);
    // The hair type is copied and the customer held as a Ref, since kind points into the
    // customer's own list and would dangle once the customer is gone.
    Data::ButtonListener(button, [customerRef = _simpleAi, type = kind.hairType] {
      SoundEffects::PlayEffect(&SoundEffects::pickup);
      if (SampleAi* picked = customerRef.Get()) picked->currentHairType = type;
    });
    SoundEffects::PlayEffect(&SoundEffects::swipe);
    co_await wait;
  }
  if (SampleAi* ai = _simpleAi.Get()) ai->currentHairType = HairType::Head;
}

void UiManager::End_HairSystem() {
  constexpr std::string_view kWhere = "UiManager::End_HairSystem";
  Show(hairTypeBar, false, kWhere, "hairTypeBar");
  // The sequence only shows buttons and hides none, so all are hidden here. Otherwise a customer
  // with two kinds would still see the third button of the one before.
  for (int i = 0; i < int(hairTypeBTN.size()); ++i) {
    Show(hairTypeBTN[size_t(i)], false, kWhere, Indexed("hairTypeBTN", i));
  }
}

void UiManager::Init_Zoom(bool _status) {
  auto* slider = Need(zoomSlider, "UiManager::Init_Zoom", "zoomSlider");
  if (!slider) return;
  slider->SetMinValue(0);
  slider->SetMaxValue(20);
  slider->SetValue(20);
  slider->gameObject()->SetActive(_status);
  // The new listener is bound only below, so the starting value is applied by hand. It gives a
  // field of view of 50, the widest; the slider's 0 gives 30.
  ZoomingSystem(20);
  Data::SliderListener(slider, [self = eng::Ref<UiManager>(this)](float value) {
    if (UiManager* ui = self.Get()) ui->ZoomingSystem(value);
  });
}

void UiManager::ZoomingSystem(float _value) {
  PlayerManager* player = Player("UiManager::ZoomingSystem");
  eng::Camera* cam = player ? player->rayCam.Get() : nullptr;
  // rayCam has to be a camera other than the player's own, so zooming never alters the walking
  // view.
  if (cam && !(player->rayCam == player->playerCamera)) cam->fieldOfView = _value + 30;
}

void UiManager::OnLateFrame() {
  constexpr std::string_view kWhere = "UiManager::OnLateFrame";
  // Read with Get rather than Need, so a HUD without GM skips this step silently on each frame.
  GameManager* gm = GM.Get();
  PlayerManager* player = gm ? Need(gm->player, kWhere, "GM.player") : nullptr;
  // Looking around needs an empty hand: with a tool selected or toolPressed set, the same drag
  // must not also turn the camera.
  if (!player || !player->beingBarber || player->currentTool.toolsType != ToolsType::None || toolPressed) return;
  ManHead* chair = player->currentChair.Get();
  if (!chair) return;
  auto* pivot = Need(chair->rotateCamera, kWhere, "GM.player.currentChair.rotateCamera");
  auto* cam = Need(chair->cam, kWhere, "GM.player.currentChair.cam");
  if (pivot && cam) CameraRotation(pivot->transform(), cam->transform());
}

void UiManager::CameraRotation(eng::Transform* rotateParent, eng::Transform* childCam) {
  float ax = kit::TouchInput::GetAxis("Mouse X");
  float ay = kit::TouchInput::GetAxis("Mouse Y");
  // Without input the transforms are left alone, so the view stays as it was placed until the
  // first drag. From then on the rotations come from rotX and rotY, which the HUD keeps from one
  // chair to the next.
  if (ax == 0 && ay == 0) return;
  float dt = eng::Time::DeltaTime();
  // Scaled by frame time, so the speed does not depend on the frame rate: an axis value of 1 over
  // 0.02 s turns by -1.2. The pivot's angle has no limit and may go round freely.
  rotX += ax * -RotationSpeed * dt;
  rotateParent->SetLocalRotation(eng::Euler(rotX, 0, 0));
  rotY = ClampAngle(rotY + ay * -RotationSpeed * dt, -80, 80);
  // With rotY held in -80 to 80, the camera's first angle runs from -155 to 5 and is -75 at rotY
  // 0.
  childCam->SetLocalRotation(eng::Euler(rotY - 75, 90, 0));
}

// With limits -80 and 80, 365 wraps to 5 and stays 5, while 300 is inside the wrap range and is
// cut to 80. Only one turn is taken off, so 800 becomes 440 and then 80.
float UiManager::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return eng::Clamp(angle, min, max);
}

void UiManager::ActionFunc() {
  if (PlayerManager* player = Player("UiManager::ActionFunc")) player->PerformTask();
}

void UiManager::CuttingFunc(bool _Status) {
  if (GameManager* gm = Need(GM, "UiManager::CuttingFunc", "GM")) gm->isCutting = _Status;
}

void UiManager::DraggingObject() {
  if (GameManager* gm = Need(GM, "UiManager::DraggingObject", "GM")) gm->DragShaver(toolPressed, skinLayer, hit);
}

void UiManager::PauseFunc() {
  AdsFunction::ShowAd();
  HoldTimeAndSound();
  Show(pausePanel, true, "UiManager::PauseFunc", "pausePanel");
}

void UiManager::HoldTimeAndSound() {
  eng::Time::SetTimeScale(0);
  eng::AudioListener::SetVolume(0);
}

void UiManager::RestoreTimeAndSound() {
  eng::Time::SetTimeScale(1);
  // The volume is read from the saved setting, not remembered from before the pause, so a saved 0
  // stays silent after resuming.
  eng::AudioListener::SetVolume(float(Data::LoadData(Data::musicData)));
}

void UiManager::ResumeFunc() {
  RestoreTimeAndSound();
  Show(pausePanel, false, "UiManager::ResumeFunc", "pausePanel");
}

void UiManager::HomeFunc() { LeaveTo(Data::SceneMainMenu, "UiManager::HomeFunc"); }

void UiManager::ReplyFunc() { LeaveTo(Data::SceneGamePlay, "UiManager::ReplyFunc"); }

void UiManager::LeaveTo(const std::string& scene, std::string_view where) {
  // Time scale and listener volume belong to the engine, not to the scene, so they are restored
  // before the load; the next scene would otherwise start frozen and mute.
  RestoreTimeAndSound();
  if (GameManager* gm = Need(GM, where, "GM")) gm->HandleMinimapRoute({});
  // A scene that cannot be loaded leaves the pause menu up: the game stays paused under it.
  if (!eng::World::Current().LoadScene(scene)) HoldTimeAndSound();
}

}  // namespace Vesk
