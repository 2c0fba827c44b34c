/*
 * Tests the bootstrap component: what it does on creation, in its first frame, and at one and
 * three seconds. BootstrapTest registers a scene that builds the component with its references,
 * and a stub controller scene that counts its loads; Make loads the former. ActivityMangerTest
 * first loads the HUD rig, so the bootstrap finds a game manager and a player there, while the
 * last test runs without them. Stored keys are written before Make wherever the start is meant to
 * read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "game/Scripts/Managers/ActivityManger.h"
#include "game/Scripts/Managers/Data.h"
#include "game/townjobs/FireHydrant.h"
#include "tests/game/Managers/HudRig.h"
#include "tests/support/GameTest.h"

namespace {

using test::HudRig;
using test::TestLog;
using Vesk::Data;

// A prefix, since the logged line goes on with the delay; HydrantStarts counts the lines that
// begin with it.
constexpr const char* kHydrantStarted = "FireHydrant::Init";

/// The bootstrap with its scene parts, made in a scene of its own so that its creation step
/// sees its references; its start step runs in the next frame.
class BootstrapTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Stands in for the controller scene: it builds nothing and counts how often it is loaded.
    world->RegisterScene(Data::SceneController, [this](eng::World&, eng::Scene&) { ++controllerLoads; });
    world->RegisterScene("Bootstrap", [this](eng::World& w, eng::Scene&) { Build(w); });
  }
  void TearDown() override {
    // The instance is static and would outlast this test's world, so it is emptied before the
    // teardown.
    ActivityManger::instance = nullptr;
    GameTest::TearDown();
  }
  // Additive keeps the HUD rig's scene loaded beneath the bootstrap, and the tests expect that
  // scene to stay the active one.
  void Make(eng::LoadMode mode = eng::LoadMode::Additive) { world->LoadScene("Bootstrap", mode); }

  int controllerLoads = 0;
  int onceEvents = 0;
  ActivityManger* bootstrap = nullptr;
  eng::SceneObject *environment = nullptr, *spareCamera = nullptr, *spawn = nullptr, *open = nullptr,
                   *closed = nullptr;

 private:
  void Build(eng::World& w) {
    environment = w.CreateObject("Environment");
    // Starts hidden, so that the creation test can see the bootstrap turn it on.
    environment->SetActive(false);
    spareCamera = w.CreateObject("SpareCamera");
    spawn = w.CreateObject("Spawn");
    // Away from the origin and turned by 90 degrees, so a player who was never placed cannot pass
    // for one who was.
    spawn->transform()->SetPositionAndRotation({3, 0.5f, -7}, eng::Euler(0, 90, 0));
    open = w.CreateObject("OpenPart");
    closed = w.CreateObject("ClosedPart");
    bootstrap = w.CreateObject("ActivityManger")->AddComponent<ActivityManger>();
    bootstrap->environment = environment;
    bootstrap->uselessCamera = spareCamera;
    bootstrap->spawnPoint = spawn->transform();
    bootstrap->openShopPart = open;
    bootstrap->closeShopPart = closed;
    auto* hydrant = w.CreateObject("Hydrant")->AddComponent<FireHydrant>();
    hydrant->vCam = w.CreateObject("HydrantCamera");
    bootstrap->hydrent = hydrant;
    bootstrap->onceEvent.AddBound([this] { ++onceEvents; });
  }
};

/// The bootstrap on top of the HUD rig's "GamePlay" scene.
class ActivityMangerTest : public BootstrapTest {
 protected:
  void SetUp() override {
    BootstrapTest::SetUp();
    rig = std::make_unique<HudRig>(*world);
    rig->Load();
    // Gives the rig's components their first frame before any bootstrap exists.
    world->RunFrames(1);
  }
  void PressBack() { rig->ui->backMiniPanelBTN->onClick.Invoke(); }
  bool TaskPanelShown() const { return HudRig::Shown(rig->ui->miniGamesPanel); }
  static int HydrantStarts() { return TestLog::CountPrefix(eng::LogLevel::Info, kHydrantStarted); }

  std::unique_ptr<HudRig> rig;
};

TEST_F(ActivityMangerTest, CreationShowsTheEnvironmentAndLoadsControllerOnTopThenStartPlacesThePlayer) {
  Make();
  // No frame has run since Make, so everything checked up to the next RunFrames was done by the
  // creation step.
  EXPECT_EQ(ActivityManger::instance.Get(), bootstrap);
  EXPECT_TRUE(environment->activeSelf());
  EXPECT_FALSE(spareCamera->activeSelf());
  EXPECT_EQ(controllerLoads, 1);
  EXPECT_NE(world->FindScene(Data::SceneController), nullptr);
  EXPECT_EQ(world->ActiveScene()->name, Data::SceneGamePlay);

  world->RunFrames(1);
  eng::Transform* player = rig->player->transform();
  EXPECT_EQ(player->position(), spawn->transform()->position());
  EXPECT_LT(eng::Angle(player->rotation(), spawn->transform()->rotation()), 0.01f);
  EXPECT_TRUE(player->gameObject()->activeSelf());
}

struct TutorialCase {
  // Absent and 3 both count as a first run, while 5 counts as done.
  std::optional<int> tutorial;  ///< "TutorailOnce", absent when empty
  bool firstRun;
};

class ActivityMangerTutorialTest : public ActivityMangerTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(ActivityMangerTutorialTest, UntilTheTutorialIsDoneTheStartRunsOnceEventAndTheTaskPanelOpensAtThreeSeconds) {
  const TutorialCase& c = GetParam();
  if (c.tutorial) Data::SaveData("TutorailOnce", *c.tutorial);
  Make();
  world->RunFrames(1);
  EXPECT_EQ(onceEvents, c.firstRun ? 1 : 0);
  // The panel is due at 3 s: this stops just short of it, and the 0.2 s below carry the clock to
  // about 3.1 s.
  world->RunSeconds(2.9f);
  EXPECT_FALSE(TaskPanelShown());
  world->RunSeconds(0.2f);
  EXPECT_EQ(TaskPanelShown(), c.firstRun);
  EXPECT_EQ(HudRig::Shown(rig->ui->contollerCnvs), !c.firstRun);
  // Two more seconds would expose a once event that fires again.
  world->RunSeconds(2);
  EXPECT_EQ(onceEvents, c.firstRun ? 1 : 0);
  // Closing the panel starts the hydrant on a first run; with the tutorial done, the same button
  // must start nothing.
  PressBack();
  EXPECT_EQ(HydrantStarts(), c.firstRun ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(TutorailOnce, ActivityMangerTutorialTest,
                         ::testing::Values(TutorialCase{std::nullopt, true}, TutorialCase{3, true},
                                           TutorialCase{5, false}));

TEST_F(ActivityMangerTest, ClosingThePanelStartsTheHydrantJustOncePerScene) {
  Make();
  world->RunSeconds(3.2f);
  ASSERT_TRUE(TaskPanelShown());
  PressBack();
  EXPECT_FALSE(TaskPanelShown());
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Info, "FireHydrant::Init: the call comes in 1 s"));
  // Opened again by a path that does not rebind the back button (the shop door, a finished job).
  rig->ui->Show_MiniTaskStatus(true);
  // The handler from the first opening is still bound: it has to close the panel again without a
  // second hydrant start.
  PressBack();
  EXPECT_FALSE(TaskPanelShown());
  EXPECT_EQ(HydrantStarts(), 1);
}

TEST_F(ActivityMangerTest, ShopExtensionFollowsItsPriceKeyFromOneSecondOnAndAfterEachPurchase) {
  Data::SaveData("StoreExpansion0", 300);
  Make();
  // Both parts are shown by hand, a state the check does not produce, so the moment it acts is
  // visible.
  open->SetActive(true);
  closed->SetActive(true);
  world->RunFrames(1);
  world->RunSeconds(0.9f);
  EXPECT_TRUE(open->activeSelf());  // untouched before 1 s
  // Now about 1.1 s in: the stored price of 300 hides the open part and leaves the closed one.
  world->RunSeconds(0.2f);
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(closed->activeSelf());

  const struct {
    ItemTypes category;
    int key;
    bool openShown;
  } cases[] = {
      {ItemTypes::Furniture, 0, false},  {ItemTypes::Wallpapers, 0, false}, {ItemTypes::Tools, 0, false},
      {ItemTypes::StoreExpansion, -1, false}, {ItemTypes::StoreExpansion, 0, true},
      {ItemTypes::StoreExpansion, 250, false},
  };
  // The open part shows just for StoreExpansion with a key of exactly 0. A 0 with another category
  // leaves the closed part showing, as do -1 and 250; the last case also proves that an opened
  // extension closes again.
  for (const auto& c : cases) {
    SCOPED_TRACE(ItemTypesName(c.category) + std::string(" ") + std::to_string(c.key));
    Data::SaveData("StoreExpansion0", c.key);
    bootstrap->ShopExpFunc(c.category);
    EXPECT_EQ(open->activeSelf(), c.openShown);
    EXPECT_EQ(closed->activeSelf(), !c.openShown);
  }
}

TEST_F(ActivityMangerTest, WithoutStoredPricesTheOpenExtensionShows) {
  // A finished tutorial keeps the once event and the task panel out of this test.
  Data::SaveData("TutorailOnce", 5);
  Make();
  // Past the one-second check; an absent price reads as 0, which opens the extension.
  world->RunSeconds(1.2f);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(closed->activeSelf());
}

TEST_F(BootstrapTest, WithoutAGameManagerNothingMovesAndNoPanelIsAsked) {
  Make(eng::LoadMode::Single);
  // Four seconds pass both the shop check at 1 s and the panel time at 3 s, so each has had its
  // chance to run without a manager.
  world->RunSeconds(4);
  EXPECT_EQ(spawn->transform()->position(), eng::Vec3(3, 0.5f, -7));
  EXPECT_EQ(controllerLoads, 1);
  EXPECT_TRUE(open->activeSelf());
}

}  // namespace
