/*
 * Builds the HUD canvas in code and hands its widgets to a UiManager that sits on the same object
 * as the tap game. BuildHud creates both components first, then each helper adds one group of
 * widgets under the canvas and stores pointers to them in the manager or the returned parts.
 * Listeners hold a Ref to the manager and look it up at each press, so a press after it is gone
 * does nothing. Helpers run in drawing order, with later widgets over earlier ones.
 */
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
#include "scenes/InterfaceArt.h"
#include "scenes/art/Sprites.h"
#include "scenes/gameplay/HudMarks.h"

namespace scenes::gameplay {

namespace {

using Vesk::UiManager;

/// A scene-bound listener that reaches the HUD while it exists.
std::function<void()> OnHud(eng::Ref<UiManager> ui, void (UiManager::*call)()) {
  // Fits only methods without arguments; calls that pass a flag, such as UpgradeCoins(true), need
  // a lambda of their own.
  return [ui, call] {
    if (UiManager* hud = ui.Get()) (hud->*call)();
  };
}

/// The shop's sign before the toggle's label.
void ShopIcon(eng::World& world, eng::Toggle& toggle) {
  eng::SceneObject* o = toggle.gameObject();
  auto* back = o->GetComponent<eng::Image>();
  back->color = kShade;
  back->shape = {12, theme::kButtonShadow, true, 0};
  // The toggle grows by 44 and its label moves by the same 44, which frees the space for the icon.
  // Both are added to the current values, so run this once per toggle. The label is found by the
  // name "Label", which must stay in step with AddToggle.
  o->GetComponent<eng::UiRect>()->sizeDelta.x += 44;
  Icon(world, o, "Icon", icons::kStore, {50, 0}, 28, kLeftMiddle);
  o->transform()->Find("Label")->gameObject()->GetComponent<eng::UiRect>()->anchoredPosition.x += 44;
}

void CoinBar(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self) {
  const CoinBarParts bar = AddCoinBar(world, hud);
  ui.coinBar = bar.bar;
  ui.coinText = bar.text;
  // The plus opens the offer; the offer's watch button is the HUD's add-coin button.
  bar.plus->onClick.AddBound([self] {
    // This hud is the manager and hides the scene object parameter of the same name. The matching
    // call with false is on the offer's close button in Panels.
    if (UiManager* hud = self.Get()) hud->UpgradeCoins(true);
  });
  ui.upgradeCoins = sounds::CoinChime();
}

void TopRight(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self,
              HudParts& parts) {
  IconButton(world, "PauseButton", hud, {-20, -20}, 52, kShade, icons::kPause, kTopRight)
      ->onClick.AddBound(OnHud(self, &UiManager::PauseFunc));
  auto* map = UiObject(world, "MiniMap", hud, {-86, -20}, {184, 184}, kTopRight);
  eng::ui::AddSurface(map, kShade, theme::kPanelRadius, theme::kButtonShadow);
  ui.miniMap = map->AddComponent<eng::CanvasGroup>();
  // A 176-unit picture set 4 units into the 184-unit frame leaves an even rim of 4.
  auto* picture = UiObject(world, "Map", map, {4, 4}, {176, 176});
  AddImage(picture, eng::Colors::White)->raycastTarget = false;
  // Nothing is set on the map here: its area, blocks and player come from Route in
  // GamePlayScene.cpp, which needs this pointer in the returned parts.
  parts.minimap = picture->AddComponent<kit::Minimap>();
}

void Messages(eng::World& world, eng::SceneObject* hud, UiManager& ui) {
  // Below the banner and the reward notices, above the store's window.
  auto* panel = UiObject(world, "InstantPanel", hud, {0, -140}, {640, 52}, kTopCentre);
  // A radius of 26 is half the height of 52, so the strip has fully round ends. It takes no
  // pointer, so that a message does not block presses on what lies beneath it.
  eng::ui::AddSurface(panel, kShade, 26, theme::kButtonShadow)->raycastTarget = false;
  auto* text = UiObject(world, "InstantText", panel, {0, 0}, {600, 52}, kCentre);
  ui.insTxt = AddText(text, "", theme::kHeadingSize, theme::kText, eng::TextAlignment::MiddleCenter,
                      eng::FontFace::SemiBold);
  panel->SetActive(false);
  ui.instantPanel = panel;
}

void Interaction(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self) {
  auto* cross = UiObject(world, "CrossHair", hud, {0, 0}, {12, 12}, kCentre);
  ui.crossHair = AddImage(cross, eng::Colors::Red);
  ui.crossHair->sprite = art::Disc();
  // The dot sits in the middle of the screen and would otherwise catch presses and drags there.
  ui.crossHair->raycastTarget = false;

  auto* action = AddButton(world, "ActionButton", hud, {-250, 200}, {120, 120}, theme::kPrimary, "Use", kBottomRight);
  // Half of the 120-unit side, which turns the square button into a circle; change both together.
  action->gameObject()->GetComponent<eng::Image>()->shape.cornerRadius = 60;
  action->onClick.AddBound(OnHud(self, &UiManager::ActionFunc));
  action->gameObject()->SetActive(false);
  ui.actionButton = action;

  // The touch controls in ControllerScene.cpp share this corner on a lower canvas, so an overlap
  // would cover them. The tool key reaches from 170 to 280 units off the right edge, and this
  // button begins at 290.
  auto* bin = AddButton(world, "TrashBinButton", hud, {-290, 40}, {130, 64}, theme::kDanger, "Bin", kBottomRight);
  SetIcon(world, *bin, icons::kTrash);
  bin->gameObject()->SetActive(false);
  ui.trashBinBTN = bin;

  auto* shop = AddToggle(world, "ShopToggle", hud, {20, -84}, 40, "Shop open", 160, false, kTopLeft);
  ShopIcon(world, *shop);
  // The toggle only says "flip": the HUD keeps the flag itself.
  shop->onValueChanged.AddBound([self](bool) {
    if (UiManager* h = self.Get()) h->HandleShop();
  });
  ui.shopToggleBTN = shop;

  auto* phone = IconButton(world, "PhoneAlert", hud, {272, -14}, 64, theme::kPrimary, icons::kPhone, kTopLeft);
  phone->gameObject()->SetActive(false);
  ui.phoneAlert = phone;
  auto* ring = Child(world, "PhoneRing", hud)->AddComponent<eng::AudioSource>();
  ring->SetClip(sounds::PhoneRing());
  // Looping keeps the phone ringing until something stops the source; it is not started here.
  ring->SetLoop(true);
  ui.phoneRing = ring;
}

/// The tool bar: each button an icon over its name; the mark shows the tool in hand.
void Inventory(eng::World& world, eng::SceneObject* hud, UiManager& ui) {
  // The tools drawn as the store shows them; the empty hand from the icon font.
  struct Slot {
    const char* name;
    // Hand leaves this at the enum's zero value, which is not drawn because a set glyph takes
    // precedence.
    art::Pictogram picture;
    const char* glyph;  // instead of the picture when set
  } slots[] = {{"Hand", {}, icons::kHand},
               {"Comb", art::Pictogram::Comb, nullptr},
               {"Scissors", art::Pictogram::Scissors, nullptr},
               {"Hammer", art::Pictogram::Hammer, nullptr},
               {"Wrench", art::Pictogram::Wrench, nullptr}};
  auto* bar = UiObject(world, "InventryBar", hud, {0, 12}, {508, 88}, kBottomCentre);
  eng::ui::AddSurface(bar, kShade, theme::kPanelRadius, theme::kButtonShadow);
  // Made before the buttons so that it lies behind them and shows as a border. For slot 0 it spans
  // 8 to 100 across and the button 12 to 96, which leaves 4 units on each side.
  auto* mark = UiObject(world, "ToolSelected", bar, {8, 6}, {92, 76});
  eng::ui::AddSurface(mark, theme::kGold, theme::kButtonRadius + 2, 0)->raycastTarget = false;
  for (int i = 0; i < 5; ++i) {
    // Slots are 98 apart and 84 wide, so the last one ends at 12 + 392 + 84 = 488 within the bar's
    // 508. Another tool needs a wider bar and a higher loop bound as well as a new entry in slots.
    auto* button = AddButton(world, "InventryButton" + std::to_string(i), bar, {12 + 98.0f * float(i), 10}, {84, 68},
                             theme::kNeutral, "");
    const float icon = 34;
    if (slots[i].glyph) {
      Icon(world, button->gameObject(), "Icon", slots[i].glyph, {0, -6}, icon, kTopCentre);
    } else {
      auto* picture = UiObject(world, "Icon", button->gameObject(), {0, -6}, {icon, icon}, kTopCentre);
      AddImage(picture, theme::kText)->sprite = art::PictogramSprite(slots[i].picture);
      picture->GetComponent<eng::Image>()->raycastTarget = false;
    }
    Label(world, button->gameObject(), "Label", slots[i].name, {0, 4}, {84, 20}, theme::kCaptionSize,
          eng::TextAlignment::MiddleCenter, kBottomCentre, eng::FontFace::Medium);
    // The position in this list is the slot number, from 0 for Hand to 4 for Wrench, so reordering
    // slots changes which button stands for which tool.
    ui.inventrysBTN.push_back(button);
  }
  ui.inventryBar = bar;
  bar->AddComponent<ToolBarMark>()->mark = mark->GetComponent<eng::UiRect>();
}

/// The hair-kind bar: buttons with a progress bar (child 0), an icon (child 1) and a selection mark
/// (child 2), and the cutting switch.
void BarberMode(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self) {
  auto* bar = UiObject(world, "HairTypeBar", hud, {20, 0}, {150, 360}, kLeftMiddle);
  eng::ui::AddSurface(bar, kShade, theme::kPanelRadius, theme::kButtonShadow);
  for (int i = 0; i < 3; ++i) {
    // The rows start at 262, 170 and 78 and are 84 high, which leaves gaps of 8 and keeps the
    // space below 78 for the cutting switch.
    auto* button = AddButton(world, "HairTypeButton" + std::to_string(i), bar, {8, 262 - 92.0f * float(i)},
                             {134, 84}, theme::kNeutral, "");
    // Creation order decides the child index, so progress, icon and mark must stay in this order,
    // and a further child belongs after the mark.
    AddSlider(world, "Progress", button->gameObject(), {8, 8}, {118, 12}, theme::kGreen, false);
    AddImage(UiObject(world, "Icon", button->gameObject(), {37, 26}, {60, 52}), eng::Colors::White)->raycastTarget =
        false;
    auto* mark = UiObject(world, "Selected", button->gameObject(), {0, 80}, {134, 4});
    AddImage(mark, theme::kGold)->raycastTarget = false;
    mark->SetActive(false);
    // Buttons and bar are hidden separately: activating the bar alone shows just the cutting
    // switch, and each hair kind has to be activated as well.
    button->gameObject()->SetActive(false);
    ui.hairTypeBTN.push_back(button);
  }
  // Unlike the shop toggle, this one passes its new value on. It is created switched on before the
  // listener is attached, so building it does not call CuttingFunc.
  AddToggle(world, "CuttingToggle", bar, {8, 0}, 30, "Cut", 90, true, {0, 0})
      ->onValueChanged.AddBound([self](bool on) {
        if (UiManager* h = self.Get()) h->CuttingFunc(on);
      });
  bar->SetActive(false);
  ui.hairTypeBar = bar;

  // A child of the HUD and not of the bar, so showing the bar does not show the slider.
  auto* zoom = AddSlider(world, "ZoomSlider", hud, {-40, 60}, {260, 16}, theme::kBlue, true, kRightMiddle);
  zoom->gameObject()->SetActive(false);
  ui.zoomSlider = zoom;
}

void Panels(eng::World& world, eng::SceneObject* hud, UiManager& ui, const eng::Ref<UiManager>& self) {
  auto* tasks = Panel(world, "MiniGamesPanel", hud, {540, 380}, "Town jobs");
  const char* jobs[] = {"Fix the fire hydrant", "Fix the electricity box", "Fix the gas pipes"};
  for (int i = 0; i < 3; ++i) {
    auto* tick = AddToggle(world, "TaskToggle" + std::to_string(i), tasks, {48, 236 - 60.0f * float(i)}, 40, jobs[i],
                           400, false);
    tick->interactable = false;  // the jobs tick their entries
    // The list follows the jobs array: 0 is the hydrant, 1 the electricity box, 2 the gas pipes.
    // Code that ticks an entry by index depends on this order.
    ui.minitaskToggleBTNs.push_back(tick);
  }
  auto* back = AddButton(world, "BackButton", tasks, {0, 24}, {200, 56}, theme::kSecondary, "Back", kBottomCentre);
  back->onClick.AddBound([self] {
    if (UiManager* h = self.Get()) h->Show_MiniTaskStatus(false);
  });
  ui.backMiniPanelBTN = back;
  ui.miniGamesPanel = tasks;

  const VideoOfferParts video = AddVideoOffer(world, hud, {.opaque = false});
  // The watch button gets no listener here, and neither do the Done and Sell buttons below; what
  // they do is decided by the code that uses these fields.
  ui.addCoin = video.watch;
  video.close->onClick.AddBound([self] {
    if (UiManager* h = self.Get()) h->UpgradeCoins(false);
  });
  ui.watchVideoPanel = video.panel;

  auto* phone = Panel(world, "PhonePanel", hud, {560, 300}, "Incoming call");
  ui.Instruction = Label(world, phone, "InstructionText", "", {0, 14}, {500, 140}, theme::kHeadingSize,
                         eng::TextAlignment::MiddleCenter, kCentre);
  ui.doneBTN = AddButton(world, "DoneButton", phone, {0, 24}, {200, 56}, theme::kPrimary, "Done", kBottomCentre);
  SetIcon(world, *ui.doneBTN, icons::kCheck);
  ui.phonePanel = phone;

  auto* sale = Panel(world, "SellingGarbagePanel", hud, {460, 260}, "Garbage");
  ui.middleText = Label(world, sale, "MiddleText", "", {0, 14}, {420, 110}, theme::kHeadingSize,
                        eng::TextAlignment::MiddleCenter, kCentre);
  ui.sellBTN = AddButton(world, "SellButton", sale, {0, 24}, {200, 56}, theme::kPrimary, "Sell", kBottomCentre);
  ui.selllingGarbage = sale;

  auto* pause = Panel(world, "PausePanel", hud, {400, 380}, "Paused");
  struct Entry {
    const char* name;
    const char* label;
    const char* glyph;
    eng::Color color;
    // Naming the method in the table keeps each button's look and action in one row; OnHud turns
    // it into the listener.
    void (UiManager::*call)();
  } entries[] = {{"ResumeButton", "Resume", icons::kPlay, theme::kPrimary, &UiManager::ResumeFunc},
                 {"HomeButton", "Home", icons::kHome, theme::kSecondary, &UiManager::HomeFunc},
                 {"ReplayButton", "Replay", icons::kReplay, theme::kSecondary, &UiManager::ReplyFunc}};
  for (int i = 0; i < 3; ++i) {
    // The buttons start at 214, 138 and 62 and are 60 high, so they stack downwards with gaps of
    // 16.
    auto* button = AddButton(world, entries[i].name, pause, {0, 214 - 76.0f * float(i)}, {260, 60}, entries[i].color,
                             entries[i].label, kBottomCentre);
    SetIcon(world, *button, entries[i].glyph);
    button->onClick.AddBound(OnHud(self, entries[i].call));
  }
  // BuildGamePlay passes this panel to ShowMrecWhileActive as soon as BuildHud returns, so it has
  // to be set by then.
  ui.pausePanel = pause;

  // The panel is given no button here, so whatever shows it must also hide it.
  auto* complete = Panel(world, "CompletePanel", hud, {400, 200}, "Well done!");
  ui.completePanel = complete;
}

/// The tap-to-fill game's panel: an instruction and a bar coloured by how full it is.
void TapPanel(eng::World& world, eng::SceneObject* hud, TapSystem& tap, const eng::Ref<UiManager>& self) {
  // Starts at 110, just above the tool bar, whose top is at 12 + 88 = 100.
  auto* panel = UiObject(world, "TapPanel", hud, {0, 110}, {640, 150}, kBottomCentre);
  eng::ui::AddSurface(panel, theme::kPanel);
  tap.tapInstruction = Label(world, panel, "TapInstruction", "", {0, -12}, {600, 60}, theme::kHeadingSize,
                             eng::TextAlignment::MiddleCenter, kTopCentre, eng::FontFace::SemiBold);
  tap.tapSlider = AddSlider(world, "TapSlider", panel, {0, 26}, {560, 30}, eng::Colors::White, false, kBottomCentre);
  // Each key pairs a value with a fill from 0 to 1: a quarter-full bar falls between red and gold.
  // The second list holds alpha at 1 throughout, so the bar does not fade.
  tap.sliderColor.SetKeys({{theme::kRed, 0}, {theme::kGold, 0.5f}, {theme::kGreen, 1}},
                          {{1, 0}, {1, 1}});
  panel->SetActive(false);
  tap.tapPanel = panel;
  // The link runs both ways: BuildHud has already put this tap system into the manager.
  tap.UI = self;
}

}  // namespace

// The manager comes back without its GM; BuildGamePlay sets that afterwards, along with the game
// manager's own pointer to this HUD.
HudParts BuildHud(eng::World& world) {
  HudParts parts;
  auto* hud = world.CreateObject("HUD");
  // Above the touch controls at 0 and below the tutorial at 30, whose shade has to cover the HUD.
  hud->AddComponent<eng::Canvas>()->sortOrder = 10;
  parts.ui = hud->AddComponent<UiManager>();
  parts.tapSystem = hud->AddComponent<TapSystem>();
  UiManager& ui = *parts.ui;
  const eng::Ref<UiManager> self(parts.ui);
  // A bit mask, not a layer number: kHair is 9, so this is 512. BuildGamePlay gives the game
  // manager the same mask; change the two together.
  ui.skinLayer = 1u << layers::kHair;
  ui.tapSystem = parts.tapSystem;

  // First, so that markers over the world draw under every widget of the HUD.
  parts.markers = UiObject(world, "Markers", hud, {0, 0}, {0, 0});
  parts.markers->GetComponent<eng::UiRect>()->Stretch();
  CoinBar(world, hud, ui, self);
  TopRight(world, hud, ui, self, parts);
  Interaction(world, hud, ui, self);
  Inventory(world, hud, ui);
  BarberMode(world, hud, ui, self);
  TapPanel(world, hud, *parts.tapSystem, self);
  Messages(world, hud, ui);
  // Last, so that an open panel lies over the other widgets, messages included.
  Panels(world, hud, ui, self);
  return parts;
}

}  // namespace scenes::gameplay
