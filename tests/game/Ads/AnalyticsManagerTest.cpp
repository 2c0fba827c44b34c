/*
 * Boots the analytics manager against fake services and checks the configuration it ends up with,
 * its log and its configs event. The boot goes through the dependency check, the remote defaults,
 * the fetch and the activation, and then applies the GameData text. A step that fails ends the
 * boot with an error line and no event, and the record stays as it was. The fixture's Boot sets
 * the remote text, subscribes, starts the boot, flushes the answers and returns how often the
 * event was raised.
 */
#include "tests/game/Ads/AdsTest.h"

namespace {

using eng::LogLevel;
using test::TestLog;

class AnalyticsManagerTest : public test::AdsTest {
 protected:
  /// Boots with the remote text (none: the server has no value) and counts the event.
  int Boot(AnalyticsManager* m, std::optional<std::string> remote) {
    services.remote->value = std::move(remote);
    int raised = 0;
    // Subscribed before the boot starts, so no event can be missed and the count is complete.
    m->OnConfigsUpdated.AddListener([&raised] { ++raised; });
    m->BootStart();
    services.FlushAll();
    return raised;
  }
  const std::string sceneText = AnalyticsManager::GameDataConfig{}.ToJson();
};

TEST_F(AnalyticsManagerTest, BootWithoutARemoteValueAppliesTheSceneRecordAndRaisesOnce) {
  auto* m = MakeAnalytics();
  // Pins the exact serialised form, including the member order and 60.0 for a whole number,
  // because this text is also what the remote defaults are given.
  EXPECT_EQ(sceneText,
            "{\"isInternetPanel\":true,\"isTimerAd\":true,\"timerValue\":60.0,\"showBannerAd\":true,"
            "\"showMrecAd\":true,\"showAppOpenAds\":false,\"showAppOpenAdsOnResume\":true,"
            "\"showInterstitialAd\":true,\"showRewardedInterstitialAd\":true}");
  // An activation that reports false is no error: the boot goes on, applies the record and raises
  // its event.
  services.remote->activated = false;
  EXPECT_EQ(Boot(m, std::nullopt), 1);
  for (const char* line : {"Firebase initialized successfully.", "Default Remote Config values set.",
                           "Remote config fetch called.", "Remote config activated: False"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
  EXPECT_TRUE(Logged("Fetched GameData: " + sceneText));
  EXPECT_EQ(services.remote->defaults.at("GameData"), sceneText);
  // A cache age of zero asks the service for fresh values at every boot.
  EXPECT_EQ(services.remote->fetchAge, 0);
  EXPECT_TRUE(m->FirebaseInitialized());
  m->SendCustomEvent("banner_impression");
  EXPECT_EQ(services.analytics->events, std::vector<std::string>{"banner_impression"});
}

TEST_F(AnalyticsManagerTest, RemoteTextsAreAppliedMemberByMemberOrRejectedWhole) {
  struct Case {
    const char* text;
    // True when the text is a JSON object. A single bad member does not change that: the member
    // keeps its default, a warning is logged and the event is still raised.
    bool applied;
    // The value expected after the boot; 60 is the default, which stays when the text or this
    // member is refused.
    float timerValue;
    bool showBannerAd;
    const char* line;  ///< the warning or error it logs, if any
  } cases[] = {
      {"{\"timerValue\":5}", true, 5, true, nullptr},
      {"{\"showBannerAd\":false,\"extra\":1}", true, 60, false, nullptr},
      {"{\"showBannerAd\":\"no\"}", true, 60, true, "Remote config GameData: showBannerAd has the wrong type, default kept"},
      {"{\"timerValue\":0}", true, 60, true, "Remote config GameData: timerValue 0 is not a usable period, 60 kept"},
      {"{\"timerValue\":-3}", true, 60, true, "Remote config GameData: timerValue -3 is not a usable period, 60 kept"},
      {"{\"timerValue\":1e30}", true, 60, true, "Remote config GameData: timerValue 1e+30 is not a usable period, 60 kept"},
      {"{\"timerValue\":\"5\"}", true, 60, true, "Remote config GameData: timerValue has the wrong type, default kept"},
      {"{\"timerValue\":5", false, 60, true, "Remote config fetch error: GameData is not valid JSON"},
      {"null", false, 60, true, "Remote config fetch error: GameData is not a JSON object but null"},
      {"[1,2]", false, 60, true, "Remote config fetch error: GameData is not a JSON object but array"},
      {"", false, 60, true, "Remote config GameData was empty or malformed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A later copy of the manager destroys itself, so each case needs a world in which no earlier
    // one is left.
    NewWorld();
    TestLog::Clear();
    // The prefix tells the two levels apart: lines of a fetch error are errors and must be
    // announced, the others are warnings.
    bool isError = c.line && std::string(c.line).starts_with("Remote config fetch error");
    if (isError) TestLog::ExpectError(c.line);
    auto* m = MakeAnalytics();
    EXPECT_EQ(Boot(m, std::string(c.text)), c.applied ? 1 : 0);
    EXPECT_EQ(m->_GameData.timerValue, c.timerValue);
    EXPECT_EQ(m->_GameData.showBannerAd, c.showBannerAd);
    if (c.line) {
      EXPECT_TRUE(TestLog::Has(isError ? LogLevel::Error : LogLevel::Warning, c.line));
    }
    if (c.applied) {
      // The text is kept exactly as received, including members the record does not know, such as
      // "extra".
      EXPECT_EQ(m->GameDataJson, c.text);
    }
  }
}

TEST_F(AnalyticsManagerTest, ALongRemoteTextIsLoggedAsAShortPrefix) {
  // Two-byte characters from an odd offset: byte 256 falls inside one, which the cut leaves whole.
  std::string pad;
  // Each step adds one two-byte UTF-8 character, 4000 bytes in all.
  for (int i = 0; i < 2000; ++i) pad += "\xC3\xA9";
  const std::string text = "{\"timerValue\":5,\"x\":\"" + pad + "\"}";
  auto* m = MakeAnalytics();
  EXPECT_EQ(Boot(m, text), 1);
  EXPECT_EQ(m->_GameData.timerValue, 5);
  // The full text is applied and kept; the shortening concerns the log alone.
  EXPECT_EQ(m->GameDataJson, text);
  // The part before the padding takes 21 bytes, so the characters start at odd offsets and one of
  // them covers 255 and 256. A cut after 256 bytes would split it, so 255 are kept. The size shown
  // is that of the whole text, 21 + 4000 + 2 = 4023.
  EXPECT_TRUE(Logged("Fetched GameData: " + text.substr(0, 255) + "... (" + std::to_string(text.size()) + " bytes)"));
  // The shortened line has 18 + 255 + 16 = 289 bytes, just under the limit, which applies to the
  // other lines of the boot as well.
  for (const auto& line : TestLog::Lines()) EXPECT_LT(line.text.size(), 300u) << line.text.substr(0, 80);
}

TEST_F(AnalyticsManagerTest, FailedStepsEndTheBootWithoutAnEvent) {
  struct Case {
    const char* name;
    std::function<void(fakes::Installed&)> arrange;
    const char* line;
    // Whether analytics is up after the failure. Once the dependency check has passed it stays up,
    // even if a later configuration step fails.
    bool initialised;
  } cases[] = {
      {"dependencies", [](fakes::Installed& s) { s.analytics->result = {kit::DependencyStatus::UnavailableMissing, {}}; },
       "Firebase initialization failed: UnavailableMissing", false},
      {"check itself", [](fakes::Installed& s) { s.analytics->result = {kit::DependencyStatus::Available, "check broke"}; },
       "check broke", false},
      {"defaults", [](fakes::Installed& s) { s.remote->defaultsError = "no defaults"; }, "no defaults", true},
      {"fetch", [](fakes::Installed& s) { s.remote->fetchError = "offline"; }, "Remote config fetch error: offline", true},
      {"activate", [](fakes::Installed& s) { s.remote->activateError = "stale"; }, "Remote config fetch error: stale", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // Fresh fakes for each case, renewed before arrange changes them, so that an error set by one
    // case does not reach the next.
    services.Renew();
    c.arrange(services);
    TestLog::Clear();
    TestLog::ExpectError(c.line);
    auto* m = MakeAnalytics();
    // 30 differs from both the default 60 and the remote 5, so finding it at the end proves that
    // neither was applied.
    m->_GameData.timerValue = 30;
    EXPECT_EQ(Boot(m, std::string("{\"timerValue\":5}")), 0);
    EXPECT_TRUE(TestLog::Has(LogLevel::Error, c.line));
    EXPECT_EQ(m->FirebaseInitialized(), c.initialised);
    EXPECT_EQ(m->_GameData.timerValue, 30);
    m->SendCustomEvent("ad_impression");
    // The not-initialised line must appear exactly when the dependency check failed; in the later
    // cases the event can be sent.
    EXPECT_EQ(TestLog::Has(LogLevel::Info, "Firebase is not initialized"), !c.initialised);
  }
}

TEST_F(AnalyticsManagerTest, ALaterCopyDestroysItselfAndServiceResultsForAGoneManagerAreDropped) {
  auto* first = MakeAnalytics();
  auto* second = MakeAnalytics();
  // The second copy removes itself by the end of this frame, and Instance must still refer to the
  // first.
  world->RunFrames(1);
  EXPECT_EQ(AnalyticsManager::Instance.Get(), first);
  EXPECT_EQ(world->FindObject("AnalyticsManager"), first->gameObject());
  (void)second;

  first->BootStart();
  eng::Destroy(first->gameObject());
  world->RunFrames(1);
  // The answers to the boot arrive after its manager is gone. The missing success line shows that
  // they are dropped and do not run on a destroyed object.
  services.FlushAll();
  EXPECT_FALSE(Logged("Firebase initialized successfully."));
}

}  // namespace
