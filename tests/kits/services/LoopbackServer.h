#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

namespace test {

/// A cpp-httplib server on a free loopback port, listening on its own thread for
/// the life of the object.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

  httplib::Server server;
  int port = 0;

 private:
  std::thread thread;
};

/// Runs frames of the world until done() holds or a few seconds of real time passed.
inline bool PumpUntil(eng::World& world, const std::function<bool()>& done, double seconds = 5) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    world.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace test
