#include "scenes/services/AdServices.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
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
#include "kits/services/ServiceSettings.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

// Above the HUD (10), below the house ads (900 and up).
constexpr int kNoticeSortOrder = 50;
constexpr int kOverlaySortOrder = 60;
constexpr int kInternetSortOrder = 800;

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
  if (!s.testDeviceIds.empty()) wrapper.testDeviceIds = s.testDeviceIds;
  SetIf(wrapper.developerDeviceHashedId, s.developerDeviceHashedId);
  wrapper._bannerAdPosition = kit::AdPosition::Top;
  // Beside the pause menu, not over it.
  wrapper._mrecAdPosition = kit::AdPosition::BottomRight;
}

eng::SceneObject* CanvasObject(eng::World& world, const char* name, eng::SceneObject* parent, int sortOrder) {
  eng::SceneObject* o = parent ? Child(world, name, parent) : world.CreateObject(name);
  o->AddComponent<eng::Canvas>()->sortOrder = sortOrder;
  return o;
}

// A panel of text across the middle of the screen.
eng::SceneObject* Notice(eng::World& world, const char* name, eng::SceneObject* canvas, const char* text,
                         eng::Color color, eng::Vec2 size) {
  eng::SceneObject* panel = UiObject(world, name, canvas, {0, 0}, size, {0.5f, 0.5f});
  AddImage(panel, color);
  eng::SceneObject* label = UiObject(world, "Text", panel, {0, 0}, {0, 0});
  label->GetComponent<eng::UiRect>()->Stretch();
  AddText(label, text, 30, eng::Colors::White);
  return panel;
}

eng::SceneObject* CounterOverlay(eng::World& world, eng::SceneObject* manager) {
  eng::SceneObject* overlay = CanvasObject(world, "ViewAdMenuWithCounter", manager, kOverlaySortOrder);
  eng::SceneObject* back = UiObject(world, "CounterBackground", overlay, {0, 0}, {0, 0});
  back->GetComponent<eng::UiRect>()->Stretch();
  AddImage(back, {0, 0, 0, 0.6f});
  eng::SceneObject* text = UiObject(world, "CounterText", back, {0, 0}, {700, 90}, {0.5f, 0.5f});
  auto* counter = overlay->AddComponent<AD_Counter>();
  counter->CounterText = AddText(text, "SHOWING AD : 3", 48, eng::Colors::White);
  overlay->SetActive(false);
  return overlay;
}

}  // namespace

void MakeAdServices(eng::World& world) {
  if (AnalyticsManager::Instance) return;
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
  pacing->ViewAdMenuWithCounter = CounterOverlay(world, pacingObject);
}

void AddAdSceneParts(eng::World& world) {
  world.CreateObject("AdsFunction")->AddComponent<AdsFunction>();

  eng::SceneObject* notices = CanvasObject(world, "RewardedNotices", nullptr, kNoticeSortOrder);
  auto* notify = notices->AddComponent<RewardedNotify>();
  notify->rewardedAd_Message =
      Notice(world, "RewardedAdMessage", notices, "Thanks for watching! Your reward is in.", {0.1f, 0.5f, 0.2f, 0.95f},
             {640, 90});
  notify->noAd_Message =
      Notice(world, "NoAdMessage", notices, "No video available right now.", {0.5f, 0.15f, 0.1f, 0.95f}, {640, 90});
  notify->rewardedAd_Message->SetActive(false);
  notify->noAd_Message->SetActive(false);

  eng::SceneObject* internet = CanvasObject(world, "InternetCanvas", nullptr, kInternetSortOrder);
  eng::SceneObject* panel = UiObject(world, "NoInternetPanel", internet, {0, 0}, {0, 0});
  panel->GetComponent<eng::UiRect>()->Stretch();
  AddImage(panel, {0.05f, 0.05f, 0.08f, 0.92f});
  eng::SceneObject* text = UiObject(world, "NoInternetText", panel, {0, 0}, {900, 120}, {0.5f, 0.5f});
  AddText(text, "No internet connection.\nPlease check your connection.", 36, eng::Colors::White);
  panel->SetActive(false);
  auto* checker = internet->AddComponent<ConnectivityChecker>();
  checker->InternetPanel = panel;
}

void ShowMrecWhileActive(eng::SceneObject* panel) {
  if (panel) panel->AddComponent<MRECViewer>();
}

void StartServicesBootOnce() {
  // Scene objects get their creation step when the build ends: the boot starts in the next frame.
  eng::World::Current().PostToMainThread([] {
    AnalyticsManager* analytics = AnalyticsManager::Instance.Get();
    if (analytics && !analytics->BootStarted()) analytics->BootStart();
  });
}

}  // namespace scenes
