// The script parser on any text: it never crashes, and every command it keeps is from a line of
// the text and carries the check that wait-until and wait-up-to wait for.
#include "app/script/ScriptCommand.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  const std::string text = fuzz::Text(data, size);
  std::vector<std::string> errors;
  const std::vector<app::ScriptCommand> commands = app::ParseScript(text, errors);
  int lines = 1;
  for (char c : text) lines += c == '\n';
  for (const auto& c : commands) {
    if (c.line < 1 || c.line > lines) fuzz::Broken("command from no line of the text");
    const bool waits = c.verb == app::ScriptVerb::WaitUntil || c.verb == app::ScriptVerb::WaitUpTo;
    if (waits != bool(c.check) || (c.check && !app::IsCheck(c.check->verb))) fuzz::Broken("wait without its check");
  }
  return 0;
}
