/*
 * Runs a connectivity checker component against a loopback HTTP server and watches its
 * haveInternet flag, the panel it switches and the log lines it writes. Each test that needs an
 * endpoint puts it in the global service settings, and TearDown clears those again so that a URL
 * does not reach the next test. NextCheck carries one check from pause to answer, while Changes
 * reduces the shared test log to the checker's own lines.
 */
#include <atomic>

#include "engine/core/Time.h"
#include "game/Scripts/Ads/ConnectivityChecker.h"
#include "kits/services/ServiceSettings.h"
#include "tests/game/Ads/AdsTest.h"
#include "tests/kits/services/LoopbackServer.h"

namespace {

class ConnectivityCheckerTest : public test::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    analytics = MakeAnalytics();
  }
  void TearDown() override {
    kit::ServiceSettings::Set({});
    AdsTest::TearDown();
  }
  void UseEndpoint(const std::string& url) {
    kit::ServiceSettings s;
    s.connectivityUrl = url;
    kit::ServiceSettings::Set(s);
  }
  ConnectivityChecker* MakeChecker() {
    auto* checker = world->CreateObject("Checker")->AddComponent<ConnectivityChecker>();
    panel = world->CreateObject("NoInternetPanel");
    checker->InternetPanel = panel;
    return checker;
  }
  /// Runs the 3 s pause, then pumps frames until the check set the panel.
  void NextCheck(ConnectivityChecker* checker, bool expectOnline) {
    world->RunSeconds(3.0f);
    // The wait ends as soon as the flag has the expected value, so it proves a new answer just
    // when the flag held the opposite value on entry.
    bool done = test::PumpUntil(*world, [&] { return checker->haveInternet == expectOnline; }, 8);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel->activeSelf(), !expectOnline);
  }
  /// The checker's log lines, less their prefix.
  static std::vector<std::string> Changes() {
    const std::string prefix = "ConnectivityChecker::CheckInternetConnection: ";
    std::vector<std::string> changes;
    for (const auto& line : test::TestLog::Lines()) {
      if (line.text.starts_with(prefix)) changes.push_back(line.text.substr(prefix.size()));
    }
    return changes;
  }
  AnalyticsManager* analytics = nullptr;
  eng::SceneObject* panel = nullptr;
};

TEST_F(ConnectivityCheckerTest, ThePanelFollowsEachAnswerOfTheEndpoint) {
  // Atomic because the handler reads it on a server thread while the test thread writes it between
  // checks.
  std::atomic<int> status{204};
  test::LoopbackServer server([&](httplib::Server& s) {
    s.Get("/check", [&](const httplib::Request&, httplib::Response& r) {
      r.status = status;
    });
  });
  UseEndpoint(server.Url("/check"));
  auto* checker = MakeChecker();
  struct Step {
    int status;
    bool online;
  } steps[] = {{204, true}, {500, false}, {200, true}, {404, false}, {204, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.status);
    status = s.status;
    NextCheck(checker, s.online);
  }
  // The time scale does not hold the checks.
  eng::Time::SetTimeScale(0);
  status = 500;
  NextCheck(checker, false);
  eng::Time::SetTimeScale(1);
  NextCheck(checker, false);
  // Seven checks give five lines: the first online answer is silent, and so is the second 500 in a
  // row, because it changes nothing.
  EXPECT_EQ(Changes(), (std::vector<std::string>{"offline, HTTP status 500", "online, HTTP status 200",
                                                 "offline, HTTP status 404", "online, HTTP status 204",
                                                 "offline, HTTP status 500"}));
  // Offline lines are warnings: 500, 404 and 500 again make three.
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "ConnectivityChecker::CheckInternetConnection: "), 3);
}

TEST_F(ConnectivityCheckerTest, AClosedPortIsOfflineAndNoEndpointIsAnsweredLocally) {
  int port;
  {
    // The server lives for this block alone, long enough to learn a port number on which nothing
    // listens afterwards.
    test::LoopbackServer gone([](httplib::Server&) {});
    port = gone.port;
  }
  UseEndpoint("http://127.0.0.1:" + std::to_string(port) + "/check");
  auto* checker = MakeChecker();
  // haveInternet starts false: the check itself is waited for by its log line.
  world->RunSeconds(3.1f);
  EXPECT_TRUE(test::PumpUntil(*world, [&] { return !Changes().empty(); }));
  EXPECT_FALSE(checker->haveInternet);
  EXPECT_TRUE(panel->activeSelf());
  UseEndpoint("");
  NextCheck(checker, true);
  EXPECT_EQ(Changes(), (std::vector<std::string>{"offline, Couldn't connect to server", "online, HTTP status 204"}));
}

TEST_F(ConnectivityCheckerTest, TheSwitchOffAtStartLeavesThePanelAlone) {
  analytics->_GameData.isInternetPanel = false;
  auto* checker = MakeChecker();
  panel->SetActive(true);
  // Four seconds outlast the 3 s pause, so an online answer would by now have hidden the panel and
  // set the flag.
  world->RunSeconds(4);
  world->RunFrames(2);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(checker->haveInternet);
}

}  // namespace
