/*
 * Drives the ad wrapper against fake consent, ad and analytics services and checks what it loads,
 * shows, logs and releases. Initialize starts the consent flow, which leads on to the SDK start
 * and the first loads, but the answers arrive only when FlushAll delivers them. From then on the
 * tests answer loads with Fill, Fail or Answer and raise the events of the returned ads by hand.
 * Many checks read the log, so expected errors are announced before the step that logs them.
 */
#include <climits>

#include "tests/game/Ads/AdsTest.h"

namespace {

using eng::LogLevel;
using kit::AdFormat;
using test::TestLog;

class AdmobAdsManagerTest : public test::AdsTest {};

TEST_F(AdmobAdsManagerTest, ConsentPathsEndInInitialisationOrInTheirErrorLine) {
  struct Case {
    const char* name;
    std::optional<kit::FormError> updateError;
    bool canRequestAds;
    std::optional<kit::FormError> formError;
    bool accepts;
    // Log lines the case must produce, with their levels; the Error entries are also announced
    // through ExpectError before the run.
    std::vector<std::pair<LogLevel, std::string>> lines;
    // False also means that no ad load may have been requested.
    bool initialised;
  } cases[] = {
      {"gathered before", {}, true, {}, true,
       {{LogLevel::Info, "Consent has already been gathered or is not required."}}, true},
      {"update fails", kit::FormError{1, "offline"}, true, {}, true,
       {{LogLevel::Error, "Failed to update consent information: offline"}}, false},
      {"form accepted", {}, false, {}, true,
       {{LogLevel::Info, "Consent not obtained and is required. Loading consent form."},
        {LogLevel::Info, "Consent form loaded and shown successfully."}}, true},
      {"form declined", {}, false, {}, false,
       {{LogLevel::Info, "Consent form loaded and shown successfully."},
        {LogLevel::Error, "Cannot initialize Google Mobile Ads SDK. Consent not obtained."}}, false},
      {"form fails", {}, false, kit::FormError{2, "no form"}, true,
       {{LogLevel::Error, "Failed to load and show consent form: no form"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share some lines, such as the one for a form shown successfully, so a line left from
    // an earlier case could satisfy a later check.
    TestLog::Clear();
    for (auto& [level, text] : c.lines) {
      if (level == LogLevel::Error) TestLog::ExpectError(text);
    }
    // An update error ends the flow whatever canRequestAds says: "update fails" sets it to true
    // and still expects no initialisation. Without that error, true skips the form, and false
    // leaves the outcome to the form's own error or the user's answer.
    services.consent->updateError = c.updateError;
    services.consent->canRequestAds = c.canRequestAds;
    services.consent->formError = c.formError;
    services.consent->answerAccepts = c.accepts;
    services.ads->loads.clear();
    auto* wrapper = MakeWrapper();
    wrapper->Initialize();
    EXPECT_TRUE(Logged("Initializing consent management."));
    // Initialize must return before the SDK start is logged, even when consent was gathered
    // before; the rest follows from the queued answers.
    EXPECT_FALSE(TestLog::Has(LogLevel::Info, "Initializing Google Mobile Ads SDK.")) << "inside the call";
    services.FlushAll();
    for (auto& [level, text] : c.lines) EXPECT_TRUE(TestLog::Has(level, text)) << text;
    EXPECT_EQ(Logged("Google Mobile Ads initialization complete."), c.initialised);
    // The four full-screen formats go through loads. The banner is requested through a view and is
    // not counted here.
    EXPECT_EQ(services.ads->loads.size(), c.initialised ? 4u : 0u);
    eng::Destroy(wrapper->gameObject());
    // The frame lets the destruction take effect, so the next case starts without this wrapper.
    world->RunFrames(1);
  }
  // The simulator, then the built-in developer device of 32 hexadecimal digits.
  const auto& hashedIds = services.consent->parameters.consentDebugSettings.testDeviceHashedIds;
  ASSERT_EQ(hashedIds.size(), 2u);
  EXPECT_EQ(hashedIds[0], "SIMULATOR");
  EXPECT_EQ(hashedIds[1].size(), 32u);
  EXPECT_EQ(hashedIds[1].find_first_not_of("0123456789abcdefABCDEF"), std::string::npos);
  EXPECT_FALSE(services.consent->parameters.tagForUnderAgeOfConsent);
}

TEST_F(AdmobAdsManagerTest, InitialisationRaisesItsReadyFlagAndLoadsEveryFormatButTheMrec) {
  // One adapter that is not ready is enough to make the reported flag false, yet the loads checked
  // below still start.
  services.ads->initStatus = kit::InitializationStatus{{{"a", kit::AdapterState::Ready}, {"b", kit::AdapterState::NotReady}}};
  auto* wrapper = MakeWrapper();
  // Set before Initialize so that it reaches the consent settings, where it replaces the built-in
  // device and leaves the simulator entry first.
  wrapper->developerDeviceHashedId = "0123456789abcdef0123456789abcdef";
  std::vector<bool> raised;
  // Collecting the values in a list checks both what was reported and how often.
  wrapper->OnAdSdkInitialized.AddListener([&](bool ready) { raised.push_back(ready); });
  wrapper->Initialize();
  services.FlushAll();
  EXPECT_EQ(raised, std::vector<bool>{false});
  EXPECT_FALSE(wrapper->IsAdSdkInitialized());
  EXPECT_TRUE(Logged("Adapter a status: Ready"));
  EXPECT_TRUE(Logged("Adapter b status: NotReady"));
  std::vector<AdFormat> formats;
  for (auto& l : services.ads->loads) formats.push_back(l.format);
  // The comparison is ordered, so the sequence of the load requests is part of what is checked.
  // The banner shows up as the single view below, and no MREC view exists yet.
  EXPECT_EQ(formats, (std::vector<AdFormat>{AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded,
                                            AdFormat::RewardedInterstitial}));
  ASSERT_EQ(services.ads->views.size(), 1u);
  EXPECT_EQ(services.ads->viewSizes[0], kit::AdSize::Banner());
  EXPECT_EQ(services.ads->configuration.testDeviceIds, std::vector<std::string>{"YOUR_TEST_DEVICE_ID"});
  EXPECT_EQ(services.consent->parameters.consentDebugSettings.testDeviceHashedIds,
            (std::vector<std::string>{"SIMULATOR", "0123456789abcdef0123456789abcdef"}));

  TestLog::ExpectError("Google Mobile Ads initialization failed.");
  // With no status at all the initialisation counts as failed: no load starts and the flag is not
  // raised again, so the list keeps its one entry from the first run.
  services.ads->initStatus.reset();
  services.ads->loads.clear();
  wrapper->Initialize();
  services.FlushAll();
  EXPECT_TRUE(services.ads->loads.empty());
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(AdmobAdsManagerTest, FailedLoadsRetryAfterGrowingDelaysThatStopGrowing) {
  auto* wrapper = InitialisedWrapper();
  // Attempt n waits 1.5 to the power n, with n capped at 6. Attempt 2 gives 1.5 * 1.5 = 2.25,
  // while attempts 6 and 7 both give 11.390625.
  const double delays[] = {1.5, 2.25, 3.375, 5.0625, 7.59375, 11.390625, 11.390625};
  int attempt = 0;
  for (double delay : delays) {
    ++attempt;
    // This answers the load in flight, which is the one from the initialisation at first and the
    // one from the previous retry afterwards. A retry that never fired would leave nothing to
    // fail.
    services.ads->Fail(AdFormat::AppOpen, 3);
    EXPECT_TRUE(Logged("App open ad failed to load with error code: 3"));
    EXPECT_TRUE(Logged("Retrying to load app open ad in " + eng::FormatNumber(delay) + " seconds. Attempt: " +
                       std::to_string(attempt)));
    // The two waits bracket the delay by 0.05 seconds on either side. For 1.5 there must be no new
    // load at 1.45 and exactly one at 1.55.
    world->RunSeconds(float(delay) - 0.05f);
    EXPECT_EQ(services.ads->LoadsOf(AdFormat::AppOpen), 0) << delay;
    world->RunSeconds(0.1f);
    EXPECT_EQ(services.ads->LoadsOf(AdFormat::AppOpen), 1) << delay;
  }
  services.ads->Fill(AdFormat::AppOpen);
  // A successful load clears the count, so a later failure would start again from the shortest
  // delay.
  EXPECT_EQ(wrapper->_appOpenAdRetryAttempt, 0);
  EXPECT_TRUE(wrapper->_isAppOpenAdLoaded);

  // The counter saturates; the delay stays at its last step.
  wrapper->_rewardedAdRetryAttempt = INT32_MAX;
  // One more than INT32_MAX would overflow a signed integer, which C++ leaves undefined. The count
  // therefore has to stay where it is, while the retry is still scheduled.
  services.ads->Fail(AdFormat::Rewarded, 2);
  EXPECT_EQ(wrapper->_rewardedAdRetryAttempt, INT32_MAX);
  EXPECT_TRUE(wrapper->IsInvoking(&AdmobAdsManager::LoadRewardedAd));
  // The delay must stop growing with the attempt number, or so large a count would give a wait
  // that never ends. The expected value is 729/64, which a float holds exactly, so plain equality
  // works.
  EXPECT_EQ(AdmobAdsManager::RetryDelay(INT32_MAX), 11.390625f);
}

TEST_F(AdmobAdsManagerTest, AdsThatArriveWithAnErrorOrAreReplacedAreDestroyed) {
  auto* wrapper = InitialisedWrapper();
  auto withError = std::make_shared<fakes::FullScreenAd>(AdFormat::Interstitial);
  // An answer that carries both an ad and an error counts as a failure: the ad is destroyed at
  // once and the wrapper keeps no reference to it.
  services.ads->Answer(AdFormat::Interstitial, withError, kit::AdError{1, "late"});
  EXPECT_TRUE(withError->destroyed);
  EXPECT_FALSE(wrapper->_interstitialAd);

  auto first = services.ads->Fill(AdFormat::Rewarded);
  wrapper->_isRewardedAdLoaded = false;  // a second load in flight after a failure report
  wrapper->LoadRewardedAd();
  auto second = services.ads->Fill(AdFormat::Rewarded);
  // The wrapper holds one ad per format, so accepting the second means releasing the first. The ad
  // just accepted must not be the one destroyed.
  EXPECT_TRUE(first->destroyed);
  EXPECT_FALSE(second->destroyed);
  EXPECT_EQ(wrapper->_rewardedAd, second);

  TestLog::ExpectError("Unexpected error: Rewarded interstitial ad loaded null ad and null error.");
  // An answer with neither ad nor error is logged as unexpected, and unlike a normal failure it
  // schedules no retry.
  services.ads->Answer(AdFormat::RewardedInterstitial, nullptr, std::nullopt);
  EXPECT_FALSE(wrapper->IsInvoking(&AdmobAdsManager::LoadRewardedInterstitialAd));
}

TEST_F(AdmobAdsManagerTest, RewardedShowCallsSuccessOnceOnTheRewardAndFailureWhenNotReady) {
  auto* wrapper = InitialisedWrapper();
  int successes = 0, failures = 0;
  auto onSuccess = [&] { ++successes; };
  auto onFailure = [&] { ++failures; };
  TestLog::ExpectError("Rewarded ad is not ready yet.");
  // The load from the initialisation has not been answered yet, so the failure callback runs
  // during the call.
  wrapper->ShowRewardedAdIfReady(onSuccess, onFailure);
  EXPECT_EQ(failures, 1);

  auto ad = services.ads->Fill(AdFormat::Rewarded);
  EXPECT_TRUE(wrapper->IsRewardedVideoAvailable());
  wrapper->ShowRewardedAdIfReady(onSuccess, onFailure);
  EXPECT_TRUE(Logged("Showing rewarded ad."));
  EXPECT_EQ(ad->shows, 1);
  ad->Earn();
  // The reward is reported twice for one show, and the success callback must still run once, or
  // the player would be paid double.
  ad->Earn();
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(Logged("Rewarded ad completed successfully."));
  // Closing clears the loaded flag and requests the next ad. It does not count as a failure, so
  // failures stays at the 1 from the first attempt.
  ad->OnAdFullScreenContentClosed.Invoke();
  EXPECT_TRUE(Logged("Rewarded ad full screen content closed."));
  EXPECT_FALSE(wrapper->_isRewardedAdLoaded);
  EXPECT_EQ(services.ads->LoadsOf(AdFormat::Rewarded), 1);
  EXPECT_EQ(failures, 1);
}

TEST_F(AdmobAdsManagerTest, AFailedShowReleasesTheAdReloadsAndRestartsThePacingTimer) {
  // The failure handlers restart the pacing timer, so this test needs the analytics and pacing
  // managers beside the wrapper.
  MakeAnalytics();
  auto* pacing = MakePacing();
  auto* wrapper = InitialisedWrapper();
  struct Case {
    AdFormat format;
    const char* line;
  } cases[] = {
      {AdFormat::Interstitial, "Interstitial ad failed to show: Code: 9, Message: gone"},
      {AdFormat::Rewarded, "Rewarded ad failed to show: Code: 9, Message: gone"},
      {AdFormat::AppOpen, "App open ad failed to open full screen content with error: Code: 9, Message: gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TestLog::ExpectError(c.line);
    auto ad = services.ads->Fill(c.format);
    switch (c.format) {
      case AdFormat::Interstitial: wrapper->ShowInterstitialAd(); break;
      case AdFormat::Rewarded: wrapper->ShowRewardedAdIfReady({}, {}); break;
      default: wrapper->ShowAppOpenAd(); break;
    }
    // Stops the timer explicitly, so that finding it running after the failure proves that the
    // failure handler restarted it.
    pacing->OnAdStarted();
    ad->OnAdFullScreenContentFailed.Invoke({9, "gone"});
    EXPECT_TRUE(ad->destroyed);
    // One load of this format is in flight again, so a failed show does not leave the format
    // without an ad.
    EXPECT_EQ(services.ads->LoadsOf(c.format), 1);
    EXPECT_TRUE(pacing->isTimerRunning);
  }
}

TEST_F(AdmobAdsManagerTest, PaidReportsSendTheirFormatsEventOnlyWhileAnalyticsIsUp) {
  auto* analytics = MakeAnalytics();
  auto* wrapper = InitialisedWrapper();
  auto interstitial = services.ads->Fill(AdFormat::Interstitial);
  interstitial->OnAdPaid.Invoke({1200, "EUR"});
  EXPECT_TRUE(Logged("Interstitial ad paid 1200 EUR."));
  // A report that comes before analytics is up is logged but not kept for later. The final list
  // therefore holds a single ad_impression, from the second interstitial report.
  EXPECT_TRUE(services.analytics->events.empty());

  analytics->SetFirebaseInitialized(true);
  auto appOpen = services.ads->Fill(AdFormat::AppOpen);
  auto rewarded = services.ads->Fill(AdFormat::Rewarded);
  auto rewardedInterstitial = services.ads->Fill(AdFormat::RewardedInterstitial);
  // The request creates the MREC view after the banner's, which makes the banner views[0] and the
  // MREC views[1] in the calls below.
  wrapper->ShowMrecAd();
  interstitial->OnAdPaid.Invoke({1, "USD"});
  appOpen->OnAdPaid.Invoke({1, "USD"});
  rewarded->OnAdPaid.Invoke({1, "USD"});
  rewardedInterstitial->OnAdPaid.Invoke({1, "USD"});
  services.ads->views[0]->OnAdPaid.Invoke({1, "USD"});
  services.ads->views[1]->OnAdPaid.Invoke({1, "USD"});
  // The events are listed in the order of the paid reports above, and the interstitial is the
  // format that sends the plain ad_impression name.
  EXPECT_EQ(services.analytics->events,
            (std::vector<std::string>{"ad_impression", "appopen_impression", "rewarded_impression",
                                      "rewarded_interstitial_impression", "banner_impression", "mrec_impression"}));
  EXPECT_TRUE(Logged("MREC ad paid 1 USD."));
}

TEST_F(AdmobAdsManagerTest, ViewsAreCreatedAndLoadedOnTheFirstRequestAndShownOnLaterOnes) {
  services.consent->canRequestAds = false;
  auto* wrapper = MakeWrapper();
  wrapper->ShowBannerAd();
  // Hiding a view that was never created must neither fail nor create one.
  wrapper->HideMrecAd();
  EXPECT_TRUE(services.ads->views.empty());

  services.consent->canRequestAds = true;
  TestLog::Clear();
  wrapper->ShowBannerAd();
  ASSERT_EQ(services.ads->views.size(), 1u);
  auto banner = services.ads->views[0];
  EXPECT_TRUE(Logged("Creating banner view."));
  EXPECT_TRUE(Logged("Loading banner ad."));
  // The first request creates the view and loads it but makes no Show call; that comes with the
  // next request.
  EXPECT_EQ(banner->shows, 0);
  banner->OnBannerAdLoaded.Invoke();
  EXPECT_TRUE(Logged("Banner ad loaded with response: fake view"));
  wrapper->ShowBannerAd();
  EXPECT_TRUE(Logged("Showing banner ad."));
  EXPECT_EQ(banner->shows, 1);
  wrapper->LoadBannerAd();
  EXPECT_TRUE(Logged("Banner ad is already loaded."));
  // The loaded event has marked the banner as loaded, so the extra LoadBannerAd call ends at its
  // log line and the count stays at 1.
  EXPECT_EQ(banner->loads, 1);

  TestLog::ExpectError("MREC ad failed to load with error: Code: 3, Message: No fill.");
  wrapper->ShowMrecAd();
  auto mrec = services.ads->views[1];
  EXPECT_EQ(services.ads->viewSizes[1], kit::AdSize::MediumRectangle());
  mrec->OnBannerAdLoadFailed.Invoke({3, "No fill."});
  wrapper->ShowMrecAd();
  EXPECT_TRUE(Logged("Showing MREC ad."));
  // After the failed load the second request shows the existing view and does not load it again,
  // so the count stays at 1.
  EXPECT_EQ(mrec->loads, 1);

  TestLog::Clear();
  // Destroying the wrapper has to release both views, the loaded banner as well as the MREC whose
  // load failed. The cleanup is checked after a frame has run.
  eng::Destroy(wrapper->gameObject());
  world->RunFrames(1);
  EXPECT_TRUE(Logged("AdManager OnDestroy called. Cleaning up ad objects."));
  EXPECT_TRUE(Logged("Destroying banner ad."));
  EXPECT_TRUE(Logged("Destroying MREC ad."));
  EXPECT_TRUE(banner->destroyed && mrec->destroyed);
}

TEST_F(AdmobAdsManagerTest, StatusLogOfAFreshWrapper) {
  // No Initialize here: the report must work before any ad or view exists, and it comes as one log
  // entry with the formats in a fixed order.
  MakeWrapper()->LogAdStatuses();
  EXPECT_TRUE(Logged(
      "Ad Statuses:\nAppOpen: Not Loaded\nBanner: Not Loaded\nMREC: Not Loaded\nInterstitial: Not Loaded\n"
      "Rewarded: Not Loaded\nRewardedInterstitial: Not Loaded"));
}

}  // namespace
