/*
 * Runs the four full-screen formats through one life cycle: load, hold, show, then load again
 * after a close or a failed show. The public methods pick a FullScreenFormat, and the shared
 * methods reach the manager's fields through its member pointers. A failed load schedules its own
 * repeat with a growing delay, so a format keeps trying without help from callers. Impression,
 * payment, close and failed show all restart the pacing countdown through AdReports. Both rewarded
 * formats share _currentOnSuccess, which holds the reward callback of the latest show.
 */
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "game/Scripts/Ads/AdReports.h"
#include "game/Scripts/Ads/AdmobAdsManager.h"
#include "game/Scripts/Ads/Guarded.h"
#include "kits/services/Services.h"

using Manager = AdmobAdsManager;

/// What differs between the four full-screen formats.
struct AdmobAdsManager::FullScreenFormat {
  kit::AdFormat format;
  const char* Words;  ///< capitalised words of the messages: "App open"
  const char* words;  ///< lower-case words: "app open"
  // The member pointers select the manager's own fields for the format, so the state stays in the
  // manager and the descriptor can be const.
  std::string Manager::*unitId;
  std::shared_ptr<kit::FullScreenAd> Manager::*ad;
  int32_t Manager::*retry;
  bool Manager::*loaded;
  // A plain pointer, because the status events are static and belong to no single manager.
  eng::Event<bool>* status;
  void (Manager::*load)();  ///< also the delayed retry call
  const char* paidEvent;
  // Rewarded formats use the success callback, and their failure handler is added at show time
  // instead of at load.
  bool rewarded;
  bool logsRetryLine;        ///< app-open only
  bool failureClearsFlag;    ///< all but app-open
  bool closeDropsAd;         ///< app-open: the shown object goes; the others keep it until the next load
  bool pacingBeforeLog;      ///< interstitial: pacing (and its event) before the log line
  bool availableWhenHeld;    ///< rewarded interstitial: held is enough
  const char* failedToShow;  ///< prefix of the failed-to-show error line
};

namespace {

// The initialisers are positional: the six bools after the paid event run from rewarded to
// availableWhenHeld, so a new field must be added at the same place in all four descriptors.
const Manager::FullScreenFormat kAppOpen{
    kit::AdFormat::AppOpen, "App open", "app open", &Manager::_appOpenAdUnitId, &Manager::_appOpenAd,
    &Manager::_appOpenAdRetryAttempt, &Manager::_isAppOpenAdLoaded, &Manager::OnAppOpenAdStatusChanged,
    &Manager::LoadAppOpenAd, "appopen_impression", false, true, false, true, false, false,
    "App open ad failed to open full screen content with error: "};
const Manager::FullScreenFormat kInterstitial{
    kit::AdFormat::Interstitial, "Interstitial", "interstitial", &Manager::_interstitialAdUnitId,
    &Manager::_interstitialAd, &Manager::_interstitialAdRetryAttempt, &Manager::_isInterstitialAdLoaded,
    &Manager::OnInterstitialAdStatusChanged, &Manager::LoadInterstitialAd, "ad_impression", false, false, true,
    false, true, false, "Interstitial ad failed to show: "};
const Manager::FullScreenFormat kRewarded{
    kit::AdFormat::Rewarded, "Rewarded", "rewarded", &Manager::_rewardedAdUnitId, &Manager::_rewardedAd,
    &Manager::_rewardedAdRetryAttempt, &Manager::_isRewardedAdLoaded, &Manager::OnRewardedAdStatusChanged,
    &Manager::LoadRewardedAd, "rewarded_impression", true, false, true, false, false, false,
    "Rewarded ad failed to show: "};
const Manager::FullScreenFormat kRewardedInterstitial{
    kit::AdFormat::RewardedInterstitial, "Rewarded interstitial", "rewarded interstitial",
    &Manager::_rewardedInterstitialAdUnitId, &Manager::_rewardedInterstitialAd,
    &Manager::_rewardedInterstitialAdRetryAttempt, &Manager::_isRewardedInterstitialAdLoaded,
    &Manager::OnRewardedInterstitialAdStatusChanged, &Manager::LoadRewardedInterstitialAd,
    "rewarded_interstitial_impression", true, false, true, false, false, true,
    "Rewarded interstitial ad failed to show: "};

std::string Words(const Manager::FullScreenFormat& f, const char* rest) { return std::string(f.Words) + rest; }

}  // namespace

// Grows by half per failure and stops at the sixth: n = 1 gives 1.5 s, 2 gives 2.25 s, 3 gives
// 3.375 s, and 6 or more gives about 11.39 s.
float AdmobAdsManager::RetryDelay(int32_t n) { return float(std::pow(1.5, std::min(6, n))); }

void AdmobAdsManager::LoadAppOpenAd() { LoadFullScreen(kAppOpen); }
bool AdmobAdsManager::IsAppOpenAvailable() const { return FullScreenAvailable(kAppOpen); }
void AdmobAdsManager::ShowAppOpenAd() { ShowFullScreen(kAppOpen, {}, {}); }
void AdmobAdsManager::DestroyAppOpenAd() { DestroyFullScreen(kAppOpen); }
void AdmobAdsManager::LoadInterstitialAd() { LoadFullScreen(kInterstitial); }
bool AdmobAdsManager::IsInterstitialAvailable() const { return FullScreenAvailable(kInterstitial); }
void AdmobAdsManager::ShowInterstitialAd() { ShowFullScreen(kInterstitial, {}, {}); }
void AdmobAdsManager::DestroyInterstitialAd() { DestroyFullScreen(kInterstitial); }
void AdmobAdsManager::LoadRewardedAd() { LoadFullScreen(kRewarded); }
bool AdmobAdsManager::IsRewardedVideoAvailable() const { return FullScreenAvailable(kRewarded); }
void AdmobAdsManager::ShowRewardedAdIfReady(std::function<void()> onSuccess, std::function<void()> onFailure) {
  ShowFullScreen(kRewarded, std::move(onSuccess), std::move(onFailure));
}
void AdmobAdsManager::DestroyRewardedAd() { DestroyFullScreen(kRewarded); }
void AdmobAdsManager::LoadRewardedInterstitialAd() { LoadFullScreen(kRewardedInterstitial); }
bool AdmobAdsManager::IsRewardedInterstitialAvailable() const { return FullScreenAvailable(kRewardedInterstitial); }
void AdmobAdsManager::ShowRewardedInterstitialAdIfReady(std::function<void()> onSuccess,
                                                        std::function<void()> onFailure) {
  ShowFullScreen(kRewardedInterstitial, std::move(onSuccess), std::move(onFailure));
}
void AdmobAdsManager::DestroyRewardedInterstitialAd() { DestroyFullScreen(kRewardedInterstitial); }

void AdmobAdsManager::LoadFullScreen(const FullScreenFormat& f) {
  // Both conditions count: after a close, three of the formats still hold the shown ad with loaded
  // false, and that must not block the next load.
  if (this->*f.ad && this->*f.loaded) {
    eng::Log::Info(Words(f, " ad is already loaded."));
    return;
  }
  eng::Log::Info(std::string("Loading ") + f.words + " ad.");
  // The descriptors live as long as the program, so the callback may keep this pointer until the
  // service answers.
  const FullScreenFormat* format = &f;
  kit::Services::Ads().Load(f.format, this->*f.unitId, CreateAdRequest(),
                            Guarded(this, [format](Manager& m, std::shared_ptr<kit::FullScreenAd> ad,
                                                   std::optional<kit::AdError> error) {
                              m.HandleFullScreenLoad(*format, std::move(ad), std::move(error));
                            }));
}

// Takes the outcome of one load. An error counts up the retry and schedules another load; an ad
// replaces the held one, resets the count, is announced and gets its handlers.
void AdmobAdsManager::HandleFullScreenLoad(const FullScreenFormat& f, std::shared_ptr<kit::FullScreenAd> ad,
                                           std::optional<kit::AdError> error) {
  if (error) {
    if (ad) ad->Destroy();  // an ad that comes with an error is never held
    int32_t& retry = this->*f.retry;
    if (retry < INT32_MAX) ++retry;  // saturates: the delay stopped growing long before
    float delay = RetryDelay(retry);
    eng::Log::Info(Words(f, " ad failed to load with error code: ") + std::to_string(error->code));
    if (f.logsRetryLine) {
      eng::Log::Info(std::string("Retrying to load ") + f.words + " ad in " + eng::FormatNumber(delay) +
                     " seconds. Attempt: " + std::to_string(retry));
    }
    // App-open leaves its flag as it was; the other formats clear it before the status event, so
    // listeners read the new value.
    if (f.failureClearsFlag) this->*f.loaded = false;
    f.status->Invoke(false);
    // f.load is the format's public load method, so a retry passes the already-loaded check again
    // and does nothing if an ad has arrived in the meantime.
    Invoke(f.load, delay);
    return;
  }
  // With neither ad nor error there is no status event and no retry; the held ad, the flag and the
  // count stay as they are.
  if (!ad) {
    eng::Log::Error("Unexpected error: " + Words(f, " ad loaded null ad and null error."));
    return;
  }
  eng::Log::Info(Words(f, " ad loaded with response: ") + ad->ResponseInfo());
  std::shared_ptr<kit::FullScreenAd>& held = this->*f.ad;
  // For formats that keep their ad after a close, this is where the shown one is finally released.
  // The comparison keeps an ad handed over twice from being destroyed while still in use.
  if (held && held != ad) held->Destroy();  // a replaced ad is released, not leaked in the service
  held = ad;
  // Back to 0, so a later failure begins again with the 1.5 s delay.
  this->*f.retry = 0;
  this->*f.loaded = true;
  f.status->Invoke(true);
  RegisterFullScreenHandlers(f, *ad);
}

// Handlers belong to the ad object, not to the format, so each newly loaded ad needs its own set.
void AdmobAdsManager::RegisterFullScreenHandlers(const FullScreenFormat& f, kit::FullScreenAd& ad) {
  const FullScreenFormat* p = &f;
  ad.OnAdFullScreenContentClosed.AddListener(Guarded(this, [p](Manager& m) { m.OnFullScreenClosed(*p); }));
  ad.OnAdPaid.AddListener(Guarded(this, [p](Manager& m, kit::AdValue v) { m.OnFullScreenPaid(*p, v); }));
  ad.OnAdImpressionRecorded.AddListener(Guarded(this, [p](Manager& m) { m.OnFullScreenImpression(*p); }));
  ad.OnAdClicked.AddListener(Guarded(this, [p](Manager&) { eng::Log::Info(Words(*p, " ad was clicked.")); }));
  ad.OnAdFullScreenContentOpened.AddListener(
      Guarded(this, [p](Manager&) { eng::Log::Info(Words(*p, " ad full screen content opened.")); }));
  // The rewarded kinds add their failure handler at each show.
  if (!f.rewarded) {
    ad.OnAdFullScreenContentFailed.AddListener(
        Guarded(this, [p](Manager& m, kit::AdError e) { m.OnFullScreenFailed(*p, e); }));
  }
}

bool AdmobAdsManager::FullScreenAvailable(const FullScreenFormat& f) const {
  const auto& held = this->*f.ad;
  // The loaded flag is not consulted. For the rewarded interstitial a held ad is enough here,
  // while ShowFullScreen still asks CanShowAd, so a show after a true answer can end in onFailure.
  return held && (f.availableWhenHeld || held->CanShowAd());
}

// Shows the held ad or reports that there is none to show. onFailure is called only when Show was
// not attempted; a failure reported after Show goes to OnFullScreenFailed instead.
void AdmobAdsManager::ShowFullScreen(const FullScreenFormat& f, std::function<void()> onSuccess,
                                     std::function<void()> onFailure) {
  // The local copy shares ownership, so the ad object outlives the Show call even if a handler
  // releases the manager's reference meanwhile.
  std::shared_ptr<kit::FullScreenAd> held = this->*f.ad;
  if (held && held->CanShowAd()) {
    eng::Log::Info(std::string("Showing ") + f.words + " ad.");
    if (!f.rewarded) {
      held->Show();
      return;
    }
    const FullScreenFormat* p = &f;
    held->OnAdFullScreenContentFailed.AddListener(
        Guarded(this, [p](Manager& m, kit::AdError e) { m.OnFullScreenFailed(*p, e); }));
    // Stored before Show, so the reward handler finds it even if it runs at once. A later rewarded
    // show of either kind overwrites it.
    _currentOnSuccess = std::move(onSuccess);
    held->Show(Guarded(this, [p](Manager& m, const kit::Reward&) { m.OnFullScreenReward(*p); }));
    return;
  }
  eng::Log::Error(Words(f, " ad is not ready yet."));
  // The pacing timer the facade stopped for this show stays stopped until another
  // full-screen ad reports its end.
  if (f.format == kit::AdFormat::AppOpen) {
    // App-open has no failure callback to call, so it asks for an ad for next time.
    LoadAppOpenAd();
    return;
  }
  // Callers may pass an empty function, and calling an empty std::function throws.
  if (onFailure) onFailure();
}

void AdmobAdsManager::OnFullScreenReward(const FullScreenFormat& f) {
  // Taken out before it is called, so a second reward event finds nothing to run, and a callback
  // that starts another rewarded show does not have its new entry wiped.
  auto success = std::exchange(_currentOnSuccess, nullptr);
  if (f.format == kit::AdFormat::Rewarded) {
    eng::Log::Info("Rewarded ad completed successfully.");
    if (success) success();
  } else {
    if (success) success();
    eng::Log::Info("Rewarded interstitial ad completed successfully.");
  }
}

// The release must come before the load: it clears the held ad and the flag, which would otherwise
// make LoadFullScreen return early.
void AdmobAdsManager::OnFullScreenFailed(const FullScreenFormat& f, const kit::AdError& error) {
  eng::Log::Error(f.failedToShow + error.ToString());
  // An ad that could not show is spent: release it, restart the pacing timer the
  // show stopped, and load the format again.
  ReleaseFullScreen(f);
  AdReports::AdEnded();
  (this->*f.load)();
}

// The pacing countdown restarts already at the impression and again at the close. With a period of
// 60 s, an impression at 0 s and a close at 20 s, the next timed ad is due at 80 s of game time,
// not 60.
void AdmobAdsManager::OnFullScreenImpression(const FullScreenFormat& f) {
  if (f.pacingBeforeLog) AdReports::AdEnded();
  eng::Log::Info(Words(f, " ad recorded an impression."));
  if (!f.pacingBeforeLog) AdReports::AdEnded();
}

void AdmobAdsManager::OnFullScreenPaid(const FullScreenFormat& f, const kit::AdValue& value) {
  // Built once up front because the format decides whether it is logged before or after the two
  // reports.
  std::string line = Words(f, " ad paid ") + std::to_string(value.value) + " " + value.currencyCode + ".";
  if (!f.pacingBeforeLog) eng::Log::Info(line);
  AdReports::AdEnded();
  AdReports::Paid(f.paidEvent);
  if (f.pacingBeforeLog) eng::Log::Info(line);
}

// Restarts pacing and fetches the next ad. App-open gives up the shown ad at once, whereas the
// others keep it held until a new one replaces it.
void AdmobAdsManager::OnFullScreenClosed(const FullScreenFormat& f) {
  eng::Log::Info(Words(f, " ad full screen content closed."));
  AdReports::AdEnded();
  if (f.closeDropsAd) {
    this->*f.loaded = false;
    ReleaseFullScreen(f);
  } else {
    this->*f.retry = 0;
    // Needed for the reload below: with the ad still held and the flag still true, LoadFullScreen
    // would take the shown ad for a fresh one.
    this->*f.loaded = false;
  }
  (this->*f.load)();
}

void AdmobAdsManager::ReleaseFullScreen(const FullScreenFormat& f) {
  // The member is emptied before Destroy runs, so a handler called from Destroy sees no held ad,
  // and a repeated release destroys nothing twice.
  if (auto held = std::exchange(this->*f.ad, nullptr)) held->Destroy();
  this->*f.loaded = false;
}

void AdmobAdsManager::DestroyFullScreen(const FullScreenFormat& f) {
  // Returns before logging, so the log names only ads that were really held.
  if (!(this->*f.ad)) return;
  eng::Log::Info(std::string("Destroying ") + f.words + " ad.");
  ReleaseFullScreen(f);
}
