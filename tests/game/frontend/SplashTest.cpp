/*
 * Runs the splash from its connection check, called the gate, through the loading screen to the
 * menu. Without an endpoint the gate opens by itself, and the tests then compare the messages,
 * percentages and times the rig recorded in each frame. The gate tests answer the check from a
 * local HTTP server instead, with good, failing and hanging replies. Two clocks matter there: the
 * splash waits in game time, while requests take real time on another thread.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>

#include "game/Scripts/Ads/AnalyticsManager.h"
#include "kits/services/Services.h"
#include "tests/game/frontend/SplashRig.h"
#include "tests/kits/services/LoopbackServer.h"
#include "tests/support/GameTest.h"

namespace {

constexpr const char* kNoAnalytics = "Splash::StartAnalyticsBoot: missing scene reference, AnalyticsManager.Instance";
constexpr float kFrame = 1.0f / 60;

class SplashTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Most tests have no analytics manager, so the splash logs this error once the gate opens.
    test::TestLog::ExpectError(kNoAnalytics);
  }
  /// Runs frames until the gate has opened and the loading screen is up.
  void PassGate(test::SplashRig& rig) {
    // Bounded to ten frames, so a gate that stays shut fails the test and does not hang it.
    for (int i = 0; i < 10 && !rig.screen->activeSelf(); ++i) world->RunFrames(1);
    ASSERT_TRUE(rig.screen->activeSelf());
  }
};

TEST_F(SplashTest, WithoutAnEndpointTheGateOpensAtOnceAndTheLoadingScreenRunsItsTimeAndMessages) {
  test::SplashRig rig(*world);
  // Copied now, because the splash and its list are gone once the menu has loaded.
  const std::vector<std::string> messages = rig.splash->fakeLoadingMessages;
  world->RunFrames(1);
  EXPECT_TRUE(rig.panel->activeSelf()) << "shown while the check is out";
  EXPECT_FALSE(rig.screen->activeSelf());
  PassGate(rig);
  EXPECT_FALSE(rig.panel->activeSelf());

  const float took = rig.RunUntilMenu(20);
  EXPECT_NEAR(took, 10.5f, 0.1f) << "10 s of loading, then 0.5 s of \"Ready!\"";
  EXPECT_TRUE(rig.MenuLoaded());
  EXPECT_TRUE(rig.SplashGone()) << "the menu replaced the splash scene";

  ASSERT_EQ(messages.size(), 14u);
  float firstFull = -1, loadingStart = rig.seen.front().time;
  int ready = 0;
  for (const auto& s : rig.seen) {
    if (s.message == "Ready!") {
      ++ready;
      EXPECT_EQ(s.percent, "100%");
      continue;
    }
    // With the bar at 0.5 the message index is 7 of 14 and the text "50%". A full bar would give
    // index 14, so the index is held at 13, the last message.
    SCOPED_TRACE(std::to_string(s.time) + " s: " + s.message + " " + s.percent);
    // Message k from the first pass in which t >= k x 10/14 s; the percent truncated, 100 only when full.
    EXPECT_EQ(s.message, messages[std::min<size_t>(13, size_t(s.bar * 14))]);
    EXPECT_EQ(s.percent, std::to_string(int(s.bar * 100)) + "%");
    if (s.bar < 1) {
      EXPECT_NE(s.percent, "100%");
    }
    if (s.bar == 1 && firstFull < 0) firstFull = s.time;
  }
  EXPECT_NEAR(firstFull - loadingStart, 10.0f, 0.05f);
  // Half a second is 30 frames at 60 per second, give or take two.
  EXPECT_NEAR(ready * kFrame, 0.5f, 2 * kFrame);
}

TEST_F(SplashTest, ADurationThatIsNotAPositiveNumberGoesStraightToTheEnd) {
  const float durations[] = {0, -3, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  for (float duration : durations) {
    SCOPED_TRACE(duration);
    // Each splash goes with the menu scene its load brings.
    test::SplashRig rig(*world);
    // Set before the gate opens, because the loading that follows it uses the duration.
    rig.splash->initialFakeLoadingDuration = duration;
    PassGate(rig);
    // No loading time is left, only the 0.5 s of "Ready!" and a few frames.
    EXPECT_LT(rig.RunUntilMenu(5), 0.7f);
    EXPECT_TRUE(rig.MenuLoaded());
    EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Warning,
                                   "Splash::LoadMainMenuAsync: loading duration " + eng::FormatNumber(duration) +
                                       " is not a positive number, the loading screen goes straight to its end"),
              1);
    // The percent text is empty until the loading screen first writes it. After that no value
    // below 100% may appear.
    for (const auto& s : rig.seen) {
      if (!s.percent.empty()) {
        EXPECT_EQ(s.percent, "100%") << s.time;
      }
    }
  }
}

class SlowMenuTest : public SplashTest {
 protected:
  eng::WorldSettings Settings() const override {
    eng::WorldSettings s;
    // 900 frames, which is 15 s at 60 frames per second and so longer than the 10 s minimum.
    s.asyncLoadFrames = 15 * 60;
    return s;
  }
};

TEST_F(SlowMenuTest, AMenuSlowerThanTheMinimumHoldsTheFullBarUntilItIsLoaded) {
  test::SplashRig rig(*world);
  PassGate(rig);
  // 15 s for the load and 0.5 s of "Ready!".
  EXPECT_NEAR(rig.RunUntilMenu(20), 15.5f, 0.1f);
  int full = 0;
  for (const auto& s : rig.seen) {
    if (s.time > 10.1f && s.message != "Ready!") {
      ++full;
      EXPECT_EQ(s.percent, "100%");
      EXPECT_EQ(s.message, "Polishing Visual Effects...");
    }
  }
  // From 10.1 s to 15 s is about 294 frames, and 240 leaves room for rounding.
  EXPECT_GT(full, 4 * 60) << "held full for the load's last five seconds";
}

// Messages change every 10/14 s, about 0.71 s, so 3 s puts message 4 on turn. The long frame shows
// message 1, and the next three frames show 2, 3 and 4. Message 5 is due only at about 3.57 s, so
// the last frame changes nothing.
TEST_F(SplashTest, ALongFrameAdvancesOneMessageAndTheRestCatchUpOnePerFrame) {
  test::SplashRig rig(*world);
  PassGate(rig);
  world->RunFrames(2);
  ASSERT_EQ(rig.message->text, "Initializing Game Engine...");
  world->clock().maxDeltaTime = 5;  // a stall the engine lets through whole
  world->Frame(3.0f);
  EXPECT_EQ(rig.message->text, "Loading Character Models...");
  world->RunFrames(1);
  EXPECT_EQ(rig.message->text, "Building World Environment...");
  world->RunFrames(2);
  EXPECT_EQ(rig.message->text, "Configuring HUD Layout...");
  world->RunFrames(1);
  EXPECT_EQ(rig.message->text, "Configuring HUD Layout...") << "caught up with 3 s";
}

TEST_F(SplashTest, AnUnknownSceneIsLoggedAndTheSplashStays) {
  test::SplashRig rig(*world);
  world->RunFrames(1);
  test::TestLog::ExpectError("World::LoadSceneAsync: unknown scene, Nowhere");
  rig.splash->StartRoutine(rig.splash->LoadMainMenuAsync("Nowhere"));
  // Two seconds are enough for the failure to show, yet shorter than the 10 s the regular load
  // takes, so the splash cannot have been replaced by the menu.
  world->RunFrames(120);
  EXPECT_TRUE(rig.splash.IsValid());
  EXPECT_TRUE(rig.screen->activeSelf());
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, "World::LoadSceneAsync: unknown scene, Nowhere"), 1);
}

// --- The gate against a loopback endpoint ----------------------------------------------------------

class GateTest : public SplashTest {
 protected:
  // The handlers run on the server's thread, so they touch only the atomic members. The game
  // thread turns the request count into times.
  void Routes(httplib::Server& s) {
    for (int status : {200, 204, 404, 500}) {
      s.Get("/" + std::to_string(status), [this, status](const httplib::Request&, httplib::Response& r) {
        ++requests;
        r.status = status;
      });
    }
    s.Get("/hang", [this](const httplib::Request&, httplib::Response& r) {
      ++requests;
      // Holds the reply for up to 8 s, longer than the 5 s after which the splash gives up. The
      // stop flag ends the wait early at the end of a test.
      for (int i = 0; i < 160 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      r.status = 204;
    });
  }
  void TearDown() override {
    stop = true;
    SplashTest::TearDown();
  }
  /// Runs frames until the endpoint has had n requests, noting the game time at which each came.
  bool PumpUntilRequests(int n, double seconds) {
    return test::PumpUntil(
        *world,
        [&] {
          while (int(requestTimes.size()) < requests) requestTimes.push_back(world->clock().scaledTime);
          return int(requestTimes.size()) >= n;
        },
        seconds);
  }
  // The old splash has to go with its scene before the counters are cleared, or one of its retries
  // could be counted for the next row.
  void Reset() {
    world->LoadScene("MainMenu");
    world->RunFrames(1);
    requests = 0;
    requestTimes.clear();
  }
  std::atomic<int> requests{0};
  std::atomic<bool> stop{false};
  std::vector<double> requestTimes;
  // Declared last so that it is destroyed first, while the counter and the stop flag its handlers
  // use still exist.
  test::LoopbackServer server{[this](httplib::Server& s) { Routes(s); }};
};

TEST_F(GateTest, AnswersBelow400OpenTheGate) {
  for (int status : {204, 200}) {
    SCOPED_TRACE(status);
    test::SplashRig rig(*world);
    rig.splash->TestUrl = server.Url("/" + std::to_string(status));
    world->RunFrames(1);
    EXPECT_TRUE(rig.panel->activeSelf());
    ASSERT_TRUE(test::PumpUntil(*world, [&] { return rig.screen->activeSelf(); }));
    EXPECT_FALSE(rig.panel->activeSelf());
    EXPECT_EQ(requests, 1);
    Reset();
  }
}

TEST_F(GateTest, ErrorStatusesAndHangsKeepThePanelAndRetryFiveSecondsAfterEachFailure) {
  for (const char* path : {"/404", "/500", "/hang"}) {
    SCOPED_TRACE(path);
    test::SplashRig rig(*world);
    rig.splash->TestUrl = server.Url(path);
    // Real time, because the timeout of a hanging request passes in it, while the pause between
    // requests is measured in game time.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntilRequests(2, 12));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(rig.panel->activeSelf());
    EXPECT_FALSE(rig.screen->activeSelf());
    EXPECT_GE(requestTimes[1] - requestTimes[0], 5.0) << "game seconds between two requests";
    if (std::string(path) == "/hang") {
      EXPECT_GE(waited, 4.9) << "the request gives up after 5 s";
    }
    // Two failures, one line: only a change is logged.
    const std::string offline = "Splash::CheckConnection: offline, ";
    EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, offline), 1);
    // Skipping the first character of the path leaves the status, so "/404" gives "HTTP status
    // 404".
    const std::string reason = std::string(path) == "/hang" ? "Timeout was reached"
                                                            : "HTTP status " + std::string(path + 1);
    EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, offline + reason)) << reason;
    // The next row expects exactly one offline line again, so the log must start empty.
    test::TestLog::Clear();
    Reset();
  }
}

TEST_F(GateTest, TheAnalyticsBootStartsOnlyOnceTheGateHasOpened) {
  auto* analytics = world->CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
  test::SplashRig rig(*world);
  rig.splash->TestUrl = server.Url("/500");
  ASSERT_TRUE(PumpUntilRequests(2, 12));
  EXPECT_FALSE(analytics->BootStarted()) << "never while the gate is shut";
  // The address is changed while the splash runs. Its next retry uses it, so the same splash goes
  // from shut to open.
  rig.splash->TestUrl = server.Url("/204");
  ASSERT_TRUE(test::PumpUntil(*world, [&] { return rig.screen->activeSelf(); }, 12));
  EXPECT_TRUE(analytics->BootStarted());
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Info, "Splash::CheckConnection: online, HTTP status 204"));
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, kNoAnalytics), 0);
  kit::Services::Reset();
}

TEST_F(GateTest, AClosedPortKeepsThePanel) {
  // A port that was free a moment ago: nothing listens there.
  int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 here, so the system picks a free one, and getsockname below reads which.
  // Closing the socket leaves that port without a listener.
  ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);

  test::SplashRig rig(*world);
  rig.splash->TestUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/204";
  // Twelve game seconds cover more than two of the 5 s retry pauses, so the panel has to outlast
  // repeated refusals and not only the first.
  test::PumpUntil(*world, [&] { return world->clock().scaledTime > 12; }, 3);
  EXPECT_GT(world->clock().scaledTime, 12);
  EXPECT_TRUE(rig.panel->activeSelf());
  EXPECT_FALSE(rig.screen->activeSelf());
}

}  // namespace
