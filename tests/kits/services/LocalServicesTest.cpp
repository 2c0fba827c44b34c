/*
 * Runs the local ad, consent, analytics and remote config services inside a test game, together
 * with the settings that steer them. A test edits the fixture's settings and applies them; the
 * services then answer through callbacks in later frames, show their ads and dialog as scene
 * objects, and use files in the test's data folder for consent, events and configuration. Loopback
 * servers play the endpoints. The test drives frames and button presses itself, so what happens
 * inside a call can be told from what happens a frame later.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonReader.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "kits/services/LocalAdService.h"
#include "kits/services/LocalAnalyticsService.h"
#include "kits/services/LocalConsentService.h"
#include "kits/services/LocalRemoteConfigService.h"
#include "kits/services/ServiceSettings.h"
#include "tests/kits/services/LoopbackServer.h"
#include "tests/support/GameTest.h"

namespace {

using test::TestLog;

class LocalServicesTest : public test::GameTest {
 protected:
  // The settings in force are static state, so the defaults are put back for the next test.
  void TearDown() override {
    kit::ServiceSettings::Set({});
    GameTest::TearDown();
  }
  /// The settings to change; Apply puts them in force.
  kit::ServiceSettings& Settings() { return settings; }
  // Services built earlier see the change too: the ad test switches adFill and the analytics test
  // sets its address on a living service.
  void Apply() { kit::ServiceSettings::Set(settings); }
  bool Press(const char* name) { return world->GetSystem<eng::UiSystem>()->PressWidget(name); }
  kit::ServiceSettings settings;
};

// One section mixes good entries with bad ones: text for a flag, a negative time, a number for
// text and a number inside a list of texts. Those four are skipped one by one, and the list loses
// just its bad element.
TEST_F(LocalServicesTest, SettingsAreReadEntryByEntryAndBadEntriesKeepTheirDefaults) {
  eng::Json section = eng::Json::parse(R"({"adFill":"no","adLoadSeconds":-1,"rewardedSeconds":2,
      "consentRequired":false,"bannerUnitId":7,"interstitialUnitId":"secret-unit","testDeviceIds":["a",3,"b"],
      "connectivityUrl":"http://127.0.0.1:9/x"})");
  eng::JsonReader reader("ServiceSettings");
  kit::ServiceSettings s = kit::ServiceSettings::Read(section, reader);
  EXPECT_TRUE(s.adFill);
  EXPECT_EQ(s.adLoadSeconds, 0.5);
  EXPECT_EQ(s.rewardedSeconds, 2);
  EXPECT_FALSE(s.consentRequired);
  EXPECT_EQ(s.bannerUnitId, "");
  EXPECT_EQ(s.interstitialUnitId, "secret-unit");
  EXPECT_EQ(s.testDeviceIds, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(s.connectivityUrl, "http://127.0.0.1:9/x");
  // The comma ends the key, so a longer key with the same beginning would not match.
  for (const char* key : {"adFill,", "adLoadSeconds,", "bannerUnitId,", "testDeviceIds[1],"}) {
    EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Warning, std::string("ServiceSettings: skipped services.") + key), 1)
        << key;
  }
  EXPECT_EQ(reader.Skipped(), 4);
  // Read also writes what is in force back into the section: bad entries become their defaults,
  // bad list elements go and absent keys are added.
  EXPECT_EQ(section["adFill"], true);
  EXPECT_EQ(section["testDeviceIds"], eng::Json::parse(R"(["a","b"])"));
  EXPECT_EQ(section["remoteConfigUrl"], "");
  // The unit id must not turn up in a log line, not even by way of a warning.
  for (auto& line : TestLog::Lines()) EXPECT_EQ(line.text.find("secret-unit"), std::string::npos) << line.text;
}

TEST_F(LocalServicesTest, AnEndpointIsEmptyOrAnAbsoluteHttpAddressElseItIsRefused) {
  // The scheme may be in either case, but it needs a double slash and a host after it; blanks are
  // refused at either end and in the middle. An empty address is valid and raises no warning.
  struct Case {
    const char* url;
    bool taken;
  } cases[] = {
      {"", true},
      {"http://127.0.0.1:8080/generate_204", true},
      {"HTTPS://example.org", true},
      {"https://example.org/a?b=1#c", true},
      {"file:///etc/passwd", false},
      {"htp://x", false},
      {" http://127.0.0.1/x", false},
      {"http://127.0.0.1/x ", false},
      {"http://127.0.0.1/a b", false},
      {"http://", false},
      {"http:///path", false},
      {"http://:80/", false},
      {"http:/x", false},
      {"//example.org", false},
      {"example.org", false},
  };
  for (const Case& c : cases) {
    // The three addresses share one rule, so each case is tried under each key.
    for (const char* key : {"connectivityUrl", "remoteConfigUrl", "analyticsUrl"}) {
      SCOPED_TRACE(std::string(key) + " \"" + c.url + "\"");
      TestLog::Clear();
      eng::Json section = {{key, c.url}};
      eng::JsonReader reader("ServiceSettings");
      const kit::ServiceSettings s = kit::ServiceSettings::Read(section, reader);
      const std::string& inForce = std::string(key) == "connectivityUrl" ? s.connectivityUrl
                                   : std::string(key) == "remoteConfigUrl" ? s.remoteConfigUrl
                                                                           : s.analyticsUrl;
      // A refused address leaves the empty default in force, in the struct and in the section
      // alike.
      EXPECT_EQ(inForce, c.taken ? c.url : "");
      EXPECT_EQ(section[key], c.taken ? c.url : "");
      EXPECT_EQ(reader.Skipped(), c.taken ? 0 : 1);
      EXPECT_EQ(TestLog::Has(eng::LogLevel::Warning, std::string("ServiceSettings: skipped services.") + key +
                                                         ", not an absolute http or https address"),
                !c.taken);
    }
  }
}

TEST_F(LocalServicesTest, HouseAdLoadsFailWithoutFillAndAFullScreenAdPausesUntilClosed) {
  Settings().adFill = false;
  Apply();
  kit::LocalAdService ads;
  std::shared_ptr<kit::FullScreenAd> ad;
  std::optional<kit::AdError> error;
  // Overwrites both variables, so after each load they hold the outcome of that load alone.
  auto keep = [&](std::shared_ptr<kit::FullScreenAd> a, std::optional<kit::AdError> e) {
    ad = std::move(a);
    error = std::move(e);
  };
  ads.Load(kit::AdFormat::Interstitial, "unit", {}, keep);
  // The default load time is 0.5 seconds: nothing at 0.45, the answer by 0.55.
  world->RunSeconds(0.45f);
  EXPECT_FALSE(error);
  world->RunSeconds(0.1f);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kit::LocalAdService::kNoFillCode);
  EXPECT_FALSE(ad);

  Settings().adFill = true;
  Apply();
  ads.Load(kit::AdFormat::Interstitial, "unit", {}, keep);
  world->RunSeconds(0.6f);
  ASSERT_TRUE(ad);
  // Collects the events in order, for one comparison at the end.
  std::vector<std::string> events;
  ad->OnAdFullScreenContentOpened.AddListener([&] { events.push_back("opened"); });
  ad->OnAdImpressionRecorded.AddListener([&] { events.push_back("impression"); });
  ad->OnAdPaid.AddListener([&](kit::AdValue v) { events.push_back("paid " + v.currencyCode); });
  ad->OnAdFullScreenContentClosed.AddListener([&] { events.push_back("closed"); });
  ad->OnAdFullScreenContentFailed.AddListener([&](kit::AdError) { events.push_back("failed"); });
  ad->Show();
  EXPECT_TRUE(events.empty()) << "inside the call";
  world->RunFrames(2);
  // The open ad holds the game by setting the time scale to zero; closing puts it back to 1.
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  EXPECT_TRUE(world->FindObject("HouseAdClose"));
  EXPECT_TRUE(Press("HouseAdClose"));
  world->RunFrames(2);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_FALSE(world->FindObject("HouseAd"));
  // An ad can be shown once: the second Show brings just the failed event.
  ad->Show();
  world->RunFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid USD", "closed", "failed"}));
}

TEST_F(LocalServicesTest, ARewardedHouseAdRewardsOnlyWhenWatchedToTheEnd) {
  Settings().adLoadSeconds = 0;
  Settings().rewardedSeconds = 2;
  Apply();
  kit::LocalAdService ads;
  for (bool watch : {false, true}) {
    SCOPED_TRACE(watch);
    std::shared_ptr<kit::FullScreenAd> ad;
    ads.Load(kit::AdFormat::Rewarded, "unit", {}, [&](auto a, auto) { ad = a; });
    world->RunFrames(2);
    ASSERT_TRUE(ad);
    int rewards = 0;
    // A value other than 1, so that restoring the former scale can be told from resetting it.
    eng::Time::SetTimeScale(0.5f);
    ad->Show([&](const kit::Reward&) { ++rewards; });
    // Of the 2 seconds needed, 1.0 leaves one to go and 2.1 is past the end.
    world->RunSeconds(watch ? 2.1f : 1.0f);
    EXPECT_EQ(world->FindObject("HouseAdCountdown")->GetComponent<eng::Text>()->text,
              watch ? "Reward earned" : "Reward in 1");
    // The ad can be closed early, and then no reward is given.
    Press("HouseAdClose");
    world->RunFrames(1);
    EXPECT_EQ(rewards, watch ? 1 : 0);
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f) << "the time scale before the ad comes back";
  }
}

TEST_F(LocalServicesTest, ViewsAppearOnceFilledUntilHidden) {
  Settings().adLoadSeconds = 0;
  Apply();
  kit::LocalAdService ads;
  // A medium rectangle is built under the name HouseMrec; MrecAd is its visible part, which
  // FindObject finds only while it is shown.
  auto view = ads.CreateBannerView("unit", kit::AdSize::MediumRectangle(), kit::AdPosition::Center);
  int paid = 0;
  view->OnAdPaid.AddListener([&](kit::AdValue) { ++paid; });
  eng::SceneObject* box = world->FindObject("HouseMrec");
  EXPECT_EQ(world->FindObject("MrecAd"), nullptr) << "hidden before the load";
  view->LoadAd({});
  world->RunFrames(3);
  EXPECT_TRUE(world->FindObject("MrecAd"));
  view->Hide();
  EXPECT_EQ(world->FindObject("MrecAd"), nullptr);
  view->Show();
  world->RunFrames(2);
  // Showing the view again after Hide is not paid a second time.
  EXPECT_EQ(paid, 1);
  view->Destroy();
  world->RunFrames(1);
  EXPECT_FALSE(world->FindObject("HouseMrec"));
  (void)box;
}

TEST_F(LocalServicesTest, ConsentIsAskedOnceAndTheAnswerIsKept) {
  for (const char* answer : {"ConsentDecline", "ConsentAccept"}) {
    SCOPED_TRACE(answer);
    // Without this the second pass would find the first pass's answer and not ask.
    std::filesystem::remove(dataDir.path() / kit::LocalConsentService::kFileName);
    auto consent = std::make_shared<kit::LocalConsentService>();
    // No answer yet counts as no consent.
    EXPECT_FALSE(consent->CanRequestAds());
    int done = 0;
    consent->LoadAndShowConsentFormIfRequired([&](std::optional<kit::FormError> e) {
      EXPECT_FALSE(e);
      ++done;
    });
    world->RunFrames(1);
    EXPECT_TRUE(Press(answer));
    world->RunFrames(2);
    EXPECT_EQ(done, 1);
    bool accepted = std::string(answer) == "ConsentAccept";
    EXPECT_EQ(consent->CanRequestAds(), accepted);
    EXPECT_FALSE(world->FindObject("ConsentDialog"));

    // A second service finds the stored answer at once, as after a restart of the game.
    auto next = std::make_shared<kit::LocalConsentService>();
    EXPECT_EQ(next->CanRequestAds(), accepted);
    // The callback still comes, taking done from 1 to 2, but no dialog is shown, even when the
    // stored answer is a refusal.
    next->LoadAndShowConsentFormIfRequired([&](std::optional<kit::FormError>) { ++done; });
    world->RunFrames(2);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(world->FindObject("ConsentDialog")) << "asked again";
  }
  Settings().consentRequired = false;
  Apply();
  // The last pass stored an acceptance, which would allow ads by itself; without the file it is
  // the setting that decides.
  std::filesystem::remove(dataDir.path() / kit::LocalConsentService::kFileName);
  EXPECT_TRUE(kit::LocalConsentService().CanRequestAds());
}

TEST_F(LocalServicesTest, AnalyticsEventsAreAppendedAndPostedWhenAnEndpointIsSet) {
  std::vector<std::string> posted;
  // Guards posted, which the server's handler fills on another thread. Both are declared before
  // the server, so they outlive it.
  std::mutex mutex;
  test::LoopbackServer server([&](httplib::Server& s) {
    s.Post("/events", [&](const httplib::Request& q, httplib::Response& r) {
      std::lock_guard lock(mutex);
      posted.push_back(q.body);
      r.status = 204;
    });
  });
  int persisted = 0;
  const auto log = dataDir.path() / kit::LocalAnalyticsService::kFileName;
  // Counts calls for the events file and no other.
  eng::DataFolder::SetPersistHook([&](const std::filesystem::path& file) { persisted += file == log; });
  {
    kit::LocalAnalyticsService analytics;
    analytics.LogEvent("ad_impression");
    // Cleared before the next event, so the count covers the first event alone and the hook, which
    // refers to locals, is not left behind.
    eng::DataFolder::SetPersistHook({});
    EXPECT_EQ(persisted, 1) << "each append tells the data folder";
    Settings().analyticsUrl = server.Url("/events");
    Apply();
    analytics.LogEvent("rewarded_impression", {{"k", "v"}});
    // Keeps the service alive until the post has arrived.
    test::PumpUntil(*world, [&] {
      std::lock_guard lock(mutex);
      return !posted.empty();
    });
  }
  std::ifstream in(dataDir.path() / kit::LocalAnalyticsService::kFileName);
  std::vector<eng::Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(eng::Json::parse(line));
  // Both events are in the file, one JSON object per line; the post checked below carries just the
  // second, since no address was set when the first was logged.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "ad_impression");
  EXPECT_EQ(lines[1]["params"]["k"], "v");
  std::lock_guard lock(mutex);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(eng::Json::parse(posted[0])["event"], "rewarded_impression");
}

// What already lies at the path decides: a regular file is appended to and a missing one created,
// while a folder, FIFO or link is left alone. Links are refused even when they point at a regular
// file, and a FIFO must be recognised because opening one for writing normally blocks until a
// reader comes.
TEST_F(LocalServicesTest, EventsGoOnlyIntoARegularFileOnAFreshLineAndAFailureIsLoggedOnce) {
  const auto file = dataDir.path() / kit::LocalAnalyticsService::kFileName;
  const auto elsewhere = dataDir.path() / "elsewhere.txt";
  const std::string refused = "LocalAnalyticsService::LogEvent: could not append to analytics.jsonl, ";
  struct Case {
    const char* what;
    // Puts the case's file, folder, FIFO or link at the path.
    std::function<void()> make;
    const char* reason;           ///< nullptr: appended
    std::string before;           ///< what the file held; for a link, its target
    bool targetCreated = false;   ///< a dangling link's target
  } cases[] = {
      {"no file yet", [] {}, nullptr, ""},
      {"whole lines", [&] { eng::AtomicFile::Write(file, "{\"event\":\"a\"}\n"); }, nullptr, "{\"event\":\"a\"}\n"},
      {"a torn last line", [&] { eng::AtomicFile::Write(file, "{\"event\":\"a\",\"ti"); }, nullptr,
       "{\"event\":\"a\",\"ti\n"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a regular file", ""},
      {"a folder", [&] { std::filesystem::create_directory(file); }, "Is a directory", ""},
      {"a link to a file", [&] {
         eng::AtomicFile::Write(elsewhere, "kept\n");
         std::filesystem::create_symlink(elsewhere, file);
       }, "a link", "kept\n"},
      {"a dangling link", [&] { std::filesystem::create_symlink(elsewhere, file); }, "a link", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have left a folder here. Its link target has to go too, or the
    // dangling link would find one.
    std::filesystem::remove_all(file);
    std::filesystem::remove(elsewhere);
    c.make();
    TestLog::Clear();
    {
      kit::LocalAnalyticsService analytics;
      analytics.LogEvent("ad_impression");
      // A second event, to show that the same failure is not logged again.
      analytics.LogEvent("banner_impression");
    }
    if (c.reason) {
      EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Warning, refused), 1);
      EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, refused + c.reason));
      if (std::filesystem::is_symlink(file)) {
        // An existing target keeps its text; a dangling link's target must not have been created,
        // for which Read gives nullopt.
        EXPECT_EQ(eng::AtomicFile::Read(elsewhere), c.before.empty() ? std::nullopt : std::optional(c.before))
            << "the link's target";
      }
      continue;
    }
    EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Warning, refused), 0);
    const std::string text = eng::AtomicFile::Read(file).value_or("");
    // For the torn line, before ends with a line break the file did not have: the service closes
    // the fragment first so that its own event starts on a new line.
    ASSERT_TRUE(text.starts_with(c.before)) << text;
    // Parses just what was added, since a torn line is not valid JSON.
    std::istringstream rest(text.substr(c.before.size()));
    std::vector<std::string> events;
    for (std::string line; std::getline(rest, line);) events.push_back(eng::Json::parse(line)["event"]);
    EXPECT_EQ(events, (std::vector<std::string>{"ad_impression", "banner_impression"}));
  }
}

TEST_F(LocalServicesTest, AFailedPostIsLoggedWithItsReason) {
  int closedPort;
  {
    // As the server ends with this block, its port no longer accepts connections.
    test::LoopbackServer gone{[](httplib::Server&) {}};
    closedPort = gone.port;
  }
  test::LoopbackServer server([](httplib::Server& s) {
    s.Post("/events", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
  });
  // One endpoint answers with an error status, the other cannot be reached; both must end up in
  // the log with their reason.
  struct Case {
    std::string url;
    const char* reason;
  } cases[] = {
      {server.Url("/events"), "HTTP status 500"},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/events", "Couldn't connect to server"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Settings().analyticsUrl = c.url;
    Apply();
    kit::LocalAnalyticsService analytics;
    analytics.LogEvent("ad_impression");
    const std::string line = std::string("LocalAnalyticsService::LogEvent: post failed, ad_impression, ") + c.reason;
    // The outcome arrives in a later frame, so frames run until the line is there.
    EXPECT_TRUE(test::PumpUntil(*world, [&] { return TestLog::Has(eng::LogLevel::Warning, line); })) << line;
  }
}

TEST_F(LocalServicesTest, RemoteValueComesFromTheEndpointOrTheFileElseTheDefaults) {
  constexpr size_t kMax = kit::RemoteConfigService::kMaxValueBytes;
  // Texts of exactly the limit and one byte past it: a JSON object padded with blanks.
  const std::string atLimit = "{\"timerValue\":5}" + std::string(kMax - 16, ' ');
  // The object has 16 characters, so kMax - 16 blanks bring it to exactly kMax, and this one more
  // makes it too long.
  const std::string pastLimit = atLimit + " ";
  test::LoopbackServer server([&](httplib::Server& s) {
    s.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("{\"timerValue\":5}", "application/json"); });
    s.Get("/bad", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
    s.Get("/full", [&](const httplib::Request&, httplib::Response& r) { r.set_content(atLimit, "application/json"); });
    s.Get("/big", [&](const httplib::Request&, httplib::Response& r) { r.set_content(pastLimit, "application/json"); });
  });
  const std::string longer = " bytes, longer than the " + std::to_string(kMax) + " accepted";
  // With an address set, the endpoint's value wins even when a file exists; with neither, the
  // fetch succeeds but there is nothing to activate. Failures leave the defaults in place.
  struct Case {
    const char* name;
    std::string url;
    const char* file;
    std::optional<std::string> error;
    bool activated;
    std::string value;
    uintmax_t sparseBytes = 0;  ///< a file of this size, of nothing but holes
  } cases[] = {
      {"defaults", "", nullptr, std::nullopt, false, "{}"},
      {"file", "", "{\"isTimerAd\":false}", std::nullopt, true, "{\"isTimerAd\":false}"},
      {"endpoint", server.Url("/ok"), "{\"isTimerAd\":false}", std::nullopt, true, "{\"timerValue\":5}"},
      {"endpoint error", server.Url("/bad"), nullptr, "fetch failed, HTTP status 500", false, "{}"},
      {"file at the limit", "", atLimit.c_str(), std::nullopt, true, atLimit},
      {"file past the limit", "", pastLimit.c_str(),
       "remote-GameData.json of " + std::to_string(kMax + 1) + longer, false, "{}"},
      {"a file of 100 MB is refused unread", "", nullptr, "remote-GameData.json of 104857600" + longer, false,
       "{}", 100u << 20},
      {"endpoint at the limit", server.Url("/full"), nullptr, std::nullopt, true, atLimit},
      {"endpoint past the limit", server.Url("/big"), nullptr,
       "GameData from the endpoint of " + std::to_string(kMax + 1) + longer, false, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().remoteConfigUrl = c.url;
    Apply();
    auto file = dataDir.path() / kit::LocalRemoteConfigService::kFileName;
    // Otherwise a case without a file would read the one left by the case before.
    std::filesystem::remove(file);
    if (c.file) eng::AtomicFile::Write(file, c.file);
    if (c.sparseBytes) {
      eng::AtomicFile::Write(file, "");
      // Sets the length without writing data: 100 << 20 is 104857600 bytes, and the length alone
      // must be enough for the refusal.
      std::filesystem::resize_file(file, c.sparseBytes);
    }
    auto remote = std::make_shared<kit::LocalRemoteConfigService>();
    remote->SetDefaults({{"GameData", "{}"}}, [](auto) {});
    // The outer optional tells whether the callback ran; the inner one holds its error, if there
    // was one.
    std::optional<std::optional<std::string>> fetched;
    remote->Fetch(0, [&](std::optional<std::string> e) { fetched = e; });
    test::PumpUntil(*world, [&] { return fetched.has_value(); });
    ASSERT_TRUE(fetched);
    EXPECT_EQ(*fetched, c.error);
    std::optional<bool> activated;
    // Reports false when no fetched value was taken, whether the fetch failed or found no source.
    remote->Activate([&](auto, bool a) { activated = a; });
    world->RunFrames(2);
    EXPECT_EQ(activated, c.activated);
    EXPECT_EQ(remote->GetValue("GameData"), c.value);
  }
}

}  // namespace
