#pragma once
#include <string>

#include "kits/services/HttpClient.h"

namespace kit {

/// Online or offline across a series of connectivity checks, online until a check
/// says otherwise. Each change is logged once, with the answer that made it:
/// "<where>: offline, <reason>" (warning), "<where>: online, <reason>"
/// (information); checks that change nothing log nothing.
class OnlineState {
 public:
  /// where names the checker in the log ("Splash::CheckConnection").
  explicit OnlineState(std::string where) : where(std::move(where)) {}
  /// Takes one check's result; returns whether it counts as online (ConnectivityCheck::Reached).
  bool Update(const HttpResult& result);
  bool Online() const { return online; }

 private:
  std::string where;
  bool online = true;
};

}  // namespace kit
