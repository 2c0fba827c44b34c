/*
 * Builds the main menu in code. BuildMainMenu first sets up audio and ad services, then makes the
 * canvas and its MainMenu component, and passes both to one helper for each part of the screen.
 * The helpers lay out the widgets and store them in the fields of MainMenu, Settings,
 * QualityManager and SetProfileName. Some presses are bound here, such as those of the link and
 * close buttons; others, such as Play and OK, are only handed over as fields.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/QualityManager.h"
#include "game/frontend/SetProfileName.h"
#include "game/frontend/Settings.h"
#include "scenes/PersistentAudio.h"
#include "scenes/SceneKit.h"
#include "scenes/WidgetKit.h"
#include "scenes/frontend/FrontEndScenes.h"
#include "scenes/frontend/ScreenParts.h"
#include "scenes/services/AdServices.h"

namespace scenes {

namespace {

using namespace frontend;


// Where the menu's three links lead.
constexpr const char* kPrivacyLink = "https://fadestreet.example/privacy";
constexpr const char* kMoreGamesLink = "https://fadestreet.example/games";
constexpr const char* kRateUsLink = "https://fadestreet.example/rate";

/// A button whose press runs the method on the component while it lives (bound in the scene).
template <class T, class... P, class... A>
eng::Button* Bound(eng::Button* button, T& component, void (T::*method)(P...), A... args) {
  // The extra arguments are fixed at binding time and passed on every press, so one method can
  // serve several buttons with different values.
  button->onClick.AddBound(Vesk::WhileAlive(component, method, args...));
  return button;
}

// Makes the coin bar and the video offer, and hands the menu the parts it works with. Opening and
// closing the offer is wired here and needs no method of the menu.
void CoinBar(eng::World& world, eng::SceneObject* canvas, MainMenu& menu) {
  const CoinBarParts bar = AddCoinBar(world, canvas);
  menu.coinBar = bar.bar;
  menu.coinTxt = bar.text;
  // The plus opens the offer; the offer's watch button is the menu's add-coins button.
  const VideoOfferParts offer = AddVideoOffer(world, canvas);
  // The handlers hold this reference instead of the raw pointer, and look it up on each press, so
  // a press after the panel is gone does nothing.
  const eng::Ref<eng::SceneObject> panel(offer.panel);
  bar.plus->onClick.AddBound([panel] {
    if (auto* p = panel.Get()) p->SetActive(true);
  });
  offer.close->onClick.AddBound([panel] {
    if (auto* p = panel.Get()) p->SetActive(false);
  });
  // No handler is bound to the watch button here; it is only stored in the menu, unlike the plus
  // and close buttons above.
  menu.addCoinsBTN = offer.watch;
  menu.watchVideoPanel = offer.panel;
}

// Makes the two large buttons in the middle, which the menu receives as fields, and the row of
// three links at the bottom, which call the menu's methods directly.
void Buttons(eng::World& world, eng::SceneObject* canvas, MainMenu& menu) {
  menu.playBTN = AddButton(world, "PlayButton", canvas, {0, -30}, {320, 88}, theme::kPrimary, "Play", kCentre);
  SetIcon(world, *menu.playBTN, icons::kPlay);
  // Relies on AddButton naming its text child "Label". Nothing in this chain is checked for null,
  // so renaming that child or moving its text component would break the scene's construction here.
  menu.playBTN->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>()->fontSize =
      theme::kTitleSize;
  menu.settingBTN = AddButton(world, "SettingsButton", canvas, {0, -138}, {320, 64}, theme::kSecondary, "Settings",
                              kCentre);
  SetIcon(world, *menu.settingBTN, icons::kSettings);
  menu.privacyAndroidLink = kPrivacyLink;
  menu.moreGameAndroidLink = kMoreGamesLink;
  menu.rateUsAndroidLink = kRateUsLink;
  // The link buttons are 200 wide and their centres 230 apart, which leaves gaps of 30.
  Bound(AddButton(world, "PrivacyButton", canvas, {-230, 30}, {200, 50}, kShade, "Privacy", kBottomCentre), menu,
        &MainMenu::PrivacyFunc);
  Bound(AddButton(world, "MoreGamesButton", canvas, {0, 30}, {200, 50}, kShade, "More Games", kBottomCentre), menu,
        &MainMenu::MoreGamesFunc);
  Bound(AddButton(world, "RateUsButton", canvas, {230, 30}, {200, 50}, kShade, "Rate Us", kBottomCentre), menu,
        &MainMenu::RateUsFunc);
}

/// A quality button: child 0 its selection marker, child 1 its label.
eng::Button* QualityButton(eng::World& world, std::string name, eng::SceneObject* parent, float x, std::string label) {
  // A mid grey: the label is white, and black while its level is chosen; both read on it.
  auto* button = AddButton(world, name + "Button", parent, {x, 0}, {130, 56}, theme::kQuiet, "", kCentre);
  // The marker has to be made before the label to stay child 0.
  auto* marker = UiObject(world, name + "Marker", button->gameObject(), {0, 4}, {110, 6}, kBottomCentre);
  // The marker lies over the button, so it must not catch the pointer itself.
  AddImage(marker, theme::kGold)->raycastTarget = false;
  marker->SetActive(false);
  auto* text = UiObject(world, name + "Label", button->gameObject(), {0, 0}, {0, 0});
  text->GetComponent<eng::UiRect>()->Stretch();
  AddText(text, std::move(label), theme::kHeadingSize, eng::Colors::White, eng::TextAlignment::MiddleCenter,
          eng::FontFace::SemiBold);
  return button;
}

// Builds the panel's widgets and two components, Settings and QualityManager, that share one owner
// object outside the panel.
void SettingsPanel(eng::World& world, eng::SceneObject* canvas, MainMenu& menu) {
  auto* panel = MenuPanel(world, "SettingsPanel", canvas, {640, 400}, "Settings");
  menu.settingsPanel = panel;
  // On an object of their own: the panel starts hidden, and these apply the stored settings at the scene's start.
  auto* owner = world.CreateObject("MenuSettings");
  auto* settings = owner->AddComponent<Settings>();
  settings->settings = true;
  Label(world, panel, "SoundLabel", "Sound", {-200, 90}, {160, 50}, theme::kHeadingSize, eng::TextAlignment::MiddleLeft,
        kCentre, eng::FontFace::Medium);
  // One of the two shows at a time: Off while the sound is on, On while it is off.
  settings->Off_BTN = AddButton(world, "SoundOffButton", panel, {60, 90}, {200, 56}, theme::kPrimary, "Sound: On", kCentre);
  settings->On_BTN = AddButton(world, "SoundOnButton", panel, {60, 90}, {200, 56}, theme::kDanger, "Sound: Off", kCentre);
  Label(world, panel, "VolumeLabel", "Volume", {-200, 10}, {160, 50}, theme::kHeadingSize, eng::TextAlignment::MiddleLeft,
        kCentre, eng::FontFace::Medium);
  auto* volume = AddSlider(world, "VolumeSlider", panel, {60, 10}, {300, 22}, theme::kSecondary, true, kCentre);
  // The slider belongs to the panel and Settings to another object, so either can go first; the
  // reference turns a late change into a no-op.
  volume->onValueChanged.AddBound([self = eng::Ref<Settings>(settings)](float value) {
    if (auto* s = self.Get()) s->VolumeStatus(value);
  });
  settings->volumeSlider = volume;

  Label(world, panel, "QualityLabel", "Graphics", {0, -60}, {300, 40}, theme::kHeadingSize, eng::TextAlignment::MiddleCenter,
        kCentre, eng::FontFace::Medium);
  // Three buttons 130 wide at -150, 0 and 150 span -215 to 215, inside the row's 460, with gaps of
  // 20.
  auto* row = UiObject(world, "QualityButtons", panel, {0, -120}, {460, 60}, kCentre);
  auto* quality = owner->AddComponent<QualityManager>();
  quality->settingPanel = panel;
  quality->lowButton = QualityButton(world, "Low", row, -150, "Low");
  quality->mediumButton = QualityButton(world, "Medium", row, 0, "Medium");
  quality->highButton = QualityButton(world, "High", row, 150, "High");
  Bound(IconButton(world, "CloseSettingsButton", panel, {-16, -16}, 48, theme::kNeutral, icons::kClose, kTopRight),
        menu, &MainMenu::SettingFunc, false);
}

// Makes the corner button that shows the player's name and the panel for editing it.
// SetProfileName sits on an object of its own and is given both, so hiding the panel leaves it
// active.
void ProfileName(eng::World& world, eng::SceneObject* canvas) {
  auto* names = world.CreateObject("ProfileName")->AddComponent<SetProfileName>();
  auto* button = AddButton(world, "ProfileButton", canvas, {-20, -20}, {260, 50}, kShade, "", kTopRight);
  names->profileBtn = button;
  Icon(world, button->gameObject(), "PlayerNameIcon", icons::kAccount, {12, 0}, 30, kLeftMiddle);
  // The icon takes 12 to 42 from the left edge; the name starts at 52 and ends at 248, inside the
  // button's 260.
  names->myName = Label(world, button->gameObject(), "PlayerNameText", "", {52, 0}, {196, 50}, theme::kHeadingSize,
                        eng::TextAlignment::MiddleLeft, kLeftMiddle, eng::FontFace::SemiBold);

  auto* panel = MenuPanel(world, "ProfilePanel", canvas, {560, 280}, "Your Name");
  names->profilePanel = panel;
  auto* field = UiObject(world, "NameInput", panel, {0, 10}, {400, 56}, kCentre);
  eng::ui::AddSurface(field, theme::kText, 8, 0);
  // A margin of 14 on either side of the 400 wide field leaves 372; the placeholder uses the same
  // rectangle, so typed text starts where the hint did.
  auto* text = AddText(UiObject(world, "NameInputText", field, {14, 0}, {372, 56}), "", theme::kHeadingSize,
                       theme::kPanelSolid, eng::TextAlignment::MiddleLeft);
  // A name is typed by the player, so any markup in it is shown as plain characters.
  text->richText = false;
  auto* placeholder = AddText(UiObject(world, "NameInputPlaceholder", field, {14, 0}, {372, 56}), "Enter your name",
                              theme::kHeadingSize, theme::kDisabled, eng::TextAlignment::MiddleLeft);
  auto* input = field->AddComponent<eng::InputField>();
  input->textComponent = eng::Ref<eng::Text>(text);
  input->placeholder = eng::Ref<eng::Graphic>(placeholder);
  // Taken from the component that handles the name, so the field and that component keep the same
  // limit.
  input->characterLimit = SetProfileName::kMaxNameLength;
  names->nameInputField = input;
  names->okButton = AddButton(world, "OkButton", panel, {0, 24}, {180, 56}, theme::kPrimary, "OK", kBottomCentre);
  Bound(IconButton(world, "CloseProfileButton", panel, {-16, -16}, 48, theme::kNeutral, icons::kClose, kTopRight),
        *names, &SetProfileName::HandlePanel, false, 2);
}

// The text is a child of the cover, so the menu needs only the panel to show or hide both.
void LoadingPanel(eng::World& world, eng::SceneObject* canvas, MainMenu& menu) {
  auto* panel = Cover(world, "LoadingPanel", canvas, kBackdrop);
  Label(world, panel, "LoadingText", "Loading...", {0, 0}, {600, 80}, theme::kLogoSize,
        eng::TextAlignment::MiddleCenter, kCentre, eng::FontFace::Bold);
  menu.loadingPanel = panel;
}

}  // namespace

void BuildMainMenu(eng::World& world, eng::Scene&) {
  // Before the menu: its activation asks the audio object for the menu music.
  EnsureAudioManager(world);
  // Made and started by the splash already; here too so the menu also runs as the first scene.
  MakeAdServices(world);
  AddAdSceneParts(world);
  StartServicesBootOnce();
  auto* canvas = TitleScreen(world, "MenuCanvas");
  // Made before the helpers run, as they fill its fields through the reference they are given.
  auto* menu = canvas->AddComponent<MainMenu>();
  CoinBar(world, canvas, *menu);
  Buttons(world, canvas, *menu);
  ProfileName(world, canvas);
  SettingsPanel(world, canvas, *menu);
  LoadingPanel(world, canvas, *menu);
}

}  // namespace scenes
