/*
 * Turns a check's status into the online flag, comparing it with the stored one before overwriting
 * it, so that only a flip is logged.
 */
#include "kits/services/OnlineState.h"

#include "engine/core/Log.h"
#include "kits/services/ConnectivityCheck.h"

namespace kit {

bool OnlineState::Update(const HttpResult& result) {
  const bool now = ConnectivityCheck::Reached(result.status);
  if (now != online) {
    const std::string line = where + (now ? ": online, " : ": offline, ") + result.Reason();
    if (now) {
      eng::Log::Info(line);
    } else {
      eng::Log::Warning(line);
    }
  }
  online = now;
  return now;
}

}  // namespace kit
