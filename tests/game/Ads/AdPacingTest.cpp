/*
 * Runs the pacing timer, its countdown overlay and the app-open offer on resume in a simulated
 * world, and counts the ads shown. MakeAll builds the managers and a hidden overlay, and
 * UntilOverlay measures the game time until that overlay appears. Fill supplies a loaded ad, and
 * invoking its closed event plays the end of the show, which restarts the timer.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Ads/AD_Counter.h"
#include "game/Scripts/Ads/AdCountdown.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "tests/game/Ads/AdsTest.h"

namespace {

using kit::AdFormat;
using test::TestLog;

class AdPacingTest : public test::AdsTest {
 protected:
  void MakeAll(float timerValue, bool isTimerAd = true) {
    analytics = MakeAnalytics();
    analytics->_GameData.timerValue = timerValue;
    analytics->_GameData.isTimerAd = isTimerAd;
    wrapper = InitialisedWrapper();
    MakeFacade(wrapper);
    pacing = MakePacing();
    auto* overlay = world->CreateObject("Overlay");
    // UntilOverlay reads this flag, so an overlay that started active would end the first wait at
    // 0.
    overlay->SetActive(false);
    counter = overlay->AddComponent<AD_Counter>();
    counter->CounterText = world->CreateObject("CounterText")->AddComponent<eng::Text>();
    pacing->ViewAdMenuWithCounter = overlay;
    world->RunFrames(1);
  }
  /// Steps single frames until the overlay shows, at most seconds of game time; the time taken.
  float UntilOverlay(float seconds) {
    float t = 0;
    while (!counter->gameObject()->activeSelf() && t < seconds) {
      world->RunFrames(1);
      t += world->settings().fixedFrameTime;
    }
    // On a timeout this is the limit to within a frame, so a result near 12 from UntilOverlay(12)
    // means that no overlay came.
    return t;
  }
  AnalyticsManager* analytics = nullptr;
  AdmobAdsManager* wrapper = nullptr;
  AdCounterManager* pacing = nullptr;
  AD_Counter* counter = nullptr;
};

TEST_F(AdPacingTest, TheTimerRunsItsPeriodThenTheThreeTwoOneOverlayThenTheInterstitial) {
  MakeAll(5);
  auto ad = services.ads->Fill(AdFormat::Interstitial);
  EXPECT_NEAR(UntilOverlay(10), 5, 0.05f);
  std::vector<std::string> texts;
  while (counter->gameObject()->activeSelf()) {
    // The text stays the same for many frames; storing changes alone leaves one entry per step.
    if (texts.empty() || texts.back() != counter->CounterText->text) texts.push_back(counter->CounterText->text);
    world->RunFrames(1);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"SHOWING AD : 3", "SHOWING AD : 2", "SHOWING AD : 1"}));
  EXPECT_EQ(ad->shows, 1);
  EXPECT_FALSE(pacing->isTimerRunning);
  ad->OnAdFullScreenContentClosed.Invoke();
  auto next = services.ads->Fill(AdFormat::Interstitial);
  // A second wait of about 5 shows that closing the ad restarts the full period and does not
  // resume a remainder.
  EXPECT_NEAR(UntilOverlay(10), 5, 0.05f);
}

TEST_F(AdPacingTest, TheTimerStaysStoppedWhenTheInterstitialIsGoneAtTheEndOfTheOverlayUntilAnAdEnds) {
  MakeAll(5);
  auto ad = services.ads->Fill(AdFormat::Interstitial);
  UntilOverlay(10);
  ad->canShow = false;  // expired during the overlay
  TestLog::ExpectError("Interstitial ad is not ready yet.");
  // Long enough to outlast the whole overlay, so the show attempt has been made when the checks
  // run.
  world->RunSeconds(0.7f);
  EXPECT_EQ(ad->shows, 0);
  EXPECT_FALSE(pacing->isTimerRunning);
  EXPECT_TRUE(DataConstants::skipNextAppOpenAd);
  world->RunSeconds(6);
  EXPECT_FALSE(counter->gameObject()->activeSelf());

  auto rewarded = services.ads->Fill(AdFormat::Rewarded);
  // The closed event of another format is enough to restart the timer, here from the full 5
  // seconds.
  rewarded->OnAdFullScreenContentClosed.Invoke();
  EXPECT_TRUE(pacing->isTimerRunning);
  EXPECT_NEAR(pacing->currentCounter, 5, 0.1f);
}

TEST_F(AdPacingTest, NoReadyInterstitialOrTheSwitchOffMeansNoOverlay) {
  MakeAll(5);
  EXPECT_NEAR(UntilOverlay(12), 12.0f, 0.02f);
  NewWorld();
  services.Renew();
  MakeAll(5, false);
  // An ad is ready this time, so the switch alone must hold the overlay back.
  services.ads->Fill(AdFormat::Interstitial);
  EXPECT_NEAR(UntilOverlay(12), 12.0f, 0.02f);
  // The end of an ad normally restarts the timer; with the switch off it must not.
  pacing->OnAdEnd();
  EXPECT_NEAR(UntilOverlay(12), 12.0f, 0.02f);
}

TEST_F(AdPacingTest, AResumeOffersTheAppOpenAdUnlessTheLastAdWasAnInterstitialOrAVideo) {
  MakeAll(60);
  auto appOpen = services.ads->Fill(AdFormat::AppOpen);
  DataConstants::skipNextAppOpenAd = true;
  world->SetAppPaused(true);
  world->SetAppPaused(false);
  // The first resume uses up the flag without a show, so the second one can offer the ad.
  EXPECT_FALSE(DataConstants::skipNextAppOpenAd);
  EXPECT_EQ(appOpen->shows, 0);
  world->SetAppPaused(true);
  world->SetAppPaused(false);
  EXPECT_EQ(appOpen->shows, 1);
  EXPECT_FALSE(pacing->isTimerRunning);
}

TEST_F(AdPacingTest, TheStandAloneCountdownCountsThreeTwoOneAtItsInterval) {
  MakeAll(60);
  world->CreateObject("Ads")->AddComponent<AdsFunction>();
  auto* panel = world->CreateObject("TimerPanel");
  auto* countdown = world->CreateObject("Countdown")->AddComponent<AdCountdown>();
  countdown->adInterval = 4;
  countdown->timerPanel = panel;
  countdown->countdownText = panel->AddComponent<eng::Text>();
  auto ad = services.ads->Fill(AdFormat::Interstitial);
  // With an interval of 4, "3" appears at 4 seconds, "2" at 5, and the ad has been shown by 7.05.
  world->RunSeconds(4.05f);
  EXPECT_EQ(countdown->countdownText->text, "3");
  world->RunSeconds(1);
  EXPECT_EQ(countdown->countdownText->text, "2");
  world->RunSeconds(2);
  EXPECT_EQ(ad->shows, 1);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
