#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/QualityManager.h"
#include "game/frontend/SetProfileName.h"
#include "game/frontend/Settings.h"
#include "tests/support/GameTest.h"

namespace test {

/// "MainMenu" as the scene wires it: the menu with its panels and buttons, the
/// settings with the sound buttons and the volume slider (bound to VolumeStatus in
/// the scene), the three quality buttons (marker child 0, label child 1), the name
/// panel, an audio manager with clicks, and an ad component. "GamePlay" is a
/// stand-in that counts its loads. Load() builds the menu.
class MenuRig {
 public:
  explicit MenuRig(eng::World& world) : world(world) {
    world.RegisterScene("MainMenu", [this](eng::World&, eng::Scene&) { Build(); });
    world.RegisterScene("GamePlay", [this](eng::World&, eng::Scene&) { ++gamePlayLoads; });
  }
  /// Loads the menu and runs two frames (the first physics step among them).
  void Load() {
    world.LoadScene("MainMenu");
    world.RunFrames(2);
  }

  eng::World& world;
  MainMenu* menu = nullptr;
  Settings* settings = nullptr;
  QualityManager* quality = nullptr;
  SetProfileName* names = nullptr;
  Vesk::AudioManager* audio = nullptr;
  int gamePlayLoads = 0;
  int sceneQualityClicks = 0;  ///< the scene's own listener on the medium button
  int volumeEvents = 0;        ///< times the volume slider raised its change event

 private:
  eng::SceneObject* Object(const std::string& name, eng::SceneObject* parent = nullptr, bool active = true) {
    auto* o = world.CreateObject(name);
    if (parent) o->transform()->SetParent(parent->transform());
    o->SetActive(active);
    return o;
  }
  eng::Button* NewButton(const std::string& name, eng::SceneObject* parent = nullptr) {
    return Object(name, parent)->AddComponent<eng::Button>();
  }
  eng::Button* QualityButton(const std::string& name) {
    auto* button = NewButton(name);
    Object(name + "Marker", button->gameObject(), false);
    Object(name + "Label", button->gameObject())->AddComponent<eng::Text>();
    return button;
  }
  static eng::AudioClipPtr Tone(float hz) {
    eng::ToneDef def;
    def.frequency = hz;
    return eng::AudioSynth::Tone(def);
  }

  void Build() {
    if (!Vesk::AudioManager::instance) {
      auto* a = Object("Audio");
      auto* music = a->AddComponent<eng::AudioSource>();
      auto* clicks = Object("Clicks", a)->AddComponent<eng::AudioSource>();
      audio = a->AddComponent<Vesk::AudioManager>();
      audio->bgMusic = music;
      audio->source = clicks;
      audio->button1 = Tone(440);
      audio->button2 = Tone(660);
      audio->mainMenu = Tone(220);
    }
    Object("Ads")->AddComponent<AdsFunction>();

    auto* canvas = Object("Canvas");
    menu = canvas->AddComponent<MainMenu>();
    menu->loadingPanel = Object("LoadingPanel", canvas, false);
    menu->settingsPanel = Object("SettingsPanel", canvas, false);
    menu->watchVideoPanel = Object("WatchVideoPanel", canvas, true);
    menu->playBTN = NewButton("Play", canvas);
    menu->settingBTN = NewButton("SettingsButton", canvas);
    menu->coinBar = Object("CoinBar", canvas);
    menu->coinTxt = Object("CoinText", canvas)->AddComponent<eng::Text>();
    menu->addCoinsBTN = NewButton("AddCoins", canvas);
    menu->privacyAndroidLink = "https://example.com/privacy";
    menu->moreGameAndroidLink = "file:///etc/passwd";
    menu->rateUsAndroidLink = "https://example.com/rate; rm -rf ~";

    auto* owner = Object("MenuSettings");
    settings = owner->AddComponent<Settings>();
    settings->settings = true;
    settings->Off_BTN = NewButton("SoundOff");
    settings->On_BTN = NewButton("SoundOn");
    auto* volume = Object("Volume")->AddComponent<eng::Slider>();
    volume->onValueChanged.AddBound([self = eng::Ref<Settings>(settings), this](float v) {
      ++volumeEvents;
      if (auto* s = self.Get()) s->VolumeStatus(v);
    });
    settings->volumeSlider = volume;
    quality = owner->AddComponent<QualityManager>();
    quality->settingPanel = menu->settingsPanel;
    quality->lowButton = QualityButton("Low");
    quality->mediumButton = QualityButton("Medium");
    quality->highButton = QualityButton("High");
    quality->mediumButton->onClick.AddBound([this] { ++sceneQualityClicks; });

    names = Object("ProfileName")->AddComponent<SetProfileName>();
    names->profilePanel = Object("ProfilePanel", nullptr, false);
    names->profileBtn = NewButton("ProfileButton");
    names->myName = Object("PlayerName")->AddComponent<eng::Text>();
    names->nameInputField = Object("NameInput", names->profilePanel.Get())->AddComponent<eng::InputField>();
    names->okButton = NewButton("Ok", names->profilePanel.Get());
  }
};

/// A game world with the menu rig; the audio manager's instance goes with each test.
class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rigStore = std::make_unique<MenuRig>(*world);
    TestLog::ExpectError(kNoAnalytics);
    TestLog::ExpectError(kNoAdFacade);
  }
  static constexpr const char* kNoAnalytics = "MainMenu::OfferAppOpenAd: missing scene reference, AnalyticsManager.Instance";
  static constexpr const char* kNoAdFacade = "MainMenu::HideBannerAd: missing scene reference, AdsManager.Instance";
  void TearDown() override {
    Vesk::AudioManager::instance = nullptr;
    GameTest::TearDown();
  }
  /// A click on the button, as the widget layer gives it.
  static void Press(const eng::Ref<eng::Button>& button) { button->onClick.Invoke(); }
  MenuRig& rig() { return *rigStore; }

 private:
  std::unique_ptr<MenuRig> rigStore;
};

}  // namespace test
