/*
 * Checks the game manager at two levels: list helpers, coin credit and spawning are called
 * directly, while the remaining tests put the manager in a small world, call Step() and read the
 * objects it has changed. MakeGameManager() supplies the references those steps use and announces
 * the one error that the empty HUD reference causes. ShaverDragTest adds a camera, a player and
 * boxes for the pointer to hit. The last test loads the HudRig scene instead, because the tool key
 * needs a HUD. TestLog::ExpectError() comes before the step or call that logs the line.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "kits/minimap/MinimapRoute.h"
#include "kits/minimap/WaypointGraph.h"
#include "kits/vcam/VirtualCamera.h"
#include "tests/game/GameplayTest.h"
#include "tests/game/Managers/HudRig.h"

namespace {

using eng::LogLevel;
using eng::Ref;
using eng::SceneObject;
using eng::Vec3;
using test::TestLog;
using Vesk::Data;
using Vesk::GameManager;
using Refs = std::vector<Ref<SceneObject>>;

// The mask has bit 8 set to match the layer index 8 that Hair() gives its boxes, so the two must
// change together.
constexpr uint32_t kSkinLayers = 1u << 8;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class GameManagerTest : public test::GameplayTest {
 protected:
  /// A manager with everything but the HUD, which it reports missing at its first physics step.
  GameManager* MakeGameManager(const char* name = "GameManager") {
    // Each manager made here logs this line once, so it is announced once per call; a test that
    // makes two managers expects it twice.
    TestLog::ExpectError("GameManager::OnPhysicsStep: missing scene reference, UI");
    // The component is live as soon as it is added: the music test finds the clip playing before
    // any step. The references set below arrive after that moment but before the first step, which
    // is when they are needed.
    auto* gm = Object(name)->AddComponent<GameManager>();
    gm->virtualCamera = Object("VirtualCamera")->AddComponent<kit::VirtualCamera>();
    gm->shaverSet = Object("Shaver");
    gm->skinLayer = kSkinLayers;
    return gm;
  }
};

TEST_F(GameManagerTest, ListAsQueueOperations) {
  Ref<SceneObject> a = Object("a"), b = Object("b"), c = Object("c"), none;
  Refs queue;
  GameManager::Enqueue(queue, a);
  GameManager::Enqueue(queue, b);
  TestLog::ExpectError("Tried to enqueue a null item!");
  TestLog::ExpectError("Queue is empty!");
  GameManager::Enqueue(queue, none);
  EXPECT_EQ(queue, (Refs{a, b}));
  GameManager::Dequeue(queue);
  EXPECT_EQ(queue, (Refs{b}));
  GameManager::Dequeue(queue);
  // Two items take two calls to remove; this third call finds the list empty and logs the second
  // announced error.
  GameManager::Dequeue(queue);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(TestLog::Count(LogLevel::Error, "Tried to enqueue a null item!"), 1);
  EXPECT_EQ(TestLog::Count(LogLevel::Error, "Queue is empty!"), 1);

  struct Case {
    Ref<SceneObject> item;
    Refs expected;
  } cases[] = {{c, {a, b, c}}, {none, {a, b}}};
  for (auto& k : cases) {
    Refs list{a, none, b, none};
    // With c, both empty entries go and c lands at the end, giving a, b, c. An empty item adds
    // nothing, which leaves a, b.
    GameManager::AddAndClean(list, k.item);
    EXPECT_EQ(list, k.expected);
  }
  // Only empty entries go: one whose object was destroyed still counts as present.
  Refs list{a, none};
  eng::Destroy(a);
  GameManager::AddAndClean(list, b);
  EXPECT_EQ(list, (Refs{a, b}));
}

TEST_F(GameManagerTest, MakeParentDropsMissingEntriesAndKeepsWorldPoses) {
  auto* gm = Object("GameManager")->AddComponent<GameManager>();
  auto* parent = Object("Parent", {1, 2, 3});
  parent->transform()->SetEulerAngles({0, 90, 0});
  auto* kept = Object("Kept", {5, 0, 0});
  auto* gone = Object("Gone");
  // One entry was never set and another is about to lose its object. MakeParent() must drop both,
  // unlike AddAndClean(), which keeps an entry whose object was destroyed.
  Refs list{kept, {}, gone};
  eng::Destroy(gone);
  gm->MakeParent(parent->transform(), list);
  EXPECT_EQ(list, (Refs{kept}));
  EXPECT_EQ(kept->transform()->parent(), parent->transform());
  // The parent is both moved and turned, so an unchanged world position proves that the local pose
  // was recomputed when the parent was set.
  ExpectNear(kept->transform()->position(), {5, 0, 0});
}

TEST_F(GameManagerTest, FirstManagerStaysInstanceAndEachStartsMusicAndAsksForTheBanner) {
  auto* audioObject = Object("Audio");
  auto* music = audioObject->AddComponent<eng::AudioSource>();
  auto* audio = audioObject->AddComponent<Vesk::AudioManager>();
  audio->bgMusic = music;
  audio->gamePlay = eng::AudioSynth::Tone({});

  Object("Analytics")->AddComponent<AnalyticsManager>();  // the banner switch, with no ad facade
  auto* first = MakeGameManager("First");
  // Read before the second manager exists, so the playing clip can be put down to the first one.
  EXPECT_EQ(music->clip(), audio->gamePlay);
  EXPECT_TRUE(music->isPlaying());
  auto* second = MakeGameManager("Second");
  EXPECT_EQ(GameManager::instance.Get(), first);
  Step(3);
  EXPECT_EQ(GameManager::instance.Get(), first);
  EXPECT_EQ(TestLog::Count(LogLevel::Info, "Banner ad not found..."), 2);
  // A missing reference is reported once per manager, however many steps skip.
  EXPECT_EQ(TestLog::Count(LogLevel::Error, "GameManager::OnPhysicsStep: missing scene reference, UI"), 2);
  EXPECT_NE(second, nullptr);
}

TEST_F(GameManagerTest, AddCoinsCreditsFiveHundredWhateverTheAdDoes) {
  auto* gm = Object("GameManager")->AddComponent<GameManager>();
  Data::SaveData(Data::coin, 40);
  gm->AddCoins();
  // 40 + 500 = 540. With no AdsFunction in the world the coins are still paid, and no ad line is
  // logged.
  EXPECT_EQ(Data::LoadData(Data::coin), 540);
  EXPECT_FALSE(TestLog::Has(LogLevel::Info, "Rewarded ad not found..."));

  Object("Ads")->AddComponent<AdsFunction>();
  gm->AddCoins();
  // 540 + 500 = 1040: the ad request finds nothing to show, and the credit comes all the same.
  EXPECT_EQ(Data::LoadData(Data::coin), 1040);
  EXPECT_TRUE(TestLog::Has(LogLevel::Info, "Rewarded ad not found..."));
}

TEST_F(GameManagerTest, FarClipFollowsTheBarberAreaFlagAfterEachFrame) {
  auto* gm = MakeGameManager();
  struct Case {
    bool camFar;
    float farClip;
  } cases[] = {{false, 150}, {true, 25}, {false, 150}};
  // The flag goes back to false at the end to show that the far clip returns to 150 and does not
  // stay at 25.
  for (auto& c : cases) {
    gm->camFar = c.camFar;
    Step();
    EXPECT_EQ(gm->virtualCamera->lens.farClipPlane, c.farClip) << c.camFar;
  }
}

TEST_F(GameManagerTest, MissingVirtualCameraIsReportedOnceAndTheFarClipSkipped) {
  auto* gm = MakeGameManager();
  eng::Destroy(gm->virtualCamera);
  TestLog::ExpectError("GameManager::OnLateFrame: missing scene reference, virtualCamera");
  Step(3);
  EXPECT_EQ(TestLog::Count(LogLevel::Error, "GameManager::OnLateFrame: missing scene reference, virtualCamera"), 1);
}

TEST_F(GameManagerTest, MinimapRouteGoesToTheLatestDestinationAndHidesWithNone) {
  auto* gm = MakeGameManager();
  auto* graph = Object("Graph")->AddComponent<kit::WaypointGraph>();
  // Connect() refers to nodes by the order in which they were added, 0 to 2. The destinations p
  // and q stand on nodes 1 and 2, so the end of the route can be compared with their positions.
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{10, 0, 0}, Vec3{10, 0, 10}}) graph->AddNode(Object("Node", p)->transform());
  graph->Connect(0, 1);
  graph->Connect(1, 2);
  auto* route = Object("Route")->AddComponent<kit::MinimapRoute>();
  route->graph = graph;
  route->startPoint = Object("Player")->transform();
  gm->minimapRoutes = route;
  auto* p = Object("Hydrant", {10, 0, 0})->transform();
  auto* q = Object("Box", {10, 0, 10})->transform();

  gm->HandleMinimapRoute(p);
  Step();
  ASSERT_TRUE(route->IsShown());
  ExpectNear(route->RoutePoints().back(), p->position());
  gm->HandleMinimapRoute(q);
  Step();
  ASSERT_TRUE(route->IsShown());
  ExpectNear(route->RoutePoints().back(), q->position());
  // A null destination must clear the points as well as hide the route.
  gm->HandleMinimapRoute(nullptr);
  Step();
  EXPECT_FALSE(route->IsShown());
  EXPECT_TRUE(route->RoutePoints().empty());
}

/// Counts how often its object becomes active and inactive.
class ActiveCounter : public eng::Component {
 public:
  int enables = 0, disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

TEST_F(GameManagerTest, SpawnFuncMovesTheObjectThroughAnInactiveMoment) {
  auto* player = Object("Player", {1, 1, 1});
  auto* counter = player->AddComponent<ActiveCounter>();
  auto* spawn = Object("Spawn", {4, 0, -2});
  spawn->transform()->SetEulerAngles({0, 30, 0});
  GameManager::SpawnFunc(player, spawn->transform());
  EXPECT_TRUE(player->activeSelf());
  EXPECT_EQ(counter->disables, 1);
  // One enable comes from adding the counter to an active object, the other from switching the
  // player back on after the move.
  EXPECT_EQ(counter->enables, 2);
  ExpectNear(player->transform()->position(), {4, 0, -2});
  EXPECT_LT(eng::Angle(player->transform()->rotation(), spawn->transform()->rotation()), 1e-3f);
}

class ShaverDragTest : public GameManagerTest {
 protected:
  void SetUp() override {
    GameManagerTest::SetUp();
    gm = MakeGameManager();
    auto* eye = Object("Eye", {0, 1, 0});
    camera = eye->AddComponent<eng::Camera>();
    auto* player = Object("Player")->AddComponent<Vesk::PlayerManager>();
    player->playerCamera = camera;
    player->usingRaycast = true;
    gm->player = player;
    // Seen from the eye at (0, 1, 0), Hair is 3 units away, Cheek about 3.6 (the root of 13) and
    // FarHair about 9.8 (the root of 97). FarHair is therefore the one beyond six units, and Cheek
    // the one without the tag.
    Hair("Hair", {0, 1, 3}, true);
    Hair("Cheek", {2, 1, 3}, false);
    Hair("FarHair", {-4, 1, 9}, true);
    Step();
  }
  void Hair(const char* name, Vec3 position, bool tagged) {
    auto* box = Box(name, position);
    box->gameObject()->layer = 8;
    if (tagged) box->gameObject()->tag = Data::hair;
  }
  /// Puts the pointer over a world point; the input applies at the next frame.
  void PointAt(Vec3 world) {
    Input().SetPointerPosition(eng::Vec2(camera->WorldToScreenPoint(world)));
    Step();
  }
  GameManager* gm = nullptr;
  eng::Camera* camera = nullptr;
  eng::RaycastHit hit;
};

TEST_F(ShaverDragTest, HeldToolFollowsThePointerOnlyOverHairWithinSixUnits) {
  struct Case {
    const char* over;
    Vec3 point;
    bool logged;
    Vec3 shaverEnd;
  } cases[] = {
      {"Cheek", {2, 1, 3}, true, {0, 0, 0}},
      {"FarHair", {-4, 1, 9}, false, {0, 0, 0}},
      {"Hair", {0, 1, 3}, true, {0, 1, 2.5f}},
  };
  // Hair has to come last: the first two cases expect the tool still at the origin, and Hair moves
  // it. Its box is centred at z 3, and the tool ends on the near face at z 2.5.
  for (auto& c : cases) {
    PointAt(c.point);
    gm->DragShaver(true, kSkinLayers, hit);
    Step(15);
    std::string line = std::string(" ******* NAME: ") + c.over + " ******* ";
    EXPECT_EQ(TestLog::Has(LogLevel::Info, line), c.logged) << c.over;
    ExpectNear(gm->shaverSet->transform()->position(), c.shaverEnd);
  }
}

TEST_F(ShaverDragTest, ReleasedToolReturnsToRestOverAFifthOfASecond) {
  gm->shaverSet->transform()->SetLocalPosition({1, 2, 3});
  gm->DragShaver(false, kSkinLayers, hit);
  // A step is 0.02 s, so 5 steps reach 0.1 s, with the tool still on its way. The 6 that follow
  // reach 0.22 s, just past the fifth of a second.
  Step(5);
  EXPECT_GT(glm::length(gm->shaverSet->transform()->localPosition()), 0.0f);
  Step(6);
  ExpectNear(gm->shaverSet->transform()->localPosition(), {0, 0, 0});
}

TEST_F(GameManagerTest, ToolKeyShowsTheShaverAndReleasingItSendsItBack) {
  test::HudRig rig(*world);
  rig.Load();
  Step();
  auto* shaver = rig.gm->shaverSet.Get();
  EXPECT_FALSE(rig.ui->toolPressed);
  EXPECT_FALSE(shaver->activeSelf());

  Input().SetKey(eng::KeyCode::F, true);
  Step();
  EXPECT_TRUE(rig.ui->toolPressed);
  EXPECT_TRUE(shaver->activeSelf());
  // Moves the tool off its rest position while the key is held, so that the release has a distance
  // to bring it back.
  shaver->transform()->SetLocalPosition({1, 1, 1});

  Input().SetKey(eng::KeyCode::F, false);
  Step();
  EXPECT_FALSE(rig.ui->toolPressed);
  EXPECT_FALSE(shaver->activeSelf());
  // The return goes on although the tool is already hidden; 11 steps add 0.22 s, enough for a 0.2
  // s move.
  Step(11);
  ExpectNear(shaver->transform()->localPosition(), {0, 0, 0});
}

}  // namespace
