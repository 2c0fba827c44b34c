/*
 * Checks the calls the game makes for ads, from AdsFunction through the remote switches and the
 * facade down to the wrapper and the fake ad service. MakeAll builds the managers and runs the
 * boot, whose configs event makes the facade start the ad network. A show stops the pacing timer
 * and the end of the ad restarts it. Some tests leave a manager out to see where the chain stops,
 * and the last ones cover the MREC viewer and the reward notices.
 */
#include "engine/core/Time.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Ads/MRECViewer.h"
#include "game/Scripts/Ads/RewardedNotify.h"
#include "tests/game/Ads/AdsTest.h"

namespace {

using eng::LogLevel;
using kit::AdFormat;
using test::TestLog;

class AdsFacadeTest : public test::AdsTest {
 protected:
  /// Analytics, wrapper, facade and pacing as the scene makes them, with the boot applied.
  void MakeAll() {
    analytics = MakeAnalytics();
    wrapper = MakeWrapper();
    facade = MakeFacade(wrapper);
    pacing = MakePacing();
    analytics->BootStart();  // in the same frame as the facade's creation
    // The answers are delivered before any frame runs, so a facade that waited for its first frame
    // to subscribe would miss the configs event.
    services.FlushAll();
    world->RunFrames(1);
  }
  RewardedNotify* MakeNotices() {
    auto* notify = world->CreateObject("Notices")->AddComponent<RewardedNotify>();
    notify->rewardedAd_Message = world->CreateObject("RewardedAdMessage");
    notify->noAd_Message = world->CreateObject("NoAdMessage");
    // Both messages start hidden, so a visible one proves that a notice was raised.
    notify->rewardedAd_Message->SetActive(false);
    notify->noAd_Message->SetActive(false);
    return notify;
  }
  AnalyticsManager* analytics = nullptr;
  AdmobAdsManager* wrapper = nullptr;
  AdsManager* facade = nullptr;
  AdCounterManager* pacing = nullptr;
};

TEST_F(AdsFacadeTest, TheConfigsEventOfABootStartedAtOnceReachesTheFacade) {
  MakeAll();
  EXPECT_TRUE(Logged("Initializing AdMob"));
  EXPECT_TRUE(Logged("SDK Initialized"));
  EXPECT_EQ(services.ads->loads.size(), 4u);
  // Every call subscribes once more: the next initialisation is reported twice.
  facade->InitializeAdNetwork();
  services.FlushAll();
  // The boot logs the line once. The second initialisation reaches two subscriptions and logs it
  // twice more, which makes 3.
  EXPECT_EQ(TestLog::Count(LogLevel::Info, "SDK Initialized"), 3);
}

TEST_F(AdsFacadeTest, InterstitialShowSetsTheSkipFlagStopsTheTimerAndAReadyVideoPays) {
  MakeAll();
  auto* notify = MakeNotices();
  world->CreateObject("Ads")->AddComponent<AdsFunction>();
  auto interstitial = services.ads->Fill(AdFormat::Interstitial);
  auto rewarded = services.ads->Fill(AdFormat::Rewarded);

  AdsFunction::ShowAd();
  EXPECT_TRUE(DataConstants::skipNextAppOpenAd);
  EXPECT_FALSE(pacing->isTimerRunning);
  EXPECT_EQ(interstitial->shows, 1);
  interstitial->OnAdFullScreenContentClosed.Invoke();
  EXPECT_TRUE(pacing->isTimerRunning);

  AdsFunction::Instance->RewardedAd();
  EXPECT_FALSE(pacing->isTimerRunning);
  rewarded->Earn();
  // The notice follows the reward itself; the ad has not been closed yet.
  EXPECT_TRUE(notify->rewardedAd_Message->activeSelf());
  world->RunSeconds(2.1f);
  EXPECT_FALSE(notify->rewardedAd_Message->activeSelf());

  AdsFunction::Instance->RewardedAd();  // shown already: nothing ready
  EXPECT_TRUE(Logged("No Video Available"));
  // With nothing ready the call ends in the log line, and the notice for a failed ad stays hidden.
  EXPECT_FALSE(notify->noAd_Message->activeSelf());
}

TEST_F(AdsFacadeTest, MissingManagersGiveTheNotFoundLinesAndSkipTheStep) {
  world->CreateObject("Ads")->AddComponent<AdsFunction>();
  AdsFunction::ShowBannerAd();
  AdsFunction::ShowAd();
  // One warning for each of the two calls; without analytics the switches are passed over and the
  // calls still go on.
  EXPECT_EQ(TestLog::Count(LogLevel::Warning, "AnalyticsManager not found: the remote switches are skipped"), 2);

  MakeAnalytics();
  AdsFunction::ShowBannerAd();
  AdsFunction::ShowAd();
  AdsFunction::Instance->RewardedAd();
  EXPECT_TRUE(Logged("Banner ad not found..."));
  EXPECT_TRUE(Logged("Interstisial ad not found..."));
  EXPECT_TRUE(Logged("Rewarded ad not found..."));

  // A facade and a ready ad, but no pacing manager to stop: nothing is shown, and the
  // skip flag, set before the pacing manager is asked, stays set.
  auto* w = InitialisedWrapper();
  MakeFacade(w);
  auto interstitial = services.ads->Fill(AdFormat::Interstitial);
  // The same not-found line was logged above, so without clearing it the check below would prove
  // nothing.
  TestLog::Clear();
  AdsFunction::ShowAd();
  EXPECT_EQ(interstitial->shows, 0);
  EXPECT_TRUE(Logged("Interstisial ad not found..."));
  EXPECT_TRUE(DataConstants::skipNextAppOpenAd);
}

TEST_F(AdsFacadeTest, WithoutAWrapperOnlyTheFacadesWarningsAndTheFailureCallback) {
  MakeAnalytics();
  auto* f = MakeFacade(nullptr);
  MakePacing();
  world->RunFrames(1);
  // The result is true although no wrapper exists to show anything, and the skip flag stays unset.
  EXPECT_TRUE(f->ShowInterstitialAd());
  EXPECT_TRUE(TestLog::Has(LogLevel::Warning, "AdMob manager not assigned!"));
  EXPECT_FALSE(DataConstants::skipNextAppOpenAd);
  int failures = 0;
  f->ShowRewardedAd({}, [&] { ++failures; });
  EXPECT_TRUE(TestLog::Has(LogLevel::Warning, "AdmobAdsManager not assigned!"));
  // The failure callback runs exactly once, so a caller waiting for an outcome still gets one
  // without a wrapper.
  EXPECT_EQ(failures, 1);
  TestLog::ExpectError("No ad managers assigned! Ads will not function.");
  f->InitializeAdNetwork();
}

TEST_F(AdsFacadeTest, ARewardedInterstitialStandsInWhenNoRewardedAdIsReady) {
  MakeAll();
  // Only this format is filled, so the rewarded request has to fall back to it and pass the
  // success callback along.
  auto ri = services.ads->Fill(AdFormat::RewardedInterstitial);
  int successes = 0;
  facade->ShowRewardedAd([&] { ++successes; }, {});
  EXPECT_EQ(ri->shows, 1);
  ri->Earn();
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(Logged("Rewarded interstitial ad completed successfully."));
}

TEST_F(AdsFacadeTest, AShownMrecIsHiddenWhenItsViewerClosesWhateverTheSwitchSays) {
  MakeAll();
  auto* panel = world->CreateObject("Panel");
  // The panel is inactive while the viewer is added, so the first activation comes when the panel
  // is complete.
  panel->SetActive(false);
  panel->AddComponent<MRECViewer>();
  panel->SetActive(true);
  ASSERT_EQ(services.ads->views.size(), 2u);  // banner from the initialisation, then the MREC
  auto mrec = services.ads->views[1];
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(mrec->shows, 1);
  analytics->_GameData.showMrecAd = false;
  panel->SetActive(false);
  // The first opening creates and loads the view, the first close hides it, and the second opening
  // shows it. With the switch off the next close still hides it, making 2 hides, while the last
  // opening adds no show.
  EXPECT_EQ(mrec->hides, 2);
  panel->SetActive(true);
  EXPECT_EQ(mrec->shows, 1);
}

TEST_F(AdsFacadeTest, ANoticeOutlivesItsDisabledComponentButNotItsInactiveObject) {
  auto* notify = MakeNotices();
  notify->MessageFailed();
  notify->SetEnabled(false);
  world->RunSeconds(1.5f);
  // The message stays up for about 2 seconds: still visible at 1.5, gone at 2.1. Disabling the
  // component does not cut that short.
  EXPECT_TRUE(notify->noAd_Message->activeSelf());
  world->RunSeconds(0.6f);
  EXPECT_FALSE(notify->noAd_Message->activeSelf());

  notify->SetEnabled(true);
  notify->MessageSuccessful();
  notify->gameObject()->SetActive(false);
  // No frame runs in between, so deactivating the object must hide the message at once.
  EXPECT_FALSE(notify->rewardedAd_Message->activeSelf());
}

}  // namespace
