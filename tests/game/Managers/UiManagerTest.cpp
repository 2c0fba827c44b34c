/*
 * Exercises the HUD through its buttons and public calls, then checks panels, texts, stored coins,
 * time scale and sound. Every test starts from the HudRig scene with one frame run, and many
 * reload it between cases because the HUD keeps state such as its credit cache. Messages, phone
 * calls and hair buttons unfold over time, so those tests run the world for set spans and look
 * just before and just after a change is due. Coins, prices and the sound switch go through Data,
 * which the tests write before the HUD reads it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/barbershop/ManHead.h"
#include "game/townjobs/Bin.h"
#include "tests/game/Managers/HudRig.h"
#include "tests/support/GameTest.h"

namespace {

using test::HudRig;
using test::TestLog;
using Vesk::Data;
using Vesk::UiManager;

class UiManagerTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rig = std::make_unique<HudRig>(*world);
    Reload();
  }
  /// A fresh "GamePlay" scene: a new HUD whose credit cache starts at 0.
  void Reload() {
    rig->Load();
    world->RunFrames(1);
    // The load has replaced the HUD, so the pointer must be taken again; the old one refers to the
    // previous scene.
    ui = rig->ui;
  }
  // Reads the stored balance, which can change before the text on screen does.
  int Coins() const { return Data::LoadData(Data::coin); }
  /// A seated customer with the given hair kinds (pieces to cut each); its own steps stay off.
  SampleAi* Customer(std::vector<std::pair<HairType, int>> kinds) {
    auto* ai = world->CreateObject("Customer")->AddComponent<SampleAi>();
    ai->SetEnabled(false);
    for (auto [type, pieces] : kinds) {
      HairMachanisum kind;
      kind.hairType = type;
      kind.totalHairCard = pieces;
      // A separate sprite per kind lets the test tell whether a button received its own icon.
      kind.hairPng = std::make_shared<eng::Sprite>();
      ai->hairsMach.push_back(kind);
    }
    return ai;
  }
  /// Barber mode at a chair whose orbit rig turns the barber camera, with the empty hand.
  ManHead* SitAtChair() {
    auto* head = world->CreateObject("Head")->AddComponent<ManHead>();
    head->rotateCamera = world->CreateObject("OrbitRig");
    eng::SceneObject* camObject = world->CreateObject("BarberCam");
    // The camera hangs under the rig, so turning the rig carries the camera round the chair.
    camObject->transform()->SetParent(head->rotateCamera->transform());
    head->cam = camObject->AddComponent<eng::Camera>();
    rig->player->currentChair = head;
    rig->player->beingBarber = true;
    return head;
  }
  /// One frame with the look axes turned; whether the chair's orbit rig turned in it.
  bool OrbitTurns(const ManHead& head) {
    eng::Quat before = head.rotateCamera->transform()->localRotation();
    // The motion is fed in before the frame that is measured, so that very frame has to react to
    // it.
    world->GetSystem<eng::InputSystem>()->AddMouseMotion({100, 0});
    world->RunFrames(1);
    return head.rotateCamera->transform()->localRotation() != before;
  }
  std::vector<bool> HairButtonsShown() const {
    std::vector<bool> shown;
    for (auto& button : ui->hairTypeBTN) shown.push_back(HudRig::Shown(button));
    return shown;
  }

  std::unique_ptr<HudRig> rig;
  UiManager* ui = nullptr;
};

TEST_F(UiManagerTest, UpgradeCoinsStoresAtOnceAndAnimatesTheBarASecondLater) {
  Data::SaveData(Data::coin, 100);
  ui->UpgradeCoins(-40);
  EXPECT_EQ(Coins(), 60);
  world->RunFrames(1);
  EXPECT_EQ(ui->coinText->text, "60");

  eng::Transform* bar = ui->coinBar->transform();
  // The bar is still at rest after about 0.9 s, in motion at 1.2 s and back at scale 1 by 1.9 s,
  // which brackets a start one second after the change.
  world->RunSeconds(0.9f);
  EXPECT_EQ(bar->localScale(), eng::Vec3(1));
  world->RunSeconds(0.3f);
  EXPECT_NE(bar->localScale(), eng::Vec3(1));
  world->RunSeconds(0.7f);
  EXPECT_EQ(bar->localScale(), eng::Vec3(1));
  EXPECT_EQ(ui->coinText->text, "60");
}

// The expected balances are those of a guard that pays the 500 of a video only when the balance
// differs from the one cached at the last credit. From 100, the first video gives 600 and the
// second finds 600 cached and pays nothing. After a haircut the balance is 650, so the next video
// pays and gives 1150. An award updates the cache as well, so 100 + 30 stays at 130.
TEST_F(UiManagerTest, JobAwardsAreAlwaysPaidAndTheVideoCreditKeepsItsGuard) {
  using Op = std::function<void(UiManager&)>;
  Op award30 = [](UiManager& u) { u.AddCoins(30); };
  Op award25 = [](UiManager& u) { u.AddCoins(25); };
  Op video = [](UiManager& u) { u.AddCoins_Ad(); };
  Op haircut = [](UiManager& u) { u.UpgradeCoins(50); };
  struct Case {
    const char* what;
    int start;
    std::vector<Op> ops;
    int expected;
  } cases[] = {
      {"an award at a balance of 0", 0, {award30}, 30},
      {"two awards in a row", 0, {award30, award25}, 55},
      {"the video credit at a balance of 0", 0, {video}, 0},
      {"two video credits in a row", 100, {video, video}, 600},
      {"a video credit after another change", 100, {video, haircut, video}, 1150},
      {"a video credit right after an award", 100, {award30, video}, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data::SaveData(Data::coin, c.start);
    // Reloading after the save gives each case a new HUD, whose cache has not seen the starting
    // balance.
    Reload();
    for (const Op& op : c.ops) op(*ui);
    EXPECT_EQ(Coins(), c.expected);
  }
}

TEST_F(UiManagerTest, TheAddCoinButtonAsksForAVideoEachTimeAndClosesTheOffer) {
  world->CreateObject("Ads")->AddComponent<AdsFunction>();
  Data::SaveData(Data::coin, 100);
  // Passing true opens the video offer and leaves the balance alone, whereas an integer argument
  // changes the balance.
  ui->UpgradeCoins(true);
  EXPECT_TRUE(ui->watchVideoPanel->activeSelf());
  ui->addCoin->onClick.Invoke();
  ui->addCoin->onClick.Invoke();
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Info, "Rewarded ad not found..."), 2);
  // Both clicks ask for a video, but the credit guard pays one of them: 100 + 500 = 600.
  EXPECT_EQ(Coins(), 600);
  EXPECT_FALSE(ui->watchVideoPanel->activeSelf());
}

TEST_F(UiManagerTest, AMessageTypesThenClosesTwoSecondsAfterTheLastTypingEnds) {
  ui->InstantDialogue("Purchase couch for sitting...");
  EXPECT_TRUE(ui->instantPanel->activeSelf());
  EXPECT_EQ(ui->insTxt->color, eng::Colors::White);
  // Typing takes about 1.5 s whatever the length, so at half that time the text must be partly
  // there.
  world->RunSeconds(0.75f);
  EXPECT_GT(ui->insTxt->text.size(), 0u);
  EXPECT_LT(ui->insTxt->text.size(), std::string("Purchase couch for sitting...").size());

  // A second message 1 s in: both type, the last colour wins, the panel waits for the last one.
  world->RunSeconds(0.25f);
  ui->InstantDialogue("Thanks for the hair cut...", eng::Colors::Green);
  // The second message starts at 1 s and has finished typing by 2.5 s, so 2.6 s shows it whole.
  // The panel is then due to close at 4.5 s: it is open at 4.4 s and closed at 4.6 s. Counted from
  // the first message, it would have closed at 3.5 s.
  world->RunSeconds(1.6f);
  EXPECT_EQ(ui->insTxt->text, "Thanks for the hair cut...");
  EXPECT_EQ(ui->insTxt->color, eng::Colors::Green);
  world->RunSeconds(1.8f);
  EXPECT_TRUE(ui->instantPanel->activeSelf());
  world->RunSeconds(0.2f);
  EXPECT_FALSE(ui->instantPanel->activeSelf());
}

TEST_F(UiManagerTest, AFinishedMessageLeavesTheDelayedTaskPanelToOpen) {
  int closed = 0;
  ui->Show_MiniTaskStatus(true, 2, [&] { ++closed; });
  ui->InstantDialogue("Shop is open, now...");
  // The message stops typing at about 1.5 s, while the panel is still waiting for its 2 s. The
  // checks at 1.9 s and 2.1 s show that the end of the typing did not cancel the wait.
  world->RunSeconds(1.9f);
  EXPECT_FALSE(ui->miniGamesPanel->activeSelf());
  world->RunSeconds(0.2f);
  EXPECT_TRUE(ui->miniGamesPanel->activeSelf());
  EXPECT_FALSE(ui->contollerCnvs->activeSelf());

  ui->backMiniPanelBTN->onClick.Invoke();
  EXPECT_FALSE(ui->miniGamesPanel->activeSelf());
  EXPECT_TRUE(ui->contollerCnvs->activeSelf());
  EXPECT_EQ(closed, 1);
  // The plain variant leaves the back button's binding alone.
  ui->Show_MiniTaskStatus(true);
  // The callback bound by the earlier call is still attached, so this click raises the count to 2.
  ui->backMiniPanelBTN->onClick.Invoke();
  EXPECT_EQ(closed, 2);
}

TEST_F(UiManagerTest, APhoneCallRingsIsAnsweredTypesAndEndsWithTheCallback) {
  int ended = 0;
  ui->AlertMiniGame("The fire hydrant is leaking...", [&] { ++ended; });
  EXPECT_TRUE(ui->phoneRing->isPlaying());
  EXPECT_TRUE(HudRig::Shown(ui->phoneAlert));

  ui->phoneAlert->onClick.Invoke();
  EXPECT_FALSE(ui->phoneRing->isPlaying());
  EXPECT_TRUE(ui->phonePanel->activeSelf());
  EXPECT_FALSE(ui->contollerCnvs->activeSelf());
  // Answering starts the typing. Until it ends, the done button stays hidden and the alert stays
  // visible; the two then swap.
  world->RunFrames(2);
  EXPECT_FALSE(HudRig::Shown(ui->doneBTN));
  EXPECT_TRUE(HudRig::Shown(ui->phoneAlert));

  world->RunSeconds(2.5f);
  EXPECT_EQ(ui->Instruction->text, "The fire hydrant is leaking...");
  EXPECT_FALSE(HudRig::Shown(ui->phoneAlert));
  ASSERT_TRUE(HudRig::Shown(ui->doneBTN));
  // The callback belongs to the done button, so neither answering nor the end of the text may run
  // it.
  EXPECT_EQ(ended, 0);

  ui->doneBTN->onClick.Invoke();
  EXPECT_FALSE(ui->phonePanel->activeSelf());
  EXPECT_TRUE(ui->contollerCnvs->activeSelf());
  EXPECT_EQ(ended, 1);
}

TEST_F(UiManagerTest, ACallThatComesWhileAnotherRingsWaitsItsTurn) {
  std::vector<std::string> ended;
  ui->AlertMiniGame("First job", [&] { ended.push_back("first"); });
  // The second call arrives before the first is answered. It must not replace it, and its alert is
  // expected once the first has ended.
  ui->AlertMiniGame("Second job", [&] { ended.push_back("second"); });
  for (const char* job : {"First job", "Second job"}) {
    SCOPED_TRACE(job);
    ASSERT_TRUE(HudRig::Shown(ui->phoneAlert));
    ui->phoneAlert->onClick.Invoke();
    world->RunSeconds(2.6f);
    EXPECT_EQ(ui->Instruction->text, job);
    ui->doneBTN->onClick.Invoke();
  }
  EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(HudRig::Shown(ui->phoneAlert));
  // With no call left, a further click on the done button must not run the last callback again.
  ui->doneBTN->onClick.Invoke();
  EXPECT_EQ(ended.size(), 2u) << "an ended call does not end twice";
}

TEST_F(UiManagerTest, TheShopToggleSaysWhetherCustomersCanSit) {
  auto* spawner = world->CreateObject("Spawner")->AddComponent<Ai_Manager>();
  // The spawner is switched off so that it does not act on its own; the shop toggle just needs to
  // find it and its seat list.
  spawner->SetEnabled(false);
  for (bool seats : {false, true}) {
    SCOPED_TRACE(seats);
    spawner->wayPoints.clear();
    if (seats) spawner->wayPoints.push_back(world->CreateObject("Seat")->transform());
    ui->HandleShop();
    EXPECT_TRUE(rig->gm->shopOpen);
    // 1.6 s lets the 1.5 s typing finish. In the second pass the closing message of the first pass
    // starts at the same moment, and the later message has to win.
    world->RunSeconds(1.6f);
    EXPECT_EQ(ui->insTxt->text, seats ? "Shop is open, now..." : "Purchase couch for sitting...");
    // The second toggle closes the shop again, so the next pass also starts from a closed one.
    ui->HandleShop();
    EXPECT_FALSE(rig->gm->shopOpen);
  }
}

TEST_F(UiManagerTest, TheShopToggleFlipsTheFlagAndSaysSoWithoutASpawner) {
  ui->HandleShop();
  EXPECT_TRUE(rig->gm->shopOpen);
  // Without a spawner, opening changes the flag silently; closing does show its message.
  EXPECT_FALSE(ui->instantPanel->activeSelf());
  ui->HandleShop();
  EXPECT_FALSE(rig->gm->shopOpen);
  world->RunSeconds(1.6f);
  EXPECT_EQ(ui->insTxt->text, "Shop is close, now...");
}

TEST_F(UiManagerTest, ALockedToolIsNamedAndTheHandsKeepTheirTool) {
  struct Case {
    const char* what;
    int lockValue;  // the store's price key of Tools item 0, which locks inventory tool 1
    bool selected;
  } cases[] = {
      {"store not seeded yet", 0, true},
      {"priced in coins", 300, false},
      {"priced as one video", -1, false},
  };
  // A stored value of 0 leaves the tool free, and both a positive and a negative price lock it.
  // The store's item 0 is inventory tool 1 because tool 0 is the empty hand.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data::SaveData("Tools0", c.lockValue);
    Reload();
    // Opens the message panel beforehand so that the click has something to close. Choosing a free
    // tool hides the panel while the earlier text goes on typing; a locked tool keeps the panel
    // open with its own text.
    ui->InstantDialogue("Shop is open, now...");
    ui->inventrysBTN[1]->onClick.Invoke();
    auto& tools = rig->gm->tools;
    EXPECT_EQ(rig->player->currentTool.toolsType, c.selected ? Vesk::ToolsType::Scissors : Vesk::ToolsType::None);
    EXPECT_EQ(tools[0].toolObject->activeSelf(), !c.selected);
    EXPECT_EQ(tools[1].toolObject->activeSelf(), c.selected);
    EXPECT_FALSE(tools[2].toolObject->activeSelf());
    EXPECT_EQ(ui->instantPanel->activeSelf(), !c.selected);
    world->RunSeconds(1.6f);
    EXPECT_EQ(ui->insTxt->text, c.selected ? "Shop is open, now..." : "Purchase this tool first...");
  }
}

TEST_F(UiManagerTest, BecomingActiveSelectsToolZeroAndShowsTheBarOnlyInBarberMode) {
  for (bool barber : {false, true}) {
    // Takes the comb first, so that ending up with tool 0 can only come from the HUD becoming
    // active again.
    ui->InventryFunc(2);
    rig->player->beingBarber = barber;
    ui->gameObject()->SetActive(false);
    ui->gameObject()->SetActive(true);
    EXPECT_EQ(rig->player->currentTool.toolsType, Vesk::ToolsType::None);
    EXPECT_TRUE(rig->gm->tools[0].toolObject->activeSelf());
    EXPECT_EQ(ui->inventryBar->activeSelf(), barber);
  }
}

TEST_F(UiManagerTest, SellingTheBinsGarbageCreditsItsValueAndEmptiesIt) {
  auto* bin = world->CreateObject("Bin")->AddComponent<Bin>();
  rig->player->bin = bin;
  bin->totalCost = 90;
  Data::SaveData(Data::coin, 10);
  ui->SetupSellingGarbage(true);
  EXPECT_TRUE(ui->selllingGarbage->activeSelf());
  EXPECT_FALSE(ui->contollerCnvs->activeSelf());
  // The sale text is typed out too, so it is read after a delay.
  world->RunSeconds(1.1f);
  EXPECT_EQ(ui->middleText->text, "You can sell this garbage \n for <color=green>90</color> coins...");

  ui->sellBTN->onClick.Invoke();
  // 10 + 90 = 100. The bin's value must drop to 0 with the sale, or the same garbage could be sold
  // again.
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(bin->totalCost, 0);
  EXPECT_FALSE(ui->selllingGarbage->activeSelf());
  EXPECT_TRUE(ui->contollerCnvs->activeSelf());
  EXPECT_EQ(ui->middleText->text, "");
}

TEST_F(UiManagerTest, HairButtonsAppearAQuarterSecondApartAndAMessageDoesNotStopThem) {
  SampleAi* ai = Customer({{HairType::Head, 4}, {HairType::Mustache, 2}, {HairType::Beard, 3}});
  ui->InstantDialogue("Shop is open, now...");  // its typing ends 0.5 s into the sequence
  // The message has typed for 1 s of its 1.5 s when the sequence starts, so its typing ends right
  // around the moment the third button is due.
  world->RunSeconds(1);
  ui->Set_HairSystem(ai);
  EXPECT_TRUE(ui->hairTypeBar->activeSelf());
  EXPECT_TRUE(ui->toolBTN->activeSelf());
  struct Step {
    float at;
    std::vector<bool> shown;
    HairType current;
  } steps[] = {
      {0.2f, {true, false, false}, HairType::None},
      {0.3f, {true, true, false}, HairType::None},
      {0.45f, {true, true, false}, HairType::None},
      {0.55f, {true, true, true}, HairType::None},
      {0.7f, {true, true, true}, HairType::None},
      {0.8f, {true, true, true}, HairType::Head},
  };
  float now = 0;
  for (const Step& step : steps) {
    // The times in the table count from the start of the sequence, so only the difference is run:
    // from 0.2 to 0.3 that is 0.1 s. Buttons are due at 0, 0.25 and 0.5 s, and the first kind is
    // chosen at 0.75 s, after the last button.
    world->RunSeconds(step.at - now);
    now = step.at;
    EXPECT_EQ(HairButtonsShown(), step.shown) << step.at;
    EXPECT_EQ(ai->currentHairType, step.current) << step.at;
  }
  for (size_t i = 0; i < 3; ++i) {
    const HairMachanisum& kind = ai->hairsMach[i];
    // The HUD writes the button and slider back into the customer's hair entry. The slider's
    // maximum is the number of pieces to cut, 4, 2 and 3 here, and it starts at 0.
    EXPECT_EQ(kind.hairBtn, ui->hairTypeBTN[i]);
    ASSERT_TRUE(kind.hairSlider);
    EXPECT_EQ(kind.hairSlider->maxValue(), float(kind.totalHairCard));
    EXPECT_EQ(kind.hairSlider->value(), 0);
    EXPECT_EQ(ui->hairTypeBTN[i]->transform()->GetChild(1)->gameObject()->GetComponent<eng::Image>()->sprite,
              kind.hairPng);
  }
  ui->hairTypeBTN[2]->onClick.Invoke();
  EXPECT_EQ(ai->currentHairType, HairType::Beard);

  // A null customer ends the session: the bars close and the buttons are hidden again, ready for
  // the next sequence.
  ui->Set_HairSystem(nullptr);
  EXPECT_FALSE(ui->hairTypeBar->activeSelf());
  EXPECT_FALSE(ui->toolBTN->activeSelf());
  EXPECT_EQ(HairButtonsShown(), std::vector<bool>(3, false));
}

TEST_F(UiManagerTest, ACustomerWithoutHairKindsGetsHeadOneFrameLater) {
  SampleAi* ai = Customer({});
  ui->Set_HairSystem(ai);
  EXPECT_TRUE(ui->hairTypeBar->activeSelf());
  EXPECT_EQ(ai->currentHairType, HairType::None);
  world->RunFrames(1);
  // With no kinds there are no buttons to wait for, so the choice falls to Head after one frame
  // instead of 0.75 s.
  EXPECT_EQ(ai->currentHairType, HairType::Head);
  EXPECT_EQ(HairButtonsShown(), std::vector<bool>(3, false));
}

TEST_F(UiManagerTest, TheZoomSetsOnlyTheBarberCamerasFieldOfView) {
  auto* barberCam = world->CreateObject("BarberCam")->AddComponent<eng::Camera>();
  rig->player->rayCam = barberCam;
  ui->Init_Zoom(true);
  EXPECT_TRUE(HudRig::Shown(ui->zoomSlider));
  EXPECT_EQ(ui->zoomSlider->value(), 20);
  // The field of view is the slider value plus 30: 20 gives 50, and 5 gives 35.
  EXPECT_EQ(barberCam->fieldOfView, 50);
  ui->zoomSlider->SetValue(5);
  EXPECT_EQ(barberCam->fieldOfView, 35);

  rig->player->rayCam = rig->playerCamera;
  ui->Init_Zoom(false);
  // With the player's own camera as the ray camera, moving the slider must have no effect; at
  // value 0 the formula would have given 30 instead of the 60 expected below.
  ui->zoomSlider->SetValue(0);
  EXPECT_FALSE(HudRig::Shown(ui->zoomSlider));
  EXPECT_EQ(rig->playerCamera->fieldOfView, 60);
}

TEST_F(UiManagerTest, ClampAngleWrapsOnceThenClamps) {
  struct Case {
    float angle, expected;
  } cases[] = {{-400, -40}, {400, 40}, {-100, -80}, {100, 80}, {-720, -80}, {30, 30}};
  // One full turn is added or removed at most, and the result is then clamped. -400 becomes -40
  // and fits. -720 becomes -360, still out of range, and ends at -80.
  for (const Case& c : cases) EXPECT_EQ(UiManager::ClampAngle(c.angle, -80, 80), c.expected) << c.angle;
}

TEST_F(UiManagerTest, TheOrbitHoldsThePitchOfTheCameraAndLetsTheTurnGrow) {
  auto* input = world->GetSystem<eng::InputSystem>();
  eng::Transform* pivot = world->CreateObject("Pivot")->transform();
  eng::Transform* cam = world->CreateObject("Cam")->transform();
  pivot->SetLocalEulerAngles({10, 0, 0});
  world->RunFrames(1);
  ui->CameraRotation(pivot, cam);
  EXPECT_EQ(pivot->localRotation(), eng::Euler(10, 0, 0));  // no look input: nothing written

  float turned = 0;
  for (int i = 0; i < 40; ++i) {
    input->AddMouseMotion({-600, 600});  // axes -60 and 60: 60 degrees per second per unit
    // The frame makes the motion current and sets the frame time, which the direct call after it
    // then uses.
    world->Frame(1 / 60.0f);
    ui->CameraRotation(pivot, cam);
    // Each frame adds 60 degrees, 2400 in all. The sum starts at 0 and not at the pivot's initial
    // 10, so the first real input replaces the old angle.
    turned += 60;
  }
  // rotY ran down to -80, so the camera's pitch stays at -155; the pivot's turn is not wrapped.
  eng::Quat expectedCam = eng::Euler(-80 - 75, 90, 0);
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(cam->localRotation(), expectedCam)), 1, 1e-5);
  eng::Quat expectedPivot = eng::Euler(turned, 0, 0);
  EXPECT_NEAR(std::abs(glm::dot(pivot->localRotation(), expectedPivot)), 1, 1e-4);
}

TEST_F(UiManagerTest, TheOrbitTurnsOnlyInBarberModeWithTheEmptyHandAndTheToolKeyUp) {
  auto* input = world->GetSystem<eng::InputSystem>();
  struct Case {
    const char* what;
    std::function<void(Vesk::PlayerManager&)> change;
    bool turns;
  } cases[] = {
      {"barber mode, empty hand", [](Vesk::PlayerManager&) {}, true},
      {"not in barber mode", [](Vesk::PlayerManager& p) { p.beingBarber = false; }, false},
      {"a tool in hand", [](Vesk::PlayerManager& p) { p.currentTool.toolsType = Vesk::ToolsType::Comb; }, false},
      {"tool key held", [input](Vesk::PlayerManager&) { input->SetKey(eng::KeyCode::F, true); }, false},
      {"no chair", [](Vesk::PlayerManager& p) { p.currentChair = nullptr; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each change alters the player, so every case begins with a new scene and a new chair.
    Reload();
    ManHead* head = SitAtChair();
    c.change(*rig->player);
    EXPECT_EQ(OrbitTurns(*head), c.turns);
    // The key state belongs to the world's input system and survives a reload, so it is released
    // by hand.
    input->SetKey(eng::KeyCode::F, false);
  }
}

/// Runs in the late step between the game manager (far clip) and the HUD (orbit).
class LateOrderProbe : public eng::Component {
 public:
  // The midpoint puts the probe between the two components. This works as long as their orders are
  // at least two apart, since integer division would otherwise land on one of them.
  static constexpr int kStepOrder = (Vesk::GameManager::kStepOrder + UiManager::kStepOrder) / 2;
  eng::Ref<kit::VirtualCamera> virtualCamera;
  eng::Ref<eng::SceneObject> orbitRig;
  bool farClipSet = false;
  bool orbitTurned = false;
  eng::Quat rigAtFrame = eng::IdentityQuat();
  void OnFrame() override {
    // -1 is a marker the manager does not write, so any other value in the late step shows that
    // the manager has already run in this frame.
    virtualCamera->lens.farClipPlane = -1;
    rigAtFrame = orbitRig->transform()->localRotation();
  }
  void OnLateFrame() override {
    farClipSet = virtualCamera->lens.farClipPlane != -1;
    orbitTurned = orbitRig->transform()->localRotation() != rigAtFrame;
  }
};

TEST_F(UiManagerTest, TheOrbitTurnsAfterTheFarClipIsSet) {
  ManHead* head = SitAtChair();
  auto* probe = world->CreateObject("Probe")->AddComponent<LateOrderProbe>();
  probe->virtualCamera = rig->gm->virtualCamera;
  probe->orbitRig = head->rotateCamera;
  // The rig has turned by the end of the frame, yet the probe must have seen it unturned. Together
  // the two checks place the turn after the probe, and so after the far clip.
  ASSERT_TRUE(OrbitTurns(*head));
  EXPECT_TRUE(probe->farClipSet);
  EXPECT_FALSE(probe->orbitTurned);
  EXPECT_EQ(rig->gm->virtualCamera->lens.farClipPlane, 150);
}

TEST_F(UiManagerTest, PauseStopsTimeAndSoundAndResumeRestoresTheSoundSwitch) {
  world->CreateObject("Analytics")->AddComponent<AnalyticsManager>();  // the interstitial switch, no facade
  for (int music : {0, 1}) {
    SCOPED_TRACE(music);
    Data::SaveData(Data::musicData, music);
    ui->InstantDialogue("Shop is open, now...");
    ui->PauseFunc();
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_EQ(eng::AudioListener::volume(), 0);
    EXPECT_TRUE(ui->pausePanel->activeSelf());
    // Five seconds exceed the 3.5 s that a message lasts from typing to closing, so an open panel
    // proves that its timer stood still. After resuming, 3.6 s are enough to close it.
    world->RunSeconds(5);
    EXPECT_TRUE(ui->instantPanel->activeSelf());  // the message timer waits on scaled time

    ui->ResumeFunc();
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    // Volume is 0 during the pause in both passes, so the pass with music at 1 is the one that
    // shows the stored switch being applied again.
    EXPECT_EQ(eng::AudioListener::volume(), float(music));
    EXPECT_FALSE(ui->pausePanel->activeSelf());
    world->RunSeconds(3.6f);
    EXPECT_FALSE(ui->instantPanel->activeSelf());
  }
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Info, "Interstisial ad not found..."), 2);
}

TEST_F(UiManagerTest, HomeAndReplayRestoreTimeAndSoundAndLoadTheirScene) {
  struct Case {
    void (UiManager::*leave)();
    const char* scene;
    int music;
  } cases[] = {{&UiManager::HomeFunc, "MainMenu", 0}, {&UiManager::ReplyFunc, "GamePlay", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // The first case leaves the world in "MainMenu", so the HUD scene has to be loaded again for
    // the second.
    Reload();
    Data::SaveData(Data::musicData, c.music);
    ui->PauseFunc();
    // As a button does it: within a frame, so the scene loads at its end.
    ui->Invoke(c.leave, 0);
    world->Frame(1 / 60.0f);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    // A further frame in the new scene confirms that the time scale stays restored once the load
    // is over.
    world->RunFrames(1);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_EQ(eng::AudioListener::volume(), float(c.music));
    EXPECT_EQ(world->ActiveScene()->name, c.scene);
  }
}

// Without a "MainMenu" to go to, Home keeps the game as it was: paused under its panel.
class UiManagerWithoutMenuTest : public test::GameTest {};

TEST_F(UiManagerWithoutMenuTest, AFailedSceneLoadLeavesTheGamePausedUnderItsPanel) {
  HudRig rig(*world, /*withMainMenu=*/false);
  rig.Load();
  world->RunFrames(1);
  UiManager* ui = rig.ui;
  Data::SaveData(Data::musicData, 1);
  ui->PauseFunc();
  // Announced before the call is scheduled, because the load is attempted during the frames that
  // follow.
  TestLog::ExpectError("World::LoadScene: unknown scene, MainMenu");
  ui->Invoke(&UiManager::HomeFunc, 0);
  world->RunFrames(3);
  EXPECT_EQ(world->ActiveScene()->name, "GamePlay");
  // Leaving must restore time and sound only after the load succeeds. Otherwise the game would run
  // on underneath a pause panel that is still open.
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  EXPECT_EQ(eng::AudioListener::volume(), 0);
  EXPECT_TRUE(ui->pausePanel->activeSelf());
  ui->ResumeFunc();
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_EQ(eng::AudioListener::volume(), 1);
}

TEST_F(UiManagerTest, AMissingSceneReferenceIsLoggedOnceAndItsStepSkipped) {
  struct Case {
    std::function<void(UiManager&)> unwire;
    std::function<void(UiManager&)> use;
    std::string line;
  } cases[] = {
      {[](UiManager& u) { u.coinText = nullptr; }, [](UiManager&) {},
       "UiManager::OnPhysicsStep: missing scene reference, coinText"},
      {[](UiManager& u) { u.GM = nullptr; }, [](UiManager& u) { u.HandleShop(); },
       "UiManager::HandleShop: missing scene reference, GM"},
      {[](UiManager& u) { u.phoneRing = nullptr; }, [](UiManager& u) { u.AlertMiniGame("call", nullptr); },
       "UiManager::AlertMiniGame: missing scene reference, phoneRing"},
      {[](UiManager& u) { u.inventrysBTN.push_back(u.inventrysBTN[0]); }, [](UiManager& u) { u.InventryFunc(3); },
       "UiManager::InventryFunc: missing scene reference, GM.tools[3]"},
      {[](UiManager& u) { u.pausePanel = nullptr; }, [](UiManager& u) { u.ResumeFunc(); },
       "UiManager::ResumeFunc: missing scene reference, pausePanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new HUD per case brings all references back, so one case's gap does not carry over into
    // the next.
    Reload();
    TestLog::ExpectError(c.line);
    c.unwire(*ui);
    // Three rounds of use give the same line several chances to appear, and a count of 1 shows
    // that repeats are held back. The fourth button in the table has no tool behind it, since the
    // rig builds three.
    for (int i = 0; i < 3; ++i) {
      c.use(*ui);
      world->RunFrames(2);
    }
    EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, c.line), 1);
  }
}

}  // namespace
