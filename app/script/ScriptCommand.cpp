#include "app/script/ScriptCommand.h"

#include <map>
#include <sstream>

namespace app {

namespace {
// Verb -> least number of words after it.
const std::map<std::string, size_t>& Verbs() {
  static const std::map<std::string, size_t> verbs = {
      {"wait", 1},        {"frames", 1},      {"press", 1},          {"key", 2},
      {"axis", 2},        {"pointer", 2},     {"pointer-at", 1},     {"button", 1},
      {"face", 1},        {"teleport", 1},    {"set-pref", 3},       {"expect-pref", 2},
      {"expect-log", 2},  {"expect-text", 1}, {"expect-active", 2},  {"expect-exists", 2},
      {"screenshot", 1},  {"log", 1},         {"expect-pref-in", 2}, {"wait-until-exists", 2},
  };
  return verbs;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}
}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, std::vector<std::string>& errors) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScriptCommand c;
    c.line = lineNo;
    std::istringstream words(line);
    words >> c.verb;
    std::string w;
    while (words >> w) c.args.push_back(w);
    c.rest = Trim(line.substr(c.verb.size()));
    auto it = Verbs().find(c.verb);
    if (it == Verbs().end()) {
      errors.push_back("line " + std::to_string(lineNo) + ": unknown command " + c.verb);
      continue;
    }
    if (c.args.size() < it->second) {
      errors.push_back("line " + std::to_string(lineNo) + ": " + c.verb + " needs " + std::to_string(it->second) +
                       " argument(s)");
      continue;
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace app
