// The gameplay scene as built by its builders, loaded headless with every engine system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/io/AtomicFile.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/Scripts/Interaction/TapSystem.h"
#include "game/Scripts/Managers/ActivityManger.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/barbershop/HairCutter.h"
#include "game/barbershop/ShopDoor.h"
#include "game/player/FirstPersonController.h"
#include "game/townjobs/FireHydrant.h"
#include "kits/highlight/HighlightEffect.h"
#include "kits/touch/TouchInput.h"
#include "kits/minimap/MinimapRoute.h"
#include "kits/vcam/VirtualCamera.h"
#include "scenes/SceneRegistry.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "kits/services/LocalConsentService.h"
#include "kits/services/Services.h"
#include "tests/support/Contrast.h"
#include "tests/support/GameTest.h"

namespace {

using Vesk::Data;
using Vesk::GameManager;

// Loads the real gameplay scene into the test world and gives the tests short ways to its parts. A
// test calls Load first, after saving any data the scene should start from: Game and Hud follow
// the static manager reference without a null check. Find returns null for a path that does not
// exist.
class GamePlaySceneTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterScenes(*world);
  }
  void TearDown() override {
    // The services are reached through static calls, so they are reset here for the next test,
    // before the base class tears down.
    kit::Services::Reset();
    GameTest::TearDown();
  }
  /// Loads "GamePlay" as a returning player (no first-run task panel, consent given) unless asked otherwise.
  void Load(bool firstRun = false) {
    // This has to be stored before the scene loads, or the scene would start as a first run.
    if (!firstRun) {
      Data::SaveData("TutorailOnce", 5);
      eng::AtomicFile::Write(dataDir.path() / kit::LocalConsentService::kFileName, R"({"answer": "accepted"})");
    }
    // A failed ASSERT in here ends Load but not the test that called it.
    ASSERT_TRUE(world->LoadScene(Data::SceneGamePlay));
    world->RunFrames(1);
    ASSERT_NE(GameManager::instance.Get(), nullptr);
  }
  /// An object by its path of names from a root of any loaded scene, active or not.
  eng::SceneObject* Find(const std::string& path) const {
    // Splits at the first slash: "HUD/CoinBar/CoinText" looks for roots named "HUD" and hands
    // "CoinBar/CoinText" to Transform::Find. A root of the right name without that child does not
    // end the search, as another scene may have a root of the same name.
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    // Scene id 0 is listed by hand beside the loaded scenes; "AudioManager/Music" is found through
    // it.
    std::vector<int> scenes{0};  // objects kept across loads
    for (const eng::Scene* scene : world->LoadedScenes()) scenes.push_back(scene->id);
    for (int id : scenes) {
      for (eng::SceneObject* o : world->RootObjects(id)) {
        if (o->name != root) continue;
        if (slash == std::string::npos) return o;
        if (eng::Transform* t = o->transform()->Find(path.substr(slash + 1))) return t->gameObject();
      }
    }
    return nullptr;
  }
  static GameManager& Game() { return *GameManager::instance.Get(); }
  static Vesk::UiManager& Hud() { return *Game().UI.Get(); }
  eng::InputSystem& Input() { return *world->GetSystem<eng::InputSystem>(); }
};

// What e2e scripts, the shop's furniture and the later Parts find by name.
TEST_F(GamePlaySceneTest, LoadsWithEveryNamedObjectThePartsNeed) {
  Load();
  const char* paths[] = {
      "GameManager", "ActivityManger", "SoundEffects", "HighlightEffect", "MinimapRoute", "Sun", "AudioManager/Music",
      "Environment/Town/Ground", "Environment/Town/StreetWaypoints", "Environment/Town/TownJobs/FireHydrant",
      "Environment/Town/TownJobs/FireHydrant/HydrantCamera", "Environment/Town/TownJobs/ElectricityBox",
      "Environment/Town/TownJobs/ElectricityBox/ElectricityBoxCamera",
      "Environment/Town/TownJobs/ElectricityBox/ToolCase", "Environment/Town/TownJobs/GasPipeline",
      "Environment/Town/TownJobs/GasPipeline/PipeSlot0", "Environment/Town/TownJobs/LoosePipe2",
      "Environment/Town/TownJobs/GarbageSpawner", "Environment/Town/TownJobs/GarbagePoints/GarbagePoint0",
      "Environment/Town/TownJobs/TrashBin", "HUD/Markers/OffscreenIndicator",
      "Environment/PlayerSpawnPoint", "Environment/Customers",
      "Environment/CustomerSpawnPoints/CustomerSpawnPoint0", "Environment/CustomerSpawnPoints/CustomerSpawnPoint1",
      "Environment/CustomerSpawnPoints/CustomerSpawnPoint2",
      "Environment/BarberShop/ShopDoor", "Environment/BarberShop/BarberArea", "Environment/BarberShop/ComputerDesk",
      "Environment/BarberShop/FurnitureDropPoint", "Environment/BarberShop/ChairHolder",
      "Environment/BarberShop/ChairPoints/ChairPoint0", "Environment/BarberShop/ChairPoints/ChairPoint1",
      "Environment/BarberShop/ChairPoints/ChairPoint2", "Environment/BarberShop/DressingTableHolder",
      "Environment/BarberShop/DressingTablePoints/DressingTablePoint0",
      "Environment/BarberShop/DressingTablePoints/DressingTablePoint1", "Environment/BarberShop/CouchHolder",
      "Environment/BarberShop/CouchPoints/CouchPoint0", "Environment/BarberShop/CouchPoints/CouchPoint1",
      "Environment/BarberShop/ShopExtensionOpen", "Environment/BarberShop/ShopExtensionClosed",
      "Environment/BarberShop/WallpaperBack", "Environment/BarberShop/WallpaperWest",
      "Player/CameraTarget", "Player/FurniturePickedPoint", "Player/BinPlace", "PlayerFollowCamera",
      "MainCamera/PickedPoint", "MainCamera/InventrySet/EmptyHand", "MainCamera/InventrySet/Comb",
      "MainCamera/InventrySet/Scissors", "MainCamera/InventrySet/Hammer", "MainCamera/InventrySet/Wrench",
      "MainCamera/InventrySet/ShaverSet",
      "HUD/CoinBar/CoinText", "HUD/CoinBar/AddCoinButton", "HUD/ShopToggle", "HUD/PhoneAlert", "HUD/PhoneRing",
      "HUD/PauseButton", "HUD/MiniMap/Map", "HUD/CrossHair", "HUD/ActionButton", "HUD/TrashBinButton",
      "HUD/InstantPanel/InstantText", "HUD/InventryBar/InventryButton0", "HUD/InventryBar/InventryButton4",
      "HUD/HairTypeBar/HairTypeButton0", "HUD/HairTypeBar/HairTypeButton2", "HUD/HairTypeBar/CuttingToggle",
      "HUD/ZoomSlider", "HUD/TapPanel/TapInstruction", "HUD/TapPanel/TapSlider/Fill",
      "HUD/MiniGamesPanel/TaskToggle0", "HUD/MiniGamesPanel/TaskToggle2", "HUD/MiniGamesPanel/BackButton",
      "HUD/WatchVideoPanel/WatchVideoButton", "HUD/WatchVideoPanel/CloseButton", "HUD/PhonePanel/InstructionText",
      "HUD/PhonePanel/DoneButton", "HUD/SellingGarbagePanel/MiddleText", "HUD/SellingGarbagePanel/SellButton",
      "HUD/PausePanel/ResumeButton", "HUD/PausePanel/HomeButton", "HUD/PausePanel/ReplayButton",
      "HUD/CompletePanel",
      "TouchControls/LookPad", "TouchControls/Joystick/Knob", "TouchControls/JumpButton",
      "TouchControls/SprintButton", "TouchControls/ToolButton",
  };
  // EXPECT rather than ASSERT, so one run names every path that is gone.
  for (const char* path : paths) EXPECT_NE(Find(path), nullptr) << path;
  EXPECT_EQ(Find("Player")->tag, "Player");
  EXPECT_EQ(Find("MainCamera")->tag, "MainCamera");
  EXPECT_EQ(Find("Environment/BarberShop/ShopDoor")->layer, scenes::layers::kInteractable);
  // The name used by scripts and the layer number used by the builders have to agree, or masks and
  // lookups by name would mean different layers.
  EXPECT_EQ(eng::Layers::NameToLayer(Data::hair), scenes::layers::kHair);
  // The pairs that matter for cutting: the player passes through hair, while the clipper meets
  // hair but passes through the default layer.
  EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(scenes::layers::kPlayer, scenes::layers::kHair));
  EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(scenes::layers::kClipper, scenes::layers::kHair));
  EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(scenes::layers::kClipper, eng::Layers::kDefault));
}

TEST_F(GamePlaySceneTest, ManagersHoldEverySceneReferenceTheirStepsUse) {
  Load();
  GameManager& game = Game();
  Vesk::UiManager& ui = Hud();
  // Each reference is paired with its name so that a failure says which one is unset. The two
  // skinLayer entries are bit masks, not layer numbers: layer 8, for example, would be the mask
  // 256.
  const std::pair<const char*, bool> refs[] = {
      {"GM.player", game.player.IsValid()}, {"GM.virtualCamera", game.virtualCamera.IsValid()},
      {"GM.minimapRoutes", game.minimapRoutes.IsValid()}, {"GM.inventrySet", game.inventrySet.IsValid()},
      {"GM.shaverSet", game.shaverSet.IsValid()}, {"GM.highlightEffect", game.highlightEffect.IsValid()},
      {"GM.UI", game.UI.IsValid()}, {"GM.skinLayer", game.skinLayer == 1u << scenes::layers::kHair},
      {"UI.GM", ui.GM == GameManager::instance}, {"UI.miniGamesPanel", ui.miniGamesPanel.IsValid()},
      {"UI.backMiniPanelBTN", ui.backMiniPanelBTN.IsValid()}, {"UI.watchVideoPanel", ui.watchVideoPanel.IsValid()},
      {"UI.tapSystem", ui.tapSystem.IsValid()}, {"UI.pausePanel", ui.pausePanel.IsValid()},
      {"UI.completePanel", ui.completePanel.IsValid()}, {"UI.miniMap", ui.miniMap.IsValid()},
      {"UI.coinBar", ui.coinBar.IsValid()}, {"UI.coinText", ui.coinText.IsValid()}, {"UI.addCoin", ui.addCoin.IsValid()},
      {"UI.upgradeCoins", ui.upgradeCoins != nullptr}, {"UI.contollerCnvs", ui.contollerCnvs.IsValid()},
      {"UI.crossHair", ui.crossHair.IsValid()}, {"UI.actionButton", ui.actionButton.IsValid()},
      {"UI.shopToggleBTN", ui.shopToggleBTN.IsValid()}, {"UI.trashBinBTN", ui.trashBinBTN.IsValid()},
      {"UI.instantPanel", ui.instantPanel.IsValid()}, {"UI.insTxt", ui.insTxt.IsValid()},
      {"UI.inventryBar", ui.inventryBar.IsValid()}, {"UI.hairTypeBar", ui.hairTypeBar.IsValid()},
      {"UI.zoomSlider", ui.zoomSlider.IsValid()}, {"UI.toolBTN", ui.toolBTN.IsValid()},
      {"UI.selllingGarbage", ui.selllingGarbage.IsValid()}, {"UI.middleText", ui.middleText.IsValid()},
      {"UI.sellBTN", ui.sellBTN.IsValid()}, {"UI.phoneAlert", ui.phoneAlert.IsValid()},
      {"UI.phoneRing", ui.phoneRing.IsValid()}, {"UI.phonePanel", ui.phonePanel.IsValid()},
      {"UI.Instruction", ui.Instruction.IsValid()}, {"UI.doneBTN", ui.doneBTN.IsValid()},
      {"UI.skinLayer", ui.skinLayer == 1u << scenes::layers::kHair},
  };
  for (const auto& [name, ok] : refs) EXPECT_TRUE(ok) << name;
  ASSERT_EQ(ui.minitaskToggleBTNs.size(), 3u);
  // One button for each tool, as the buttons select tools by index.
  ASSERT_EQ(ui.inventrysBTN.size(), game.tools.size());
  ASSERT_EQ(ui.hairTypeBTN.size(), 3u);
  // The children are told apart by position: the slider comes first and the image second, so a
  // builder must not reorder them.
  for (const auto& button : ui.hairTypeBTN) {
    eng::Transform* t = button->transform();
    ASSERT_EQ(t->childCount(), 3);
    EXPECT_NE(t->GetChild(0)->gameObject()->GetComponent<eng::Slider>(), nullptr);
    EXPECT_NE(t->GetChild(1)->gameObject()->GetComponent<eng::Image>(), nullptr);
  }

  // The tools in inventory order, each with its model and animator; the HUD selected the empty hand.
  const Vesk::ToolsType types[] = {Vesk::ToolsType::None, Vesk::ToolsType::Comb, Vesk::ToolsType::Scissors,
                                   Vesk::ToolsType::Hammer, Vesk::ToolsType::Wrench};
  // Must hold before the loop, which reads types by the index of a tool.
  ASSERT_EQ(game.tools.size(), std::size(types));
  for (size_t i = 0; i < game.tools.size(); ++i) {
    EXPECT_EQ(game.tools[i].toolsType, types[i]);
    EXPECT_TRUE(game.tools[i].toolAnim.IsValid());
    // Only the empty hand at index 0 is shown; two models active at once would mean the selection
    // did not hide the earlier tool.
    EXPECT_EQ(game.tools[i].toolObject->activeSelf(), i == 0);
    EXPECT_EQ(game.tools[i].toolAnim->controller()->ParameterIndex(Data::Anim_UseTool), 0);
  }
  Vesk::PlayerManager& player = *game.player.Get();
  EXPECT_TRUE(player.usingRaycast);
  EXPECT_TRUE(player.rayCam == player.playerCamera);
  EXPECT_TRUE(player.pickedPoint && player.furniturePickedPoint && player.binPlace);
  EXPECT_EQ(player.currentTool.toolsType, Vesk::ToolsType::None);

  TapSystem& tap = *ui.tapSystem.Get();
  // Joined into one check, so a failure tells that a reference is missing but not which.
  EXPECT_TRUE(tap.UI && tap.tapPanel && tap.tapInstruction && tap.tapSlider);
  ActivityManger& bootstrap = *ActivityManger::instance.Get();
  EXPECT_TRUE(bootstrap.environment && bootstrap.spawnPoint && bootstrap.openShopPart && bootstrap.closeShopPart &&
              bootstrap.shopDoor && bootstrap.hydrent);
  EXPECT_EQ(bootstrap.walls.size(), 11u);  // 2 m panels: six on the back wall, five on the west wall
  EXPECT_EQ(bootstrap.wallpapers.size(), 4u);
}

TEST_F(GamePlaySceneTest, CustomersCanWalkFromEverySpawnPointToEverySeatAndTheMinimapRoutesOverTheStreets) {
  Load();
  auto* nav = world->GetSystem<eng::NavMeshSystem>();
  // Without a mesh every path check below would fail and hide the real cause.
  ASSERT_TRUE(nav->HasMesh());
  const char* seats[] = {"ChairPoints/ChairPoint0", "ChairPoints/ChairPoint2", "CouchPoints/CouchPoint0",
                         "CouchPoints/CouchPoint1", "DressingTablePoints/DressingTablePoint1"};
  // Three spawn points against the five listed seats make 15 path checks, each named in its
  // message.
  for (int i = 0; i < 3; ++i) {
    const std::string spawn = "Environment/CustomerSpawnPoints/CustomerSpawnPoint" + std::to_string(i);
    for (const char* seat : seats) {
      EXPECT_TRUE(nav->PathExists(Find(spawn)->transform()->position(),
                                  Find(std::string("Environment/BarberShop/") + seat)->transform()->position()))
          << spawn << " to " << seat;
    }
  }

  Game().HandleMinimapRoute(Find("Environment/Town/Block8")->transform());  // the far corner of the town
  world->RunFrames(1);
  EXPECT_TRUE(Game().minimapRoutes->IsShown());
  // A straight line needs only two nodes; five or more show that the route bends on its way across
  // the town.
  EXPECT_GE(Game().minimapRoutes->RouteNodes().size(), 5u);
  EXPECT_FALSE(Game().minimapRoutes->minimap->Route().empty());
  // An empty target takes the route down again; the frame after it lets the minimap follow.
  Game().HandleMinimapRoute({});
  world->RunFrames(1);
  EXPECT_FALSE(Game().minimapRoutes->IsShown());
}

TEST_F(GamePlaySceneTest, ANewGameHasTheStoresToolsLocked) {
  Load();
  // The scissors are at index 2 of the tools, but their price is stored under "Tools1". A price
  // other than 0 keeps them locked, so selecting them must not show the model.
  Hud().InventryFunc(2);
  EXPECT_FALSE(Game().tools[2].toolObject->activeSelf());
  EXPECT_EQ(Data::LoadData("Tools1"), 400) << "the scissors' price, seeded when the scene loads";
}

TEST_F(GamePlaySceneTest, ToolStrokeLandsAndPlaysTheSelectedToolsClip) {
  // The scissors are bought: the store seeded its prices in an earlier run.
  Data::SaveData("OncePriceSave", 2);
  // A stored price of 0 reads as bought. "OncePriceSave" above has to be set too, or loading the
  // scene would seed the prices and put 400 back here.
  Data::SaveData("Tools1", 0);
  Load();
  Hud().InventryFunc(2);
  const Vesk::Tools& scissors = Game().tools[2];
  // Checks the whole chain of parents, since a model under a hidden parent would be active itself
  // but not seen.
  ASSERT_TRUE(scissors.toolObject->activeInHierarchy());
  bool landed = false;
  // A point half a unit in front of the tool stands in for a piece of hair.
  const eng::Vec3 hair = scissors.toolObject->transform()->position() + eng::Vec3(0, 0, 0.5f);
  // The callback writes to a local by reference, which is fine as long as the stroke ends within
  // this test.
  Game().player->CuttingAnim(hair, [&landed] { landed = true; });
  // The two waits bracket the moment of contact: nothing at 0.3 s, landed by 0.4 s. A change to
  // the stroke's timing has to stay in that window or move both numbers.
  world->RunSeconds(0.3f);
  EXPECT_FALSE(landed);
  world->RunSeconds(0.1f);
  EXPECT_TRUE(landed);
  EXPECT_TRUE(scissors.toolAnim->IsInState("Stroke"));
  // By now 1.6 s have passed since the stroke began, so the clip has ended and the model must be
  // back at its place in the hand, with no offset left over.
  world->RunSeconds(1.2f);
  EXPECT_TRUE(scissors.toolAnim->IsInState("Idle"));
  EXPECT_EQ(scissors.toolObject->transform()->localPosition(), eng::Vec3(0, 0, 0));
}

TEST_F(GamePlaySceneTest, ControllerComesOnTopAndTheHudHidesItForTheFirstRunTaskPanel) {
  Load(/*firstRun=*/true);
  // The controls live in a scene of their own, loaded on top; the gameplay scene must stay the
  // active one.
  ASSERT_NE(world->FindScene(Data::SceneController), nullptr);
  EXPECT_EQ(world->ActiveScene()->name, Data::SceneGamePlay);
  Vesk::UiManager& ui = Hud();
  EXPECT_EQ(ui.contollerCnvs.Get(), Find("TouchControls"));
  ASSERT_EQ(ui.movementkeys.size(), 3u);
  EXPECT_EQ(ui.toolBTN.Get(), Find("TouchControls/ToolButton"));
  EXPECT_FALSE(ui.toolBTN->activeSelf());

  // The first run's fly-in ends in the tutorial, which holds the game (and the task panel) until its button.
  world->RunSeconds(3.1f);
  EXPECT_TRUE(Find("TutorialCanvas/TutorialPanel")->activeSelf());
  // The tutorial comes first: the task panel may only open after its button has been pressed.
  EXPECT_FALSE(ui.miniGamesPanel->activeSelf());
  world->GetSystem<eng::UiSystem>()->PressWidget("TutorialDoneButton");
  world->RunSeconds(0.3f);
  EXPECT_TRUE(ui.miniGamesPanel->activeSelf());
  // Panel and touch controls take turns: opening the one hides the other, and the back button
  // swaps them again below.
  EXPECT_FALSE(ui.contollerCnvs->activeSelf());
  world->GetSystem<eng::UiSystem>()->PressWidget("BackButton");
  world->RunFrames(2);
  EXPECT_FALSE(ui.miniGamesPanel->activeSelf());
  EXPECT_TRUE(ui.contollerCnvs->activeSelf());
  // The hydrant logs this line when it is set up; exactly one shows that opening and closing
  // panels did not set it up again.
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Info, "FireHydrant::Init"), 1);
}

TEST_F(GamePlaySceneTest, SceneBoundWidgetsReachTheirHudOperations) {
  Load();
  auto* widgets = world->GetSystem<eng::UiSystem>();
  Vesk::UiManager& ui = Hud();
  // Widgets are pressed by name through the UI system, so these checks cover the binding from each
  // widget to its operation and not only the operation.
  widgets->PressWidget("ShopToggle");
  EXPECT_TRUE(Game().shopOpen);
  Find("HUD/HairTypeBar/CuttingToggle")->GetComponent<eng::Toggle>()->SetIsOn(false);
  EXPECT_FALSE(Game().isCutting);

  widgets->PressWidget("AddCoinButton");
  EXPECT_TRUE(ui.watchVideoPanel->activeSelf());
  widgets->PressWidget("CloseButton");
  EXPECT_FALSE(ui.watchVideoPanel->activeSelf());

  widgets->PressWidget("PauseButton");
  // Pausing works by stopping game time, so whatever closes the panel has to set the scale back to
  // 1.
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  EXPECT_TRUE(ui.pausePanel->activeSelf());
  widgets->PressWidget("ResumeButton");
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_FALSE(ui.pausePanel->activeSelf());

  // Replay loads the scene again: a new game manager, with "Controller" on top once more.
  const eng::Ref<GameManager> before = GameManager::instance;
  // Replay is pressed while paused, so the time scale is 0 at that moment; the check for 1 below
  // shows that replay starts time again.
  widgets->PressWidget("PauseButton");
  widgets->PressWidget("ReplayButton");
  world->RunFrames(1);
  // The reference taken before the reload must notice that its object is gone, while the static
  // instance already points to the new manager.
  EXPECT_FALSE(before.IsValid());
  ASSERT_NE(GameManager::instance.Get(), nullptr);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_NE(world->FindScene(Data::SceneController), nullptr);
  // The new HUD has to be tied to the touch controls of the newly loaded scene, not to those that
  // went with the old one.
  EXPECT_EQ(Hud().contollerCnvs.Get(), Find("TouchControls"));
}

TEST_F(GamePlaySceneTest, TheShopExtensionShowsAsStoredFromTheFirstFrame) {
  // The stored price decides what is shown: 0 opens the extension, and any other price keeps it
  // closed.
  const struct {
    const char* what;
    int price;  // the stored price key of the extension; 0 reads as bought; -1: none stored yet
    bool open;
  } cases[] = {{"a new game: the catalogue's price is stored first", -1, false},
               {"bought", 0, true},
               {"for sale", 5000, false}};
  // The cases share one data folder, so the order counts: the new game must come first, because
  // the later cases leave prices behind that would no longer make it new.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Nothing is written for -1, so the load itself has to store the price before the extension is
    // shown.
    if (c.price >= 0) {
      Data::SaveData("OncePriceSave", 2);
      Data::SaveData("StoreExpansion0", c.price);
    }
    Load();
    // Checked twice: right after the load's single frame, where a wrong state would flash up, and
    // again after the bootstrap has applied the stored state at 1 s.
    for (int check = 0; check < 2; ++check) {
      EXPECT_EQ(Find("Environment/BarberShop/ShopExtensionOpen")->activeSelf(), c.open);
      // Exactly one of the two parts is active, so the shop shows neither a gap nor both walls at
      // once.
      EXPECT_EQ(Find("Environment/BarberShop/ShopExtensionClosed")->activeSelf(), !c.open);
      world->RunSeconds(1.1f);  // the bootstrap shows the stored state again at 1 s
    }
  }
}

TEST_F(GamePlaySceneTest, APressUnderAFullScreenPanelReachesNothingBehindIt) {
  Load();
  Vesk::UiManager& ui = Hud();
  int actions = 0;
  ui.actionButton->onClick.AddListener([&actions] { ++actions; });
  // Shown by hand, so that the button can be pressed without an object in front of the player.
  ui.actionButton->gameObject()->SetActive(true);
  auto centre = [this](const char* path) { return eng::UiRect::ScreenRectOf(*Find(path)).center(); };
  // Taken before a panel opens, so each press below goes to the same point whether or not
  // something covers it.
  const eng::Vec2 action = centre("HUD/ActionButton"), toggle = centre("HUD/ShopToggle"),
                  stick = centre("TouchControls/Joystick");
  // A press and a drag upwards; what the stick gives while it is held.
  auto press = [this](eng::Vec2 at) {
    // Down, move and up each get a frame of their own, so the interface sees three events in turn
    // and not one merged state.
    Input().TouchDown(1, at);
    world->RunFrames(1);
    Input().TouchMove(1, at + eng::Vec2(0, 40));
    world->RunFrames(1);
    // Read while the finger is still down, because letting go returns the stick to its centre.
    const float vertical = kit::TouchInput::GetAxis(Data::Input_Vertical);
    Input().TouchUp(1);
    world->RunFrames(1);
    return vertical;
  };
  auto* widgets = world->GetSystem<eng::UiSystem>();
  const struct {
    const char* name;
    std::function<void()> open;
    eng::SceneObject* panel;
  } panels[] = {{"pause", [&] { widgets->PressWidget("PauseButton"); }, ui.pausePanel.Get()},
                {"task panel", [&] { ui.Show_MiniTaskStatus(true); }, ui.miniGamesPanel.Get()}};
  for (const auto& p : panels) {
    SCOPED_TRACE(p.name);
    p.open();
    ASSERT_TRUE(p.panel->activeSelf());
    // Without this the stick would be hidden, and its zero below would say nothing about the panel
    // taking the touch.
    ui.contollerCnvs->SetActive(true);  // the touch controls under the panel, as while paused
    press(action);
    press(toggle);
    // The same drag gives more than 0.3 once the panel is gone, so a zero here means the touch
    // never reached the stick.
    EXPECT_EQ(press(stick), 0);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(Game().shopOpen);
    EXPECT_FALSE(Game().player->beingBarber);
    // Hidden directly and not through its own button, so the time scale the pause set to 0 has to
    // be put back by hand on the next line.
    p.panel->SetActive(false);
    eng::Time::SetTimeScale(1);
  }
  // The counter-check: the same point now reaches the button. Without it, wrong coordinates would
  // let all the checks above pass.
  press(action);
  EXPECT_EQ(actions, 1) << "with the panel gone the button works again";
  EXPECT_GT(press(stick), 0.3f);
}

TEST_F(GamePlaySceneTest, InsideTheBarberAreaTheViewIsShortAndTheStreetDoorOpensTheTaskPanel) {
  Load();
  world->RunSeconds(1.1f);  // the door and the area find the game manager
  // Just inside the entrance, facing the room; then backwards out to the sidewalk.
  auto* inside = world->CreateObject("Inside");
  inside->transform()->SetPosition({scenes::kPlayerSpawn.x, 0.2f, -10.5f});
  // Places the player by the game's own spawn function, which takes position and facing from the
  // helper object.
  GameManager::SpawnFunc(Find("Player"), inside->transform());
  world->RunFrames(3);
  // The flag is true inside the shop, where the shorter minFar applies, and false outside with
  // maxFar; it is easy to read the other way round.
  EXPECT_TRUE(Game().camFar);
  EXPECT_EQ(Game().virtualCamera->lens.farClipPlane, Game().minFar);
  // Walking backwards takes the player from z = -10.5 to beyond -12.5, over two units in a second,
  // so it leaves through the entrance while still facing the room.
  Input().SetKey(eng::KeyCode::S, true);
  world->RunSeconds(1);
  Input().SetKey(eng::KeyCode::S, false);
  // Gives the area a moment to notice that the player has left before the view is checked.
  world->RunFrames(2);
  EXPECT_LT(Find("Player")->transform()->position().z, -12.5f);
  EXPECT_FALSE(Game().camFar);
  EXPECT_EQ(Game().virtualCamera->lens.farClipPlane, Game().maxFar);

  // Calls the door's task directly, so this part depends neither on the look ray nor on the action
  // button.
  Find("Environment/BarberShop/ShopDoor")->GetComponent<ShopDoor>()->DoTask();
  EXPECT_TRUE(Hud().miniGamesPanel->activeSelf());
  EXPECT_NE(Find("MainCamera/InventrySet/ShaverSet")->GetComponent<HairCutter>(), nullptr);
}

TEST_F(GamePlaySceneTest, PlayerLandsOnTheSidewalkAndWalksWithKeysAndTheJoystick) {
  Load();
  auto* body = Find("Player");
  // Time for the player to drop onto the ground and come to rest, as the later distances are
  // measured from a standing start.
  world->RunSeconds(2);
  // The tight limit on x shows that the player did not slide while landing; the height gets more
  // room.
  EXPECT_NEAR(body->transform()->position().x, scenes::kPlayerSpawn.x, 0.01f);
  EXPECT_NEAR(body->transform()->position().y, scenes::kPlayerSpawn.y, 0.1f);
  EXPECT_TRUE(body->GetComponent<eng::CharacterController>()->isGrounded());
  // The script keeps a ground check of its own beside the controller's, and both have to agree.
  EXPECT_TRUE(body->GetComponent<FirstPersonController>()->Grounded);

  // "Vertical" from the keyboard: about 4 units a second once up to speed.
  const float z0 = body->transform()->position().z;
  Input().SetKey(eng::KeyCode::W, true);
  world->RunSeconds(1);
  Input().SetKey(eng::KeyCode::W, false);
  // Lets the player coast to a stop, so that z1 is a resting position and the stick's distance is
  // not helped by leftover speed.
  world->RunSeconds(0.5f);
  const float z1 = body->transform()->position().z;
  // The limits sit one unit either side of the expected 4, which leaves room for speeding up and
  // for the coasting.
  EXPECT_GT(z1 - z0, 3);
  EXPECT_LT(z1 - z0, 5);

  // The on-screen stick pushed up moves the body forward the same way.
  const eng::Vec2 stick = eng::UiRect::ScreenRectOf(*Find("TouchControls/Joystick")).center();
  Input().TouchDown(1, stick);
  world->RunFrames(1);
  // Screen y grows upwards here, so adding 120 pushes the stick up, which must mean forward.
  Input().TouchMove(1, stick + eng::Vec2(0, 120));
  world->RunSeconds(1);
  Input().TouchUp(1);
  world->RunFrames(1);
  EXPECT_GT(body->transform()->position().z - z1, 3);
}

TEST_F(GamePlaySceneTest, APlayerRunningAtTheTownsEdgeForAMinuteStaysInTown) {
  Load();
  auto* body = Find("Player");
  // Along the outer streets into each wall, and into a corner; a quarter of a minute each.
  const struct {
    // Each run is a start point and a heading in degrees. The last one heads diagonally from (55,
    // 55), so it pushes against two walls at once and would show a gap in the corner.
    eng::Vec3 from;
    float yaw;
  } runs[] = {{{0, 0.2f, -60}, 90}, {{0, 0.2f, 60}, -90}, {{-60, 0.2f, 0}, 0}, {{55, 0.2f, 55}, 45}};
  auto* start = world->CreateObject("RunStart");
  // Held across all four runs, so each wall is met at sprinting speed.
  Input().SetKey(eng::KeyCode::LeftShift, true);
  for (const auto& run : runs) {
    start->transform()->SetPosition(run.from);
    start->transform()->SetEulerAngles({0, run.yaw, 0});
    GameManager::SpawnFunc(body, start->transform());
    Input().SetKey(eng::KeyCode::W, true);
    world->RunSeconds(15);
    Input().SetKey(eng::KeyCode::W, false);
    world->RunSeconds(0.5f);
    const eng::Vec3 at = body->transform()->position();
    SCOPED_TRACE("from " + std::to_string(run.from.x) + ", " + std::to_string(run.from.z));
    // The town is a square around the origin, so the larger of the two distances counts: a player
    // at (30, -60) is 60 out.
    EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), scenes::kTownEdge);
    // Guards against a run that never got going, which would pass the limit above without testing
    // a wall.
    EXPECT_GT(std::max(std::abs(at.x), std::abs(at.z)), scenes::kTownEdge - 2) << "ran up to the edge";
    // Catches both a fall through the ground and a climb up the wall.
    EXPECT_NEAR(at.y, 0.0f, 0.3f) << "still on the ground";
  }
  Input().SetKey(eng::KeyCode::LeftShift, false);
}

TEST_F(GamePlaySceneTest, MusicPlayerIsMadeOncePerProcessAndPlaysTheGameplayLoop) {
  Load();
  auto* audio = Vesk::AudioManager::instance.Get();
  ASSERT_NE(audio, nullptr);
  // Id 0 is the place for objects kept across loads, so the reload below must not destroy the
  // player of the music.
  EXPECT_EQ(audio->gameObject()->SceneId(), 0);
  EXPECT_TRUE(audio->bgMusic->isPlaying());
  EXPECT_EQ(audio->bgMusic->clip(), audio->gamePlay);

  ASSERT_TRUE(world->LoadScene(Data::SceneGamePlay));
  world->RunFrames(1);
  EXPECT_EQ(world->FindComponents<Vesk::AudioManager>().size(), 1u);
  // The same object, not an equal new one: a replacement would start the loop from its beginning
  // at each load.
  EXPECT_EQ(Vesk::AudioManager::instance.Get(), audio);
  EXPECT_TRUE(audio->bgMusic->isPlaying());
  EXPECT_NE(world->FindScene(Data::SceneController), nullptr);
}

}  // namespace

#include "game/StoreSystem/E_Commerce.h"
#include "game/barbershop/Furniture.h"

namespace {

TEST_F(GamePlaySceneTest, ACarriedPieceStaysClearOfTheCrosshairAndTheSlotUnderItShowsItsGhost) {
  Load();
  // A chair and a couch delivered by the store, as bought.
  E_Commerce& store = *world->FindObject("ComputerStore")->GetComponent<E_Commerce>();
  // Indices into the store's furniture list: 0 is the chair and 4 the couch that the names below
  // look up, so reordering the catalogue breaks this test.
  for (size_t design : {0u, 4u}) {
    store.InstantiateFunc(store.items[size_t(ItemTypes::Furniture)].subItems[design].subItemObject);
  }
  world->RunSeconds(1.1f);  // the pieces and slots find the game manager
  Vesk::PlayerManager& player = *Game().player;
  eng::SceneObject* cameraTarget = Find("Player/CameraTarget");
  for (const char* piece : {"ChairClassic(Clone)", "CouchTwoSeat(Clone)"}) {
    SCOPED_TRACE(piece);
    // The piece's task is what pressing the action button on it would run; it picks the piece up.
    world->FindObject(piece)->GetComponent<Furniture>()->DoTask();
    world->RunSeconds(1.2f);  // into the hands
    ASSERT_TRUE(player.pickedObject);
    // Level, and looking down at the floor in front as far as a player would.
    for (float pitch : {0.0f, 20.0f, 40.0f, 60.0f}) {
      // A positive pitch turns the view down. The extra frames let the camera and the carried
      // piece follow before anything is measured.
      cameraTarget->transform()->SetLocalEulerAngles({pitch, 0, 0});
      world->RunFrames(2);
      const eng::Camera& camera = *eng::Camera::main();
      const eng::Vec2 centre = eng::Vec2(float(eng::Screen::width()), float(eng::Screen::height())) * 0.5f;
      for (auto* r : player.furniturePickedPoint->gameObject()->GetComponentsInChildren<eng::MeshRenderer>()) {
        const eng::Bounds b = r->bounds();
        // Starts inside out, so the first corner replaces both limits.
        eng::Vec2 lo(1e9f), hi(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
          // The three bits of corner choose min or max on each axis: corner 5 is binary 101 and
          // takes max x, min y and max z.
          const eng::Vec3 p{corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                            corner & 4 ? b.max().z : b.min().z};
          const eng::Vec3 s = camera.WorldToScreenPoint(p);
          lo = glm::min(lo, eng::Vec2(s));
          hi = glm::max(hi, eng::Vec2(s));
        }
        // Compares against the screen rectangle around the projected box, which is at least as
        // large as the piece itself, so the check errs on the strict side. A rectangle whose edge
        // just touches the centre still passes.
        EXPECT_FALSE(lo.x < centre.x && centre.x < hi.x && lo.y < centre.y && centre.y < hi.y)
            << r->gameObject()->name << " covers the crosshair at pitch " << pitch;
      }
    }
    cameraTarget->transform()->SetLocalEulerAngles({0, 0, 0});
    // The slot of its kind, under the crosshair, shows its ghost before anything is dropped.
    const std::string slot = std::string(piece).starts_with("Chair") ? "ChairSlot(Clone)" : "CouchSlot(Clone)";
    auto* target = world->FindObject(slot)->GetComponent<Furniture>();
    // Tells the slot directly that the look ray is on it, as it would be with the slot under the
    // crosshair.
    target->Hit_Activity(true);
    EXPECT_TRUE(target->body->activeSelf());
    target->Hit_Activity(false);
    // Empties the hands without placing the piece: both flags are reset and the model is
    // destroyed, or the couch could not be picked up after the chair. The frame at the end lets
    // the destruction take effect.
    player.pickedObject = false;
    player.objectFurnitureType = FurnitureType::none;
    eng::Destroy(player.furniturePickedPoint->GetChild(0)->gameObject());
    world->RunFrames(1);
  }
}

using test::Contrast;
// Ordinary alpha blending over an opaque colour: white with alpha 0.25 over black gives 0.25 in
// each channel. The result is opaque, so it can serve as the lower layer of the next call.
eng::Color Over(eng::Color top, eng::Color below) {
  auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

TEST_F(GamePlaySceneTest, TouchControlsKeepTheirContrastOnAnyBackground) {
  Load();
  // Light, middle and dark, since a colour that stands out at one end of the range can vanish at
  // the other.
  const eng::Color backgrounds[] = {eng::Colors::White, {0.95f, 0.92f, 0.8f}, {0.5f, 0.5f, 0.5f}, eng::Colors::Black};
  for (const char* control : {"Joystick", "JumpButton", "SprintButton", "ToolButton"}) {
    SCOPED_TRACE(control);
    eng::SceneObject* o = Find(std::string("TouchControls/") + control);
    const eng::Color rim = o->GetComponent<eng::Image>()->color;
    const eng::SceneObject* faceObject = Find(std::string("TouchControls/") + control + "/Face");
    ASSERT_NE(faceObject, nullptr) << "a face inside the rim";
    const eng::Color face = faceObject->GetComponent<eng::Image>()->color;
    const auto* label = Find(std::string("TouchControls/") + control + "/Face/Label");
    for (eng::Color bg : backgrounds) {
      // Built up in drawing order, as the layers are translucent: the rim over the background,
      // then the face over that result.
      const eng::Color ring = Over(rim, bg), inside = Over(face, ring);
      // It is enough that either the rim or the face stands out; a light rim may fade on white as
      // long as the face inside is dark.
      EXPECT_GT(std::max(Contrast(ring, bg), Contrast(inside, bg)), 2.0f) << "the control stands out, bg " << bg.r;
      // Not every control needs a label, but one that exists is held to a higher limit than the
      // outline, against the blended face it is read on.
      if (label) {
        EXPECT_GE(Contrast(Over(label->GetComponent<eng::Text>()->color, inside), inside), 4.5f) << bg.r;
      }
    }
  }
}

}  // namespace

namespace {

TEST_F(GamePlaySceneTest, OnceTheFirstRunIsOverTheElectricityBoxCallsFirst) {
  Load();
  // The two waits bracket the call: still silent at 19.8 s, ringing by 20.2 s. A change to the
  // delay has to move both.
  world->RunSeconds(19.8f);
  EXPECT_FALSE(Hud().phoneAlert->gameObject()->activeSelf());
  world->RunSeconds(0.4f);
  ASSERT_TRUE(Hud().phoneAlert->gameObject()->activeSelf());
  // Answers by running the button's listeners directly, so the position of the alert on the screen
  // plays no part.
  Hud().phoneAlert->onClick.Invoke();
  world->RunSeconds(2.6f);
  // The whole text is compared, dots included, which also tells this job's instruction from those
  // of the others.
  EXPECT_EQ(Hud().Instruction->text, "Go and fix the Electricity....");
}

}  // namespace
