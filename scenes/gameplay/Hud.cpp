#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Interaction/TapSystem.h"
#include "game/Scripts/Managers/UiManager.h"
#include "scenes/SceneKit.h"
#include "scenes/WidgetKit.h"
#include "scenes/art/Sprites.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes::gameplay {

namespace {

using Vesk::UiManager;

/// A scene-bound listener that reaches the HUD while it exists.
std::function<void()> OnHud(eng::Ref<UiManager> ui, void (UiManager::*call)()) {
  return [ui, call] {
    if (UiManager* hud = ui.Get()) (hud->*call)();
  };
}

/// A box with a check mark and a label on its right.
eng::Toggle* AddToggle(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 pos, float boxSize,
                       std::string label, float labelWidth, bool on, eng::Vec2 anchor = {0, 0}) {
  auto* o = UiObject(world, std::move(name), parent, pos, {boxSize + 8 + labelWidth, boxSize}, anchor);
  AddImage(o, {0, 0, 0, 0.01f});
  auto* box = UiObject(world, "Box", o, {0, 0}, {boxSize, boxSize});
  auto* boxImage = AddImage(box, eng::Colors::White);
  auto* check = UiObject(world, "Checkmark", box, {boxSize * 0.2f, boxSize * 0.2f}, {boxSize * 0.6f, boxSize * 0.6f});
  auto* checkImage = AddImage(check, {0.15f, 0.7f, 0.25f});
  Label(world, o, "Label", std::move(label), {boxSize + 8, 0}, {labelWidth, boxSize}, boxSize * 0.6f,
        eng::TextAlignment::MiddleLeft);
  auto* toggle = o->AddComponent<eng::Toggle>();
  toggle->targetGraphic = eng::Ref<eng::Graphic>(boxImage);
  toggle->graphic = eng::Ref<eng::Graphic>(checkImage);
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

void CoinBar(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self) {
  const CoinBarParts bar = AddCoinBar(world, hud);
  ui.coinBar = bar.bar;
  ui.coinText = bar.text;
  // The plus opens the offer; the offer's watch button is the HUD's add-coin button.
  bar.plus->onClick.AddBound([self] {
    if (UiManager* hud = self.Get()) hud->UpgradeCoins(true);
  });
  ui.upgradeCoins = sounds::CoinChime();
}

void TopRight(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self,
              HudParts& parts) {
  AddButton(world, "PauseButton", hud, {-20, -20}, {50, 50}, kShade, "II", kTopRight)
      ->onClick.AddBound(OnHud(self, &UiManager::PauseFunc));
  auto* map = UiObject(world, "MiniMap", hud, {-84, -20}, {184, 184}, kTopRight);
  AddImage(map, {0.05f, 0.06f, 0.08f, 0.9f});
  ui.miniMap = map->AddComponent<eng::CanvasGroup>();
  auto* picture = UiObject(world, "Map", map, {4, 4}, {176, 176});
  AddImage(picture, eng::Colors::White)->raycastTarget = false;
  parts.minimap = picture->AddComponent<kit::Minimap>();
}

void Messages(eng::World& world, eng::SceneObject* hud, UiManager& ui) {
  auto* panel = UiObject(world, "InstantPanel", hud, {0, -90}, {600, 56}, kTopCentre);
  AddImage(panel, {0, 0, 0, 0.6f});
  auto* text = UiObject(world, "InstantText", panel, {0, 0}, {0, 0});
  text->GetComponent<eng::UiRect>()->Stretch();
  ui.insTxt = AddText(text, "", 24, eng::Colors::White);
  panel->SetActive(false);
  ui.instantPanel = panel;
}

void Interaction(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self) {
  auto* cross = UiObject(world, "CrossHair", hud, {0, 0}, {12, 12}, kCentre);
  ui.crossHair = AddImage(cross, eng::Colors::Red);
  ui.crossHair->sprite = art::Disc();
  ui.crossHair->raycastTarget = false;

  auto* action = AddButton(world, "ActionButton", hud, {-250, 200}, {120, 120}, {0.95f, 0.55f, 0.15f}, "Use",
                           kBottomRight);
  action->gameObject()->GetComponent<eng::Image>()->sprite = art::Disc();
  action->onClick.AddBound(OnHud(self, &UiManager::ActionFunc));
  action->gameObject()->SetActive(false);
  ui.actionButton = action;

  auto* bin = AddButton(world, "TrashBinButton", hud, {-290, 40}, {92, 92}, kRedButton, "Bin", kBottomRight);
  bin->gameObject()->SetActive(false);
  ui.trashBinBTN = bin;

  auto* shop = AddToggle(world, "ShopToggle", hud, {20, -84}, 40, "Shop open", 150, false, kTopLeft);
  // The toggle only says "flip": the HUD keeps the flag itself.
  shop->onValueChanged.AddBound([self](bool) {
    if (UiManager* h = self.Get()) h->HandleShop();
  });
  ui.shopToggleBTN = shop;

  auto* phone = AddButton(world, "PhoneAlert", hud, {272, -14}, {64, 64}, kGreenButton, "Call", kTopLeft);
  phone->gameObject()->GetComponent<eng::Image>()->sprite = art::Disc();
  phone->gameObject()->SetActive(false);
  ui.phoneAlert = phone;
  auto* ring = Child(world, "PhoneRing", hud)->AddComponent<eng::AudioSource>();
  ring->SetClip(sounds::PhoneRing());
  ring->SetLoop(true);
  ui.phoneRing = ring;
}

void Inventory(eng::World& world, eng::SceneObject* hud, UiManager& ui) {
  const char* names[] = {"Hand", "Comb", "Scissors", "Hammer", "Wrench"};
  auto* bar = UiObject(world, "InventryBar", hud, {0, 12}, {500, 84}, kBottomCentre);
  AddImage(bar, kShade);
  for (int i = 0; i < 5; ++i) {
    ui.inventrysBTN.push_back(AddButton(world, "InventryButton" + std::to_string(i), bar, {8 + 98.0f * float(i), 7},
                                        {92, 70}, kBlueButton, names[i]));
  }
  ui.inventryBar = bar;
}

/// The hair-kind bar: buttons with a progress bar (child 0), an icon (child 1) and a selection mark
/// (child 2), and the cutting switch.
void BarberMode(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self) {
  auto* bar = UiObject(world, "HairTypeBar", hud, {20, 0}, {150, 360}, kLeftMiddle);
  AddImage(bar, kShade);
  for (int i = 0; i < 3; ++i) {
    auto* button = AddButton(world, "HairTypeButton" + std::to_string(i), bar, {8, 262 - 92.0f * float(i)},
                             {134, 84}, {0.25f, 0.3f, 0.4f}, "");
    AddSlider(world, "Progress", button->gameObject(), {8, 8}, {118, 14}, {0.3f, 0.85f, 0.4f}, false);
    AddImage(UiObject(world, "Icon", button->gameObject(), {37, 26}, {60, 52}), eng::Colors::White)->raycastTarget =
        false;
    auto* mark = UiObject(world, "Selected", button->gameObject(), {0, 80}, {134, 4});
    AddImage(mark, {1, 0.85f, 0.2f})->raycastTarget = false;
    mark->SetActive(false);
    button->gameObject()->SetActive(false);
    ui.hairTypeBTN.push_back(button);
  }
  AddToggle(world, "CuttingToggle", bar, {8, 0}, 30, "Cut", 90, true, {0, 0})
      ->onValueChanged.AddBound([self](bool on) {
        if (UiManager* h = self.Get()) h->CuttingFunc(on);
      });
  bar->SetActive(false);
  ui.hairTypeBar = bar;

  auto* zoom = AddSlider(world, "ZoomSlider", hud, {-40, 60}, {260, 22}, {0.4f, 0.7f, 1}, true, kRightMiddle);
  zoom->gameObject()->SetActive(false);
  ui.zoomSlider = zoom;
}

void Panels(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self) {
  auto* tasks = Panel(world, "MiniGamesPanel", hud, {540, 380}, "Town jobs");
  const char* jobs[] = {"Fix the fire hydrant", "Fix the electricity box", "Fix the gas pipes"};
  for (int i = 0; i < 3; ++i) {
    auto* tick = AddToggle(world, "TaskToggle" + std::to_string(i), tasks, {40, 250 - 62.0f * float(i)}, 40, jobs[i],
                           400, false);
    tick->interactable = false;  // the jobs tick their entries
    ui.minitaskToggleBTNs.push_back(tick);
  }
  auto* back = AddButton(world, "BackButton", tasks, {0, 20}, {180, 56}, kBlueButton, "Back", kBottomCentre);
  back->onClick.AddBound([self] {
    if (UiManager* h = self.Get()) h->Show_MiniTaskStatus(false);
  });
  ui.backMiniPanelBTN = back;
  ui.miniGamesPanel = tasks;

  const VideoOfferParts video = AddVideoOffer(world, hud, false);
  ui.addCoin = video.watch;
  video.close->onClick.AddBound([self] {
    if (UiManager* h = self.Get()) h->UpgradeCoins(false);
  });
  ui.watchVideoPanel = video.panel;

  auto* phone = Panel(world, "PhonePanel", hud, {560, 300}, "Incoming call");
  ui.Instruction = Label(world, phone, "InstructionText", "", {0, 10}, {500, 140}, 24,
                         eng::TextAlignment::MiddleCenter, kCentre);
  ui.doneBTN = AddButton(world, "DoneButton", phone, {0, 20}, {180, 56}, kGreenButton, "Done", kBottomCentre);
  ui.phonePanel = phone;

  auto* sale = Panel(world, "SellingGarbagePanel", hud, {460, 260}, "Garbage");
  ui.middleText = Label(world, sale, "MiddleText", "", {0, 10}, {420, 110}, 24, eng::TextAlignment::MiddleCenter,
                        kCentre);
  ui.sellBTN = AddButton(world, "SellButton", sale, {0, 20}, {180, 56}, kGreenButton, "Sell", kBottomCentre);
  ui.selllingGarbage = sale;

  auto* pause = Panel(world, "PausePanel", hud, {400, 380}, "Paused");
  struct Entry {
    const char* name;
    const char* label;
    void (UiManager::*call)();
  } entries[] = {{"ResumeButton", "Resume", &UiManager::ResumeFunc},
                 {"HomeButton", "Home", &UiManager::HomeFunc},
                 {"ReplayButton", "Replay", &UiManager::ReplyFunc}};
  for (int i = 0; i < 3; ++i) {
    AddButton(world, entries[i].name, pause, {0, 220 - 80.0f * float(i)}, {240, 60}, kBlueButton, entries[i].label,
              kBottomCentre)
        ->onClick.AddBound(OnHud(self, entries[i].call));
  }
  ui.pausePanel = pause;

  auto* complete = Panel(world, "CompletePanel", hud, {400, 200}, "Well done!");
  ui.completePanel = complete;
}

/// The tap-to-fill game's panel: an instruction and a bar coloured by how full it is.
void TapPanel(eng::World& world, eng::SceneObject* hud, TapSystem& tap, const eng::Ref<UiManager>& self) {
  auto* panel = UiObject(world, "TapPanel", hud, {0, 110}, {640, 150}, kBottomCentre);
  AddImage(panel, kPanel);
  tap.tapInstruction = Label(world, panel, "TapInstruction", "", {0, -10}, {600, 60}, 28,
                             eng::TextAlignment::MiddleCenter, kTopCentre);
  tap.tapSlider = AddSlider(world, "TapSlider", panel, {0, 24}, {560, 36}, eng::Colors::White, false, kBottomCentre);
  tap.sliderColor.SetKeys({{{0.9f, 0.2f, 0.15f}, 0}, {{0.95f, 0.8f, 0.15f}, 0.5f}, {{0.2f, 0.8f, 0.3f}, 1}},
                          {{1, 0}, {1, 1}});
  panel->SetActive(false);
  tap.tapPanel = panel;
  tap.UI = self;
}

}  // namespace

HudParts BuildHud(eng::World& world) {
  HudParts parts;
  auto* hud = world.CreateObject("HUD");
  hud->AddComponent<eng::Canvas>()->sortOrder = 10;
  parts.ui = hud->AddComponent<UiManager>();
  parts.tapSystem = hud->AddComponent<TapSystem>();
  UiManager& ui = *parts.ui;
  const eng::Ref<UiManager> self(parts.ui);
  ui.skinLayer = 1u << layers::kHair;
  ui.tapSystem = parts.tapSystem;

  CoinBar(world, hud, ui, self);
  TopRight(world, hud, ui, self, parts);
  Interaction(world, hud, ui, self);
  Inventory(world, hud, ui);
  BarberMode(world, hud, ui, self);
  TapPanel(world, hud, *parts.tapSystem, self);
  Messages(world, hud, ui);
  Panels(world, hud, ui, self);
  return parts;
}

}  // namespace scenes::gameplay
