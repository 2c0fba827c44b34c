// A connectivity endpoint for whole-game runs: serves /generate_204 on a free loopback
// port, points the data folder's settings at it, runs the game command, and ends
// with the game's exit code (124 when it had to be stopped at the time limit).
//
//   connectivity_server --data DIR [--fail-first N] [--limit SECONDS] -- COMMAND ARGS...
//
// --fail-first: the endpoint answers its first N requests with 500, then 204. Counted, not
// timed: headless runs go faster than real time, so only a count is the same in game time.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::filesystem::path data;
  int failFirst = 0;
  double limit = 120;
  std::vector<std::string> command;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      o.command.assign(argv + i + 1, argv + argc);
      break;
    }
    if (i + 1 >= argc) return false;
    if (a == "--data") {
      o.data = argv[++i];
    } else if (a == "--fail-first") {
      o.failFirst = std::stoi(argv[++i]);
    } else if (a == "--limit") {
      o.limit = std::stod(argv[++i]);
    } else {
      return false;
    }
  }
  return !o.data.empty() && !o.command.empty();
}

/// Sets services.connectivityUrl in the settings file, keeping everything else in it.
void PointSettingsAt(const std::filesystem::path& data, const std::string& url) {
  const auto file = data / "settings.json";
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  if (std::ifstream in(file); in) root = nlohmann::ordered_json::parse(in, nullptr, false);
  if (!root.is_object()) root = nlohmann::ordered_json::object();
  root["services"]["connectivityUrl"] = url;
  std::filesystem::create_directories(data);
  std::ofstream(file) << root.dump(4);
}

int Run(const std::vector<std::string>& command, double limit) {
  std::vector<char*> args;
  for (auto& a : command) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
    std::fprintf(stderr, "connectivity_server: cannot start %s\n", args[0]);
    return 127;
  }
  const auto end = Clock::now() + std::chrono::duration<double>(limit);
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (Clock::now() > end) {
      std::fprintf(stderr, "connectivity_server: stopped the game after %g s\n", limit);
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return 124;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: connectivity_server --data DIR [--fail-first N] [--limit S] -- COMMAND ARGS...\n");
    return 2;
  }
  httplib::Server server;
  std::atomic<int> requests{0};
  server.Get("/generate_204", [&](const httplib::Request&, httplib::Response& r) {
    r.status = ++requests <= options.failFirst ? 500 : 204;
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { server.listen_after_bind(); });
  PointSettingsAt(options.data, "http://127.0.0.1:" + std::to_string(port) + "/generate_204");
  const int code = Run(options.command, options.limit);
  server.stop();
  listener.join();
  return code;
}
