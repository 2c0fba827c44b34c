// The services' costs on the main thread: the frame that applies the largest remote text the
// services accept, in the shapes that cost a parser most (its longest frame is the figure), and
// how long a client with a request in flight takes to go (a scene change or the exit drops it).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/runtime/EngineSystems.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "kits/services/HttpClient.h"
#include "kits/services/LocalRemoteConfigService.h"
#include "kits/services/Services.h"

namespace {

using Clock = std::chrono::steady_clock;

class Quiet final : public eng::LogSink {
 public:
  void Write(eng::LogLevel, std::string_view) override {}
};

// The values double as the benchmark's arguments and are cast back there, so reordering them
// changes which shape a reported number means.
enum Shape { Padded, Members, LongText, Nested };

// A "GameData" text of exactly the accepted size.
std::string RemoteText(Shape shape) {
  const size_t size = kit::RemoteConfigService::kMaxValueBytes;
  std::string text = "{\"timerValue\":5";
  switch (shape) {
    case Padded:
      text += '}';
      break;
    case Members:
      // One member takes 6 characters plus the digits of i, 16 at most, so the margin of 24 leaves
      // room for it and the closing brace without passing the limit.
      for (int i = 0; text.size() + 24 < size; ++i) text += ",\"k" + std::to_string(i) + "\":0";
      text += '}';
      break;
    case LongText:
      // The 8 is the six characters that open the member and the two that close string and object,
      // so this text comes out at exactly size.
      text += ",\"x\":\"" + std::string(size - text.size() - 8, 'a') + "\"}";
      break;
    case Nested:
      text += ",\"x\":" + std::string(60, '[') + std::string(60, ']') + '}';
      break;
  }
  // Spaces after the closing brace are legal JSON and bring each shape up to size; max keeps a
  // longer text from being cut.
  text.resize(std::max(text.size(), size), ' ');
  return text;
}

void BM_FrameApplyingTheLargestRemoteText(benchmark::State& state) {
  Quiet quiet;
  eng::Log::AddSink(&quiet);
  eng::Log::SetEchoToStderr(false);
  const auto dir = std::filesystem::temp_directory_path() / "fs-services-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  eng::DataFolder::SetOverride(dir);
  const std::string text = RemoteText(Shape(state.range(0)));
  eng::AtomicFile::Write(dir / kit::LocalRemoteConfigService::kFileName, text);
  double longest = 0;
  bool applied = true;
  for (auto _ : state) {
    eng::World world;
    eng::InstallEngineSystems(world);
    world.RegisterScene("Boot", [](eng::World& w, eng::Scene&) {
      w.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    });
    world.LoadScene("Boot");
    bool done = false;
    // Added before BootStart so that an update raised during that call is not missed.
    AnalyticsManager::Instance.Get()->OnConfigsUpdated.AddListener([&done] { done = true; });
    AnalyticsManager::Instance.Get()->BootStart();
    double frame = 0;
    // Which frame applies the text is not known ahead, so the longest of up to 30 is kept: frames
    // of 1, 9 and 2 ms report 9.
    for (int i = 0; i < 30 && !done; ++i) {
      const auto start = Clock::now();
      world.RunFrames(1);
      frame = std::max(frame, std::chrono::duration<double>(Clock::now() - start).count());
    }
    applied = applied && done;
    longest = std::max(longest, frame);
    state.SetIterationTime(frame);
    // Reset in each round so that the next world does not start with this round's services.
    kit::Services::Reset();
  }
  state.counters["text_bytes"] = double(text.size());
  state.counters["longest_frame_ms"] = longest * 1000;
  // A single round that ran out of frames fails the whole benchmark, since its time would not
  // include the work.
  if (!applied) state.SkipWithError("the remote text was not applied");
  // quiet is a local, so the log must let go of it before the function returns.
  eng::Log::RemoveSink(&quiet);
  eng::DataFolder::ClearOverride();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameApplyingTheLargestRemoteText)
    ->ArgName("shape")
    ->Arg(Padded)
    ->Arg(Members)
    ->Arg(LongText)
    ->Arg(Nested)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The time the client's destructor takes while the server holds the request.
void BM_ClientGoneWithARequestInFlight(benchmark::State& state) {
  std::atomic<bool> stop{false};
  httplib::Server server;
  server.Get("/hold", [&](const httplib::Request&, httplib::Response& r) {
    // Holds the answer for about 2 seconds at most (400 waits of 5 ms), but checks stop each time
    // so that shutdown is quick.
    for (int i = 0; i < 400 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    r.status = 204;
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  eng::World world;
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/hold";
  for (auto _ : state) {
    auto client = std::make_unique<kit::HttpClient>();
    client->Get(url, 5, [](const kit::HttpResult&) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the request is out, its answer held
    const auto start = Clock::now();
    client.reset();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  // Set first so that handlers still holding a request return soon. The join must come before
  // server and stop, which the thread uses, are destroyed.
  stop = true;
  server.stop();
  listener.join();
}
BENCHMARK(BM_ClientGoneWithARequestInFlight)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
