#include "game/frontend/ConnectionCheck.h"

#include "engine/core/World.h"

struct ConnectionCheck::Answer {
  bool done = false;
  bool online = false;
};

ConnectionCheck::ConnectionCheck() = default;
ConnectionCheck::~ConnectionCheck() = default;

void ConnectionCheck::Send(const std::string& url, float /*timeoutSeconds*/) {
  answer = std::make_shared<Answer>();
  std::weak_ptr<Answer> to = answer;
  auto deliver = [to](bool online) {
    if (auto a = to.lock()) *a = {true, online};
  };
  if (url.empty()) {
    eng::World::Current().PostToMainThread([deliver] { deliver(true); });
    return;
  }
  eng::World::Current().PostToMainThread([deliver] { deliver(false); });
}

bool ConnectionCheck::Done() const { return answer && answer->done; }

bool ConnectionCheck::Online() const { return answer && answer->online; }
