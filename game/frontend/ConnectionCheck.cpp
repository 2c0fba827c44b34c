/*
 * Gives each Send an Answer of its own, owned here and held only weakly by the callback, so a late
 * reply to an earlier Send finds nothing to write to.
 */
#include "game/frontend/ConnectionCheck.h"

#include "engine/core/World.h"
#include "kits/services/HttpClient.h"

struct ConnectionCheck::Answer {
  bool done = false;
  bool online = false;
};

ConnectionCheck::ConnectionCheck() : client(std::make_unique<kit::HttpClient>()) {}
// Defined here because unique_ptr needs the complete HttpClient type to delete it.
ConnectionCheck::~ConnectionCheck() = default;

void ConnectionCheck::Send(const std::string& url, float timeoutSeconds) {
  client->CancelAll();
  answer = std::make_shared<Answer>();
  std::weak_ptr<Answer> to = answer;
  if (url.empty()) {
    eng::World::Current().PostToMainThread([to] {
      if (auto a = to.lock()) *a = {true, true};
    });
    return;
  }
  client->Head(url, timeoutSeconds, [to](const kit::HttpResult& result) {
    if (auto a = to.lock()) *a = {true, Reached(result.status)};
  });
}

bool ConnectionCheck::Done() const { return answer && answer->done; }

bool ConnectionCheck::Online() const { return answer && answer->online; }
