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
    bool done = test::PumpUntil(*world, [&] { return checker->haveInternet == expectOnline; }, 8);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel->activeSelf(), !expectOnline);
  }
  AnalyticsManager* analytics = nullptr;
  eng::SceneObject* panel = nullptr;
};

TEST_F(ConnectivityCheckerTest, ThePanelFollowsEachAnswerOfTheEndpoint) {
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
}

TEST_F(ConnectivityCheckerTest, AClosedPortIsOfflineAndNoEndpointIsAnsweredLocally) {
  int port;
  {
    test::LoopbackServer gone([](httplib::Server&) {});
    port = gone.port;
  }
  UseEndpoint("http://127.0.0.1:" + std::to_string(port) + "/check");
  auto* checker = MakeChecker();
  NextCheck(checker, false);
  UseEndpoint("");
  NextCheck(checker, true);
}

TEST_F(ConnectivityCheckerTest, TheSwitchOffAtStartLeavesThePanelAlone) {
  analytics->_GameData.isInternetPanel = false;
  auto* checker = MakeChecker();
  panel->SetActive(true);
  world->RunSeconds(4);
  world->RunFrames(2);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(checker->haveInternet);
}

}  // namespace
