// Runs a command (the game) beside a loopback connectivity endpoint for an e2e run:
//   e2e_endpoint_server DATA_DIR SECONDS -- COMMAND ARGS...
// It listens on a free 127.0.0.1 port, writes http://127.0.0.1:PORT/generate_204 into the
// "services" section of DATA_DIR/settings.json, starts the command, and answers 204 while
// DATA_DIR/endpoint-mode does not say "down"; while it does, the port is closed. The command
// is killed after SECONDS; the exit code is the command's (124 when killed).
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

extern char** environ;

namespace {

class Endpoint {
 public:
  /// Port 0: a free one at the first start, the same one after.
  explicit Endpoint(int port) : port(port) {}
  ~Endpoint() { Stop(); }
  /// Binds the port (a free one when port is 0); returns the port or -1.
  int Start() {
    server = std::make_unique<httplib::Server>();
    server->Get("/generate_204", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
    int bound = port ? (server->bind_to_port("127.0.0.1", port) ? port : -1) : server->bind_to_any_port("127.0.0.1");
    if (bound < 0) {
      server.reset();  // tried again on the next poll
      return -1;
    }
    port = bound;
    thread = std::thread([this] { server->listen_after_bind(); });
    return port;
  }
  void Stop() {
    if (!server) return;
    server->stop();
    thread.join();
    server.reset();
  }
  bool Running() const { return server != nullptr; }

 private:
  int port;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
};

bool Down(const std::filesystem::path& modeFile) {
  std::ifstream in(modeFile);
  std::string mode;
  in >> mode;
  return mode == "down";
}

void PointSettingsAt(const std::filesystem::path& file, const std::string& url) {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  if (std::ifstream in(file); in) {
    root = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!root.is_object()) root = nlohmann::ordered_json::object();
  }
  root["services"]["connectivityUrl"] = url;
  std::ofstream(file) << root.dump(4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::string(argv[3]) != "--") {
    std::cerr << "usage: e2e_endpoint_server DATA_DIR SECONDS -- COMMAND ARGS...\n";
    return 2;
  }
  const std::filesystem::path data = argv[1];
  const double seconds = std::stod(argv[2]);
  Endpoint endpoint(0);
  const int port = endpoint.Start();
  if (port < 0) {
    std::cerr << "e2e_endpoint_server: no port\n";
    return 2;
  }
  PointSettingsAt(data / "settings.json", "http://127.0.0.1:" + std::to_string(port) + "/generate_204");

  pid_t child = 0;
  if (posix_spawnp(&child, argv[4], nullptr, nullptr, argv + 4, environ) != 0) {
    std::cerr << "e2e_endpoint_server: cannot start " << argv[4] << "\n";
    return 2;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  for (;;) {
    if (waitpid(child, &status, WNOHANG) == child) break;
    if (std::chrono::steady_clock::now() > end) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      std::cerr << "e2e_endpoint_server: the run took longer than " << seconds << " s\n";
      return 124;
    }
    // Down: the port is closed (connections refused); up again: the same port listens.
    const bool down = Down(data / "endpoint-mode");
    if (down && endpoint.Running()) endpoint.Stop();
    if (!down && !endpoint.Running()) endpoint.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
