/*
 * Exercises HttpClient over real loopback connections and over a fake transport. An answer may
 * arrive at any moment, but the callback runs in a later world frame, so tests pump or run frames
 * before they expect a result. Cancelling or destroying a client drops its outstanding callbacks
 * without waiting for the work behind them. The fake transport shows that these rules belong to
 * the client and hold for an immediate answer as well as a late one.
 */
#include "kits/services/HttpClient.h"

#include <atomic>
#include <memory>
#include <optional>

#include "kits/services/HttpTransport.h"

#include "tests/kits/services/LoopbackServer.h"
#include "tests/support/WorldTest.h"

namespace {

void Routes(httplib::Server& s) {
  s.Get("/204", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
  s.Get("/200", [](const httplib::Request&, httplib::Response& r) { r.set_content("{\"a\":1}", "application/json"); });
  s.Get("/404", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
  s.Get("/500", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
  // Answers after 1.2 seconds: past the 0.3 second time-out of one test, well within the 5 seconds
  // that others allow.
  s.Get("/hang", [](const httplib::Request&, httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    r.status = 204;
  });
  // Joins header and body with a bar so that one comparison covers both.
  s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
    r.set_content(q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
  });
}

class HttpClientTest : public test::WorldTest {
 protected:
  // Runs frames until Keep's callback has stored a result, and checks that the finished request no
  // longer counts as pending. An old result would end the wait at once, so a test that sends
  // several requests resets it first.
  std::optional<kit::HttpResult> Await(kit::HttpClient& client) {
    test::PumpUntil(*world, [&] { return result.has_value(); });
    EXPECT_EQ(client.Pending(), 0);
    return result;
  }
  kit::HttpClient::Callback Keep() {
    return [this](const kit::HttpResult& r) { result = r; };
  }
  test::LoopbackServer server{Routes};
  // Empty until a callback from Keep runs, which also lets tests prove that a dropped request
  // delivered nothing.
  std::optional<kit::HttpResult> result;
};

TEST_F(HttpClientTest, StatusesAndBodiesOfHeadAndGet) {
  // Status 404 and 500 are answers like any other: the status is passed on and the error stays
  // empty. A HEAD of /200 has no body where the GET has one.
  struct Case {
    bool head;
    const char* path;
    long status;
    const char* body;
  } cases[] = {
      {true, "/204", 204, ""},  {false, "/204", 204, ""}, {true, "/200", 200, ""},
      {false, "/200", 200, "{\"a\":1}"}, {true, "/404", 404, ""}, {false, "/500", 500, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.head ? "HEAD " : "GET ") + c.path);
    kit::HttpClient client;
    result.reset();
    if (c.head) {
      client.Head(server.Url(c.path), 2, Keep());
    } else {
      client.Get(server.Url(c.path), 2, Keep());
    }
    // Time for the loopback answer to arrive while no frame runs; the callback must still be held
    // back.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(result) << "delivered inside the call or off a frame";
    auto r = Await(client);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.status);
    EXPECT_EQ(r->body, c.body);
    EXPECT_EQ(r->error, "");
  }
}

TEST_F(HttpClientTest, NoResponseGivesStatusZeroAndAnError) {
  int closedPort;
  {
    // Borrows a port from a server that is gone at the end of this block, so connecting to it
    // fails.
    test::LoopbackServer gone{[](httplib::Server&) {}};
    closedPort = gone.port;
  }
  struct Case {
    const char* what;
    std::string url;
  } cases[] = {
      {"hang past the time-out", server.Url("/hang")},
      {"closed port", "http://127.0.0.1:" + std::to_string(closedPort) + "/204"},
      {"not http", "file:///etc/hostname"},
      {"not a url", "no such thing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::HttpClient client;
    result.reset();
    client.Get(c.url, 0.3f, Keep());
    auto r = Await(client);
    ASSERT_TRUE(r);
    // Status zero marks the absence of an HTTP answer; the error's wording is left open and just
    // has to be non-empty.
    EXPECT_EQ(r->status, 0);
    EXPECT_EQ(r->body, "");
    EXPECT_NE(r->error, "");
  }
}

TEST_F(HttpClientTest, PostSendsBodyAndContentType) {
  kit::HttpClient client;
  client.Post(server.Url("/echo"), "{\"e\":2}", "application/json", 2, Keep());
  auto r = Await(client);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, "application/json|{\"e\":2}");
}

TEST_F(HttpClientTest, ResultsOfAGoneOrCancelledClientAreDropped) {
  {
    // Goes out of scope with both results still undelivered.
    kit::HttpClient client;
    client.Get(server.Url("/200"), 2, Keep());
    client.Get(server.Url("/hang"), 5, Keep());
  }
  kit::HttpClient cancelled;
  cancelled.Get(server.Url("/200"), 2, Keep());
  cancelled.CancelAll();
  EXPECT_EQ(cancelled.Pending(), 0);
  // A later request of the same client still gets through, and only it.
  kit::HttpClient later;
  bool laterDone = false;
  // Uses its own flag rather than Keep, so result stays empty unless a dropped callback runs after
  // all.
  later.Get(server.Url("/204"), 2, [&](const kit::HttpResult&) { laterDone = true; });
  test::PumpUntil(*world, [&] { return laterDone; });
  // Gives a stray answer time to arrive and frames in which it could be delivered.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  world->RunFrames(2);
  EXPECT_TRUE(laterDone);
  EXPECT_FALSE(result);
}

TEST_F(HttpClientTest, NeitherACancelNorTheDestructorWaitsForTheWorker) {
  // The worker, and nothing else, holds the callback's last copy: the guard's deleter runs as the
  // worker ends and waits for the test to go on. A cancel or destructor that joined the worker
  // would hold the test here until the deleter gave up.
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destructor" : "CancelAll");
    std::atomic<bool> goOn{false}, gaveUp{false}, ended{false};
    // The deleter runs when the last copy goes: it waits up to 5 seconds for goOn and notes in
    // gaveUp whether that time ran out.
    auto guard = std::shared_ptr<int>(new int, [&](int* p) {
      auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!goOn && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      gaveUp = !goOn;
      delete p;
      // Set last: once the test sees it the pass may end, and the flags captured by reference end
      // with it.
      ended = true;
    });
    auto client = std::make_unique<kit::HttpClient>();
    client->Get(server.Url("/hang"), 5, [guard](const kit::HttpResult&) {});
    guard.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the request is out
    if (destroy) {
      client.reset();
    } else {
      client->CancelAll();
    }
    // Reached well before the 5 seconds are over if nothing joined the worker.
    goOn = true;
    ASSERT_TRUE(test::PumpUntil(*world, [&] { return ended.load(); }));
    EXPECT_FALSE(gaveUp);
    EXPECT_FALSE(result);
  }
}

// A non-zero status is named; with status zero the error text is given, and a fixed phrase takes
// its place when that is empty too.
TEST(HttpResultTest, ReasonNamesTheStatusOrTheError) {
  EXPECT_EQ((kit::HttpResult{500, "", ""}).Reason(), "HTTP status 500");
  EXPECT_EQ((kit::HttpResult{204, "", ""}).Reason(), "HTTP status 204");
  EXPECT_EQ((kit::HttpResult{0, "", "Couldn't connect to server"}).Reason(), "Couldn't connect to server");
  EXPECT_EQ((kit::HttpResult{0, "", ""}).Reason(), "no response");
}

/// A transport that records its requests and answers when the test says: at once, inside Start
/// (as a failing transport does), or later between frames (as a browser's fetch does).
class FakeTransport final : public kit::HttpTransport {
 public:
  // The cancel handle is ignored, so cancelled requests are answered too and the client has to
  // drop those answers itself.
  void Start(kit::HttpRequest request, std::shared_ptr<kit::HttpCancel>, Done done) override {
    requests.push_back(request);
    if (answerAtOnce) {
      done(answer);
    } else {
      waiting.push_back(std::move(done));
    }
  }
  void AnswerAll() {
    for (auto& done : waiting) done(answer);
    waiting.clear();
  }
  bool answerAtOnce = false;
  kit::HttpResult answer{204, "", ""};
  std::vector<kit::HttpRequest> requests;
  std::vector<Done> waiting;
};

class HttpTransportTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    kit::HttpTransport::Set(transport);
  }
  void TearDown() override {
    // Takes the fake out again so that it does not serve later tests.
    kit::HttpTransport::Set(nullptr);
    WorldTest::TearDown();
  }
  std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
};

TEST_F(HttpTransportTest, TheClientsRulesHoldWhateverTheTransport) {
  kit::HttpClient client;
  int calls = 0;
  auto count = [&](const kit::HttpResult& r) {
    EXPECT_EQ(r.status, 204);
    ++calls;
  };
  transport->answerAtOnce = true;
  client.Post("http://127.0.0.1:1/events", "{\"a\":1}", "application/json", 2.5f, count);
  EXPECT_EQ(calls, 0) << "never inside the call, even when the transport answers at once";
  EXPECT_EQ(client.Pending(), 1);
  world->RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.Pending(), 0);
  ASSERT_EQ(transport->requests.size(), 1u);
  // Refers into the vector, so it is read before the next request can make it reallocate.
  const kit::HttpRequest& sent = transport->requests[0];
  EXPECT_EQ(sent.method, kit::HttpRequest::Method::Post);
  EXPECT_EQ(sent.url, "http://127.0.0.1:1/events");
  EXPECT_EQ(sent.timeoutSeconds, 2.5f);
  EXPECT_EQ(sent.body, "{\"a\":1}");
  EXPECT_EQ(sent.contentType, "application/json");

  // Answers that come between frames: delivered at the next one; a cancelled or gone client's dropped.
  transport->answerAtOnce = false;
  // Three requests will wait: one of a live client, one cancelled, one whose client is destroyed.
  // AnswerAll answers all three, yet calls rises just from 1 to 2, and not before a frame runs.
  client.Head("http://127.0.0.1:1/generate_204", 5, count);
  kit::HttpClient cancelled;
  cancelled.Get("http://127.0.0.1:1/config", 5, count);
  cancelled.CancelAll();
  {
    kit::HttpClient gone;
    gone.Get("http://127.0.0.1:1/config", 5, count);
  }
  transport->AnswerAll();
  EXPECT_EQ(calls, 1);
  world->RunFrames(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(transport->requests[1].method, kit::HttpRequest::Method::Head);
}

}  // namespace
