/*
 * Builds the ad, analytics and connectivity objects in code and hands each component the panels it
 * switches. MakeAdServices makes the long-lived side, and AddAdSceneParts makes the objects a
 * scene carries for itself. The two share no pointers here; what links the functions is
 * AnalyticsManager::Instance, which MakeAdServices tests before building and StartServicesBootOnce
 * looks up a frame later. The boot therefore does nothing unless the services were made first.
 * Panels are built whole and then switched off, so nothing shows until its component turns it on.
 */
#include "scenes/services/AdServices.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Ads/AD_Counter.h"
#include "game/Scripts/Ads/AdCounterManager.h"
#include "game/Scripts/Ads/AdmobAdsManager.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Ads/AdsManager.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Ads/ConnectivityChecker.h"
#include "game/Scripts/Ads/MRECViewer.h"
#include "game/Scripts/Ads/RewardedNotify.h"
#include "kits/services/HouseAdCreative.h"
#include "scenes/InterfaceArt.h"
#include "scenes/art/Palette.h"
#include "kits/services/ServiceSettings.h"
#include "scenes/WidgetKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

// Above the HUD (10), below the house ads (900 and up).
constexpr int kNoticeSortOrder = 50;
// Over the notices, so the countdown's dimmed background covers them as well.
constexpr int kOverlaySortOrder = 60;
// Over both canvases above, so a lost connection hides even a running countdown.
constexpr int kInternetSortOrder = 800;

// An empty setting leaves the field as it was, so a partly filled settings file replaces only the
// ids it names.
void SetIf(std::string& field, const std::string& setting) {
  if (!setting.empty()) field = setting;
}

// Unit ids and device ids come from the settings when they name any.
void Configure(AdmobAdsManager& wrapper, const kit::ServiceSettings& s) {
  SetIf(wrapper._appOpenAdUnitId, s.appOpenUnitId);
  SetIf(wrapper._bannerAdUnitId, s.bannerUnitId);
  SetIf(wrapper._mrecAdUnitId, s.mrecUnitId);
  SetIf(wrapper._interstitialAdUnitId, s.interstitialUnitId);
  SetIf(wrapper._rewardedAdUnitId, s.rewardedUnitId);
  SetIf(wrapper._rewardedInterstitialAdUnitId, s.rewardedInterstitialUnitId);
  // The list is replaced whole, not merged: one id in the settings drops the wrapper's own list,
  // and an empty list keeps it.
  if (!s.testDeviceIds.empty()) wrapper.testDeviceIds = s.testDeviceIds;
  SetIf(wrapper.developerDeviceHashedId, s.developerDeviceHashedId);
  // The positions are fixed here and not read from the settings, because the layout depends on
  // them: Notice hangs its panels low enough to clear a banner at the top.
  wrapper._bannerAdPosition = kit::AdPosition::Top;
  // Beside the pause menu, not over it.
  wrapper._mrecAdPosition = kit::AdPosition::BottomRight;
}

// With a null parent the canvas becomes a root object of the world; otherwise it hangs below the
// parent and goes when the parent is destroyed.
eng::SceneObject* CanvasObject(eng::World& world, const char* name, eng::SceneObject* parent, int sortOrder) {
  eng::SceneObject* o = parent ? Child(world, name, parent) : world.CreateObject(name);
  o->AddComponent<eng::Canvas>()->sortOrder = sortOrder;
  return o;
}

// A notice along the top, under the banner: it covers no control of the screens below it
// (the store's window starts lower) and lets every press through.
eng::SceneObject* Notice(eng::World& world, const char* name, eng::SceneObject* canvas, const char* text,
                         eng::Color color, const char* glyph) {
  // Placed 62 units below the top centre. Moving the banner or changing its height means changing
  // this offset too.
  eng::SceneObject* panel = UiObject(world, name, canvas, {0, -62}, {560, 64}, eng::ui::kTopCentre);
  // The surface must not be a raycast target, or the strip would swallow presses meant for the
  // screen below.
  eng::ui::AddSurface(panel, color, 32, eng::ui::theme::kButtonShadow)->raycastTarget = false;
  eng::ui::Icon(world, panel, "Icon", glyph, {20, 0}, 34, eng::ui::kLeftMiddle);
  // The text box is 470 wide in a 560 panel and shifted 30 to the right, which keeps it clear of
  // the icon at the left end.
  eng::ui::Label(world, panel, "Text", text, {30, 0}, {470, 64}, eng::ui::theme::kHeadingSize,
                 eng::TextAlignment::MiddleCenter, eng::ui::kCentre, eng::FontFace::SemiBold);
  return panel;
}

// Builds the countdown shown ahead of an ad: a dimmed full-screen background with a card in the
// middle. It is returned switched off, and the pacing manager keeps the pointer to show it.
eng::SceneObject* CounterOverlay(eng::World& world, eng::SceneObject* manager) {
  eng::SceneObject* overlay = CanvasObject(world, "ViewAdMenuWithCounter", manager, kOverlaySortOrder);
  eng::SceneObject* back = UiObject(world, "CounterBackground", overlay, {0, 0}, {0, 0});
  // Created with no size of its own; stretching is what makes it fill the canvas at any
  // resolution.
  back->GetComponent<eng::UiRect>()->Stretch();
  AddImage(back, {0, 0, 0, 0.6f});
  eng::SceneObject* card = UiObject(world, "CounterCard", back, {0, 0}, {520, 120}, {0.5f, 0.5f});
  eng::ui::AddSurface(card, eng::ui::theme::kPanelSolid);
  eng::SceneObject* text = UiObject(world, "CounterText", card, {0, 0}, {480, 90}, {0.5f, 0.5f});
  // The counter sits on the overlay itself, not on the manager, so it is active only while the
  // overlay is.
  auto* counter = overlay->AddComponent<AD_Counter>();
  counter->CounterText = AddText(text, "SHOWING AD : 3", eng::ui::theme::kLogoSize, eng::ui::theme::kText,
                                 eng::TextAlignment::MiddleCenter, eng::FontFace::Bold);
  // Switched off only after CounterText is set, so the counter has its label by the time the
  // overlay is first shown.
  overlay->SetActive(false);
  return overlay;
}

}  // namespace

/// The house ads sell the shop's own products, each shown as itself where it has a picture.
void SetHouseAdCreatives() {
  namespace icons = eng::ui::icons;
  namespace palette = art::palette;
  // Each entry gives, in order, the headline, the body, the button's text, the picture, the icon
  // glyph and the colour. An empty picture, as for the chairs and the wallpapers, leaves the entry
  // with its glyph alone. The order must match the creative's fields, since nothing here names
  // them.
  kit::HouseAdCreatives::Set({
      {"A fresh fade, today", "Walk in, sit down, walk out sharp. Fade Street Barbers cut every style.", "Book a cut",
       art::PictogramSprite(art::Pictogram::Scissors), icons::kScissors, palette::kBarberBlue},
      {"New chairs in store", "Leather barber chairs and soft couches: seat more customers, earn more coins.",
       "See the chairs", {}, icons::kSofa, palette::kLeatherRed},
      {"Pro tools for pros", "Comb, scissors, hammer and wrench: every job in town, done right.", "Get the tools",
       art::PictogramSprite(art::Pictogram::Hammer), icons::kHammer, palette::kWalnut},
      {"Give your shop a look", "Stripes, checks, dots or diamonds: four wallpapers for your walls.", "Pick a wallpaper",
       {}, icons::kPaint, palette::kTealPlaster},
  });
}

void MakeAdServices(eng::World& world) {
  // This one instance stands for the whole group: if it exists, the wrapper, facade and pacing
  // manager are taken to exist too. Anything added below is likewise made only on the first call.
  if (AnalyticsManager::Instance) return;
  SetHouseAdCreatives();
  eng::SceneObject* analytics = world.CreateObject("AnalyticsManager");
  analytics->AddComponent<AnalyticsManager>();

  eng::SceneObject* wrapperObject = world.CreateObject("AdmobAdsManager");
  auto* wrapper = wrapperObject->AddComponent<AdmobAdsManager>();
  Configure(*wrapper, kit::ServiceSettings::Current());
  world.KeepAcrossLoads(wrapperObject);  // the facade keeps its reference across loads

  auto* facade = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
  facade->admobManager = wrapper;

  eng::SceneObject* pacingObject = world.CreateObject("AdCounterManager");
  auto* pacing = pacingObject->AddComponent<AdCounterManager>();
  // The overlay is a child of the manager's object, so the manager never outlives the panel it
  // points to.
  pacing->ViewAdMenuWithCounter = CounterOverlay(world, pacingObject);
}

void AddAdSceneParts(eng::World& world) {
  world.CreateObject("AdsFunction")->AddComponent<AdsFunction>();

  eng::SceneObject* notices = CanvasObject(world, "RewardedNotices", nullptr, kNoticeSortOrder);
  auto* notify = notices->AddComponent<RewardedNotify>();
  notify->rewardedAd_Message =
      Notice(world, "RewardedAdMessage", notices, "Thanks for watching! Reward earned.", eng::ui::theme::kPrimary,
             eng::ui::icons::kGift);
  notify->noAd_Message = Notice(world, "NoAdMessage", notices, "No video available right now.",
                                eng::ui::theme::kDanger, eng::ui::icons::kVideo);
  // The two panels are switched off one by one and not through their canvas: RewardedNotify sits
  // on the canvas object, which has to stay active to show either of them.
  notify->rewardedAd_Message->SetActive(false);
  notify->noAd_Message->SetActive(false);

  eng::SceneObject* internet = CanvasObject(world, "InternetCanvas", nullptr, kInternetSortOrder);
  eng::SceneObject* panel = UiObject(world, "NoInternetPanel", internet, {0, 0}, {0, 0});
  panel->GetComponent<eng::UiRect>()->Stretch();
  AddImage(panel, eng::ui::theme::WithAlpha(eng::ui::theme::kVeil, 0.94f));
  eng::ui::Icon(world, panel, "NoInternetIcon", eng::ui::icons::kWifiOff, {0, 90}, 96, eng::ui::kCentre,
                eng::ui::theme::kTextMuted);
  eng::SceneObject* text = UiObject(world, "NoInternetText", panel, {0, -30}, {900, 120}, {0.5f, 0.5f});
  AddText(text, "No internet connection.\nPlease check your connection.", eng::ui::theme::kTitleSize,
          eng::ui::theme::kText, eng::TextAlignment::MiddleCenter, eng::FontFace::SemiBold);
  // Only the panel is hidden. The checker goes on the canvas object above it, which stays active
  // and can bring the panel back.
  panel->SetActive(false);
  auto* checker = internet->AddComponent<ConnectivityChecker>();
  checker->InternetPanel = panel;
}

// A null panel is accepted and ignored. Each call adds another viewer, so call it once for a
// panel.
void ShowMrecWhileActive(eng::SceneObject* panel) {
  if (panel) panel->AddComponent<MRECViewer>();
}

void StartServicesBootOnce() {
  // Scene objects get their creation step when the build ends: the boot starts in the next frame.
  eng::World::Current().PostToMainThread([] {
    // Looked up when the task runs, not captured when it is posted, since the manager may not have
    // had its creation step yet. If two calls post two tasks, the BootStarted test stops the
    // second from starting the boot again.
    AnalyticsManager* analytics = AnalyticsManager::Instance.Get();
    if (analytics && !analytics->BootStarted()) analytics->BootStart();
  });
}

}  // namespace scenes
