#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

/// One line of an input script (see README, "Scripted runs").
struct ScriptCommand {
  int line = 0;
  std::string verb;                ///< e.g. "wait", "press", "expect-pref"
  std::vector<std::string> args;   ///< whitespace-separated words after the verb
  std::string rest;                ///< everything after the verb, trimmed (texts with spaces)
};

/// Parses a script; comments start with '#', blank lines are skipped.
/// Unknown verbs and missing arguments are reported with their line number.
std::vector<ScriptCommand> ParseScript(const std::string& text, std::vector<std::string>& errors);

}  // namespace app
