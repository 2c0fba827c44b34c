/*
 * Builds a complete HUD scene for tests and hands out raw pointers to its main parts. The
 * constructor registers the scenes, Load() asks the world for "GamePlay", and Build() then creates
 * the objects, wires them to each other and fills in the pointers. Widget() and the small helpers
 * around it hang each UI element under the shared canvas, so the canvas comes first. HudTest
 * performs the whole sequence for tests that need nothing special, including the frame that
 * follows the load.
 */
#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Interaction/TapSystem.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "kits/highlight/HighlightEffect.h"
#include "kits/minimap/MinimapRoute.h"
#include "kits/vcam/VirtualCamera.h"
#include "tests/support/GameTest.h"

namespace test {

/// The "GamePlay" HUD wired as the scene wires it: a game manager with its player,
/// three tools (the empty hand, scissors, comb), the HUD with every widget and
/// three hair-kind buttons, and the tap game. Built inside a scene so that every
/// component starts with its references set; Load() builds it.
class HudRig {
 public:
  /// Registers "GamePlay" and, unless told otherwise, an empty "MainMenu".
  explicit HudRig(eng::World& world, bool withMainMenu = true) : world(world) {
    // The builder captures this rig by address, so the rig must stay alive and in place for as
    // long as "GamePlay" can be loaded.
    world.RegisterScene("GamePlay", [this](eng::World& w, eng::Scene&) { Build(w); });
    if (withMainMenu) world.RegisterScene("MainMenu", [](eng::World&, eng::Scene&) {});
  }
  // Loading again runs Build() again and points the members below at new objects. Copies of these
  // pointers taken earlier must be read afresh from the rig.
  void Load() { world.LoadScene("GamePlay"); }

  // The world is held by reference and must outlive the rig.
  eng::World& world;
  // This pointer and the four after it stay null until Build() has run. They do not own their
  // objects, which the world creates.
  Vesk::GameManager* gm = nullptr;
  Vesk::PlayerManager* player = nullptr;
  Vesk::UiManager* ui = nullptr;
  TapSystem* tap = nullptr;
  eng::Camera* playerCamera = nullptr;

  // Reads the object's own active flag, so a widget under a hidden parent still counts as shown.
  static bool Shown(const eng::Component* widget) { return widget->gameObject()->activeSelf(); }
  // Accepts the references stored in the HUD. A scene object answers for itself, while a component
  // is asked through its object; the compile-time branch is needed because one expression does not
  // fit both. The reference must be set.
  template <class T>
  static bool Shown(const eng::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, eng::SceneObject>) {
      return ref->activeSelf();
    } else {
      return ref->gameObject()->activeSelf();
    }
  }

 private:
  // Creates an object under the canvas and returns the requested component, or the object itself
  // when T is SceneObject. The canvas must already exist.
  template <class T>
  T* Widget(const std::string& name, bool shown = true) {
    eng::SceneObject* o = world.CreateObject(name);
    o->transform()->SetParent(canvas->transform());
    // The active flag is set before the component is added, so a hidden widget's component joins
    // an object that is already inactive.
    o->SetActive(shown);
    if constexpr (std::is_same_v<T, eng::SceneObject>) {
      return o;
    } else {
      return o->AddComponent<T>();
    }
  }
  // Panels start hidden, which lets a test see the HUD open them.
  eng::SceneObject* Panel(const std::string& name) { return Widget<eng::SceneObject>(name, false); }
  eng::SceneObject* Child(eng::Component* parent, const std::string& name) {
    eng::SceneObject* o = world.CreateObject(name);
    o->transform()->SetParent(parent->transform());
    return o;
  }

  eng::Slider* SliderWithFill(const std::string& name, bool shown) {
    auto* slider = Widget<eng::Slider>(name, shown);
    eng::SceneObject* fill = Child(slider, name + "Fill");
    // The slider needs its fill rectangle assigned by hand, since nothing else here links the
    // child to it.
    slider->fillRect = fill->AddComponent<eng::UiRect>();
    fill->AddComponent<eng::Image>();
    return slider;
  }

  // Order matters here: the canvas precedes the widgets, and the manager and player precede the
  // HUD and tap game that refer to them.
  void Build(eng::World& w) {
    canvas = w.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();

    eng::SceneObject* gmObject = w.CreateObject("GameManager");
    gm = gmObject->AddComponent<Vesk::GameManager>();
    eng::SceneObject* playerObject = w.CreateObject("Player");
    player = playerObject->AddComponent<Vesk::PlayerManager>();
    eng::SceneObject* eye = w.CreateObject("PlayerCamera");
    eye->transform()->SetParent(playerObject->transform());
    playerCamera = eye->AddComponent<eng::Camera>();
    player->playerCamera = playerCamera;
    gm->player = player;
    gm->virtualCamera = w.CreateObject("VirtualCamera")->AddComponent<kit::VirtualCamera>();
    gm->minimapRoutes = w.CreateObject("Route")->AddComponent<kit::MinimapRoute>();
    gm->highlightEffect = w.CreateObject("Highlight")->AddComponent<kit::HighlightEffect>();
    gm->inventrySet = w.CreateObject("Inventory");
    gm->shaverSet = w.CreateObject("Shaver");
    const Vesk::ToolsType kinds[] = {Vesk::ToolsType::None, Vesk::ToolsType::Scissors, Vesk::ToolsType::Comb};
    // Position in this list is the tool's number, so tool 0 is the empty hand. The three entries
    // pair with the three tool buttons made further down.
    for (int i = 0; i < 3; ++i) {
      Vesk::Tools tool;
      tool.toolsType = kinds[i];
      tool.toolObject = w.CreateObject("Tool" + std::to_string(i));
      tool.toolObject->transform()->SetParent(gm->inventrySet->transform());
      gm->tools.push_back(tool);
    }

    ui = w.CreateObject("HUD")->AddComponent<Vesk::UiManager>();
    // The manager and the HUD refer to each other, so both must exist before either link is set.
    gm->UI = ui;
    ui->GM = gm;
    for (int i = 0; i < 2; ++i) ui->movementkeys.push_back(Widget<eng::SceneObject>("MoveKey" + std::to_string(i)));
    ui->miniGamesPanel = Panel("TaskPanel");
    ui->backMiniPanelBTN = Widget<eng::Button>("TaskBack");
    for (int i = 0; i < 3; ++i) ui->minitaskToggleBTNs.push_back(Widget<eng::Toggle>("TaskTick" + std::to_string(i)));
    ui->watchVideoPanel = Panel("WatchVideo");
    ui->pausePanel = Panel("PauseMenu");
    ui->completePanel = Panel("Complete");
    ui->miniMap = Widget<eng::CanvasGroup>("Minimap");
    ui->coinBar = Widget<eng::SceneObject>("CoinBar");
    ui->coinText = Widget<eng::Text>("CoinText");
    ui->addCoin = Widget<eng::Button>("AddCoin");
    ui->contollerCnvs = Widget<eng::SceneObject>("Controls");
    ui->crossHair = Widget<eng::Image>("CrossHair");
    ui->actionButton = Widget<eng::Button>("Action", false);
    ui->shopToggleBTN = Widget<eng::Toggle>("ShopToggle");
    ui->trashBinBTN = Widget<eng::Button>("TrashBin", false);
    ui->instantPanel = Panel("Message");
    ui->insTxt = Widget<eng::Text>("MessageText");
    ui->inventryBar = Panel("InventoryBar");
    for (int i = 0; i < 3; ++i) ui->inventrysBTN.push_back(Widget<eng::Button>("ToolButton" + std::to_string(i)));
    ui->hairTypeBar = Panel("HairBar");
    // The hair buttons start hidden because Set_HairSystem() reveals one for each hair kind of the
    // customer.
    for (int i = 0; i < 3; ++i) {
      auto* button = Widget<eng::Button>("HairButton" + std::to_string(i), false);
      // The order in which the children are added fixes their index: Progress is 0, Icon 1 and
      // Mark 2. UiManagerTest looks up the icon as child 1, so a new child belongs after these.
      Child(button, "Progress")->AddComponent<eng::Slider>();
      Child(button, "Icon")->AddComponent<eng::Image>();
      Child(button, "Mark");
      ui->hairTypeBTN.push_back(button);
    }
    ui->zoomSlider = SliderWithFill("Zoom", false);
    ui->toolBTN = Panel("ToolButton");
    ui->selllingGarbage = Panel("SalePanel");
    ui->middleText = Widget<eng::Text>("SaleText");
    ui->sellBTN = Widget<eng::Button>("Sell");
    ui->phoneAlert = Widget<eng::Button>("PhoneAlert", false);
    ui->phoneRing = w.CreateObject("PhoneRing")->AddComponent<eng::AudioSource>();
    // The tone is far longer than the waits in the phone tests, so a source that has gone quiet
    // was stopped and did not just reach the end of its clip.
    ui->phoneRing->SetClip(eng::AudioSynth::Tone({.name = "ring", .duration = 30}));
    ui->phonePanel = Panel("PhonePanel");
    ui->Instruction = Widget<eng::Text>("PhoneText");
    ui->doneBTN = Widget<eng::Button>("PhoneDone");

    eng::SceneObject* tapObject = w.CreateObject("TapGame");
    tap = tapObject->AddComponent<TapSystem>();
    ui->tapSystem = tap;
    tap->UI = ui;
    tap->tapPanel = Panel("TapPanel");
    tap->tapInstruction = Widget<eng::Text>("TapText");
    tap->tapSlider = SliderWithFill("TapBar", true);
    // The colour runs from red at 0 to green at 1, while the second list holds alpha at 1
    // throughout.
    tap->sliderColor.SetKeys({{eng::Colors::Red, 0}, {eng::Colors::Green, 1}}, {{1, 0}, {1, 1}});
  }

  eng::SceneObject* canvas = nullptr;
};

/// A world with the HUD rig's "GamePlay" scene loaded and one frame run.
class HudTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The rig takes a reference to the world, so the base SetUp() has to come first.
    rig = std::make_unique<HudRig>(*world);
    rig->Load();
    world->RunFrames(1);
  }
  std::unique_ptr<HudRig> rig;
};

}  // namespace test
