#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class ScriptVerb {
  Wait,
  Frames,
  Press,
  Click,
  Dismiss,
  Key,
  Axis,
  Button,
  Pointer,
  PointerAt,
  Face,
  Teleport,
  SetPref,
  WriteData,
  ExpectPref,
  ExpectPrefIn,
  ExpectLog,
  ExpectText,
  ExpectColor,
  ExpectNear,
  ExpectApart,
  ExpectSlider,
  ExpectActive,
  ExpectExists,
  ExpectChildren,
  ExpectDataLines,
  ExpectCamera,
  ExpectPointer,
  ExpectRoute,
  ExpectQuality,
  SetQuality,
  SetSlider,
  Type,
  WaitUntilExists,
  WaitUntil,
  WaitUpTo,
  Screenshot,
  Window,
  Pace,
  Log,
};

/// One line of an input script (see README, "Scripted runs"), checked: numbers,
/// key names, levels and flags in args are well formed.
struct ScriptCommand {
  int line = 0;
  ScriptVerb verb = ScriptVerb::Log;
  std::string source;             ///< the line as written, trimmed (for messages)
  std::vector<std::string> args;  ///< the words after the verb; "double quotes" hold a name with spaces
  /// The trailing free text (log, expect-log, expect-text, set-pref's value, screenshot's file);
  /// written in double quotes, it is what stands between them, blanks at its ends included.
  std::string text;
  /// wait-until, wait-up-to: the expectation it waits for.
  std::shared_ptr<const ScriptCommand> check;
};

/// Whether the verb is an expectation (expect-...), the commands wait-until and wait-up-to wait for.
bool IsCheck(ScriptVerb verb);

/// Parses a script; comments start with '#', blank lines are skipped. Each bad
/// line adds an error naming its line number and is left out.
std::vector<ScriptCommand> ParseScript(const std::string& text, std::vector<std::string>& errors);
/// Reads and parses a script file; nothing (each error logged) when it cannot be read or has a bad line.
std::optional<std::vector<ScriptCommand>> LoadScript(const std::filesystem::path& file);

/// A whole decimal number ("12", "-3"), nothing otherwise.
std::optional<int> ParseInt(std::string_view word);
/// A decimal number ("0.5", "-2", "1e3"), nothing otherwise.
std::optional<float> ParseNumber(std::string_view word);
/// Whole numbers separated by commas without spaces ("1,2,3"), nothing otherwise.
std::optional<std::vector<int>> ParseIntList(std::string_view word);

}  // namespace app
