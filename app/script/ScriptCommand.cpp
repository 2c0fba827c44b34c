/*
 * Turns script text into checked commands, driven by a table that gives each verb its argument
 * kinds and whether free text follows. LoadScript reads a file and hands it to ParseScript, which
 * passes the lines to ParseLine; that takes words off the front, checks each against its kind and
 * keeps the rest as text. Arguments stay strings in the command, so the number parsers at the end
 * serve here as validators. Errors travel back as strings, where an empty one means success.
 */
#include "app/script/ScriptCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"

namespace app {

namespace {

// What CheckArg tests a word against; Name takes any word. A new kind needs a case there, or every
// word passes.
enum class Arg { Name, Number, Seconds, Count, Int, IntList, UpDown, Bool, Level, PrefType, Key, WindowAction, Pace };
// Whether the rest of the line after the arguments must be empty, may be given or must be given.
enum class Text { None, Optional, Required };

// One verb's grammar: args are read in this order, one word each, and usage is the message shown
// when a word is missing or the text breaks the rule.
struct Signature {
  const char* name;
  ScriptVerb verb;
  std::vector<Arg> args;
  Text text;
  const char* usage;
};

const std::vector<Signature>& Signatures() {
  // Built on the first call and never changed afterwards, so the pointers FindSignature hands out
  // stay valid.
  static const std::vector<Signature> table = {
      {"wait", ScriptVerb::Wait, {Arg::Seconds}, Text::None, "wait SECONDS"},
      {"frames", ScriptVerb::Frames, {Arg::Count}, Text::None, "frames N"},
      {"press", ScriptVerb::Press, {Arg::Name}, Text::None, "press WIDGET"},
      {"click", ScriptVerb::Click, {Arg::Name}, Text::None, "click WIDGET"},
      {"dismiss", ScriptVerb::Dismiss, {Arg::Name, Arg::Seconds}, Text::None, "dismiss WIDGET SECONDS"},
      {"key", ScriptVerb::Key, {Arg::UpDown, Arg::Key}, Text::None, "key down|up KEYNAME"},
      {"axis", ScriptVerb::Axis, {Arg::Name, Arg::Number}, Text::None, "axis NAME VALUE"},
      {"button", ScriptVerb::Button, {Arg::UpDown}, Text::None, "button down|up"},
      {"pointer", ScriptVerb::Pointer, {Arg::Number, Arg::Number}, Text::None, "pointer X Y"},
      {"pointer-at", ScriptVerb::PointerAt, {Arg::Name}, Text::None, "pointer-at OBJECT"},
      {"face", ScriptVerb::Face, {Arg::Name}, Text::None, "face OBJECT"},
      {"teleport", ScriptVerb::Teleport, {Arg::Name}, Text::None, "teleport OBJECT"},
      {"set-pref", ScriptVerb::SetPref, {Arg::PrefType, Arg::Name}, Text::Optional, "set-pref int|float|string KEY VALUE"},
      {"write-data", ScriptVerb::WriteData, {Arg::Name}, Text::Optional, "write-data FILE TEXT"},
      {"expect-pref", ScriptVerb::ExpectPref, {Arg::Name, Arg::Int}, Text::None, "expect-pref KEY INT"},
      {"expect-pref-in", ScriptVerb::ExpectPrefIn, {Arg::Name, Arg::IntList}, Text::None, "expect-pref-in KEY V1,V2,..."},
      {"expect-log", ScriptVerb::ExpectLog, {Arg::Level}, Text::Required, "expect-log info|warning|error TEXT"},
      {"expect-text", ScriptVerb::ExpectText, {Arg::Name}, Text::Optional, "expect-text WIDGET TEXT"},
      {"expect-color", ScriptVerb::ExpectColor, {Arg::Name, Arg::Number, Arg::Number, Arg::Number, Arg::Number},
       Text::None, "expect-color WIDGET R G B A"},
      {"expect-near", ScriptVerb::ExpectNear, {Arg::Name, Arg::Name, Arg::Number}, Text::None,
       "expect-near OBJECT TARGET METRES"},
      {"expect-apart", ScriptVerb::ExpectApart, {Arg::Name, Arg::Name, Arg::Number}, Text::None,
       "expect-apart OBJECT TARGET METRES"},
      {"expect-slider", ScriptVerb::ExpectSlider, {Arg::Name, Arg::Number}, Text::None, "expect-slider OBJECT VALUE"},
      {"expect-active", ScriptVerb::ExpectActive, {Arg::Name, Arg::Bool}, Text::None, "expect-active OBJECT true|false"},
      {"expect-exists", ScriptVerb::ExpectExists, {Arg::Name, Arg::Bool}, Text::None, "expect-exists OBJECT true|false"},
      {"expect-children", ScriptVerb::ExpectChildren, {Arg::Name, Arg::Count}, Text::None,
       "expect-children OBJECT N"},
      {"expect-data-lines", ScriptVerb::ExpectDataLines, {Arg::Name, Arg::Count}, Text::Required,
       "expect-data-lines FILE N TEXT"},
      {"expect-camera", ScriptVerb::ExpectCamera, {Arg::Name}, Text::None, "expect-camera OBJECT"},
      {"expect-pointer", ScriptVerb::ExpectPointer, {Arg::Name, Arg::Bool}, Text::None,
       "expect-pointer OBJECT true|false"},
      {"expect-route", ScriptVerb::ExpectRoute, {Arg::Name}, Text::None, "expect-route OBJECT|none"},
      {"expect-quality", ScriptVerb::ExpectQuality, {Arg::Count}, Text::None, "expect-quality LEVEL"},
      {"set-quality", ScriptVerb::SetQuality, {Arg::Count}, Text::None, "set-quality LEVEL"},
      {"set-slider", ScriptVerb::SetSlider, {Arg::Name, Arg::Number}, Text::None, "set-slider WIDGET VALUE"},
      {"type", ScriptVerb::Type, {}, Text::Required, "type TEXT"},
      {"wait-until-exists", ScriptVerb::WaitUntilExists, {Arg::Name, Arg::Seconds}, Text::None,
       "wait-until-exists OBJECT SECONDS"},
      {"wait-until", ScriptVerb::WaitUntil, {Arg::Seconds}, Text::Required, "wait-until SECONDS expect-..."},
      {"wait-up-to", ScriptVerb::WaitUpTo, {Arg::Seconds}, Text::Required, "wait-up-to SECONDS expect-..."},
      {"screenshot", ScriptVerb::Screenshot, {}, Text::Required, "screenshot FILE"},
      {"window", ScriptVerb::Window, {Arg::WindowAction}, Text::None, "window minimise|restore|blur|focus"},
      {"pace", ScriptVerb::Pace, {Arg::Pace}, Text::None, "pace real|fast"},
      {"log", ScriptVerb::Log, {}, Text::Required, "log TEXT"},
  };
  return table;
}

const Signature* FindSignature(std::string_view verb) {
  for (const Signature& s : Signatures()) {
    if (verb == s.name) return &s;
  }
  return nullptr;
}

std::string_view Trim(std::string_view s) {
  // The carriage return counts as blank, so files with Windows line ends parse like others. The
  // result is a view into the caller's characters and lives no longer than they do.
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

/// Takes the next word off the front of rest; a word in double quotes keeps its spaces.
/// False at the end of the line; error is set for an unclosed quote.
bool NextWord(std::string_view& rest, std::string& word, std::string& error) {
  rest = Trim(rest);
  if (rest.empty()) return false;
  // A quote counts only at the start of a word: "a b" c yields a b and leaves c, while a"b c
  // splits at the blank. An empty pair of quotes is a word too, an empty one, and returns true.
  if (rest.front() == '"') {
    const size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) {
      error = "unclosed quote";
      return false;
    }
    word = std::string(rest.substr(1, close - 1));
    rest.remove_prefix(close + 1);
    return true;
  }
  // The last word has no blank after it; the find then gives npos, which min turns into the rest's
  // length.
  const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
  word = std::string(rest.substr(0, end));
  rest.remove_prefix(end);
  return true;
}

bool OneOf(const std::string& word, std::initializer_list<const char*> choices) {
  for (const char* c : choices) {
    if (word == c) return true;
  }
  return false;
}

/// What is wrong with the word as an argument of this kind; empty when it is fine.
std::string CheckArg(Arg kind, const std::string& word) {
  bool ok = true;
  const char* expected = "";
  switch (kind) {
    case Arg::Name:
      break;
    case Arg::Number:
      ok = ParseNumber(word).has_value();
      expected = "a number";
      break;
    case Arg::Seconds: {
      const auto v = ParseNumber(word);
      // Zero passes and -1 does not; the null test must come before the value is read.
      ok = v && *v >= 0;
      expected = "seconds";
      break;
    }
    case Arg::Count: {
      const auto v = ParseInt(word);
      ok = v && *v >= 0;
      expected = "a frame count";
      break;
    }
    case Arg::Int:
      ok = ParseInt(word).has_value();
      expected = "a whole number";
      break;
    case Arg::IntList:
      ok = ParseIntList(word).has_value();
      expected = "whole numbers separated by commas";
      break;
    case Arg::UpDown:
      ok = OneOf(word, {"down", "up"});
      expected = "down or up";
      break;
    case Arg::Bool:
      ok = OneOf(word, {"true", "false"});
      expected = "true or false";
      break;
    case Arg::Level:
      ok = OneOf(word, {"info", "warning", "error"});
      expected = "info, warning or error";
      break;
    case Arg::PrefType:
      ok = OneOf(word, {"int", "float", "string"});
      expected = "int, float or string";
      break;
    case Arg::Key:
      ok = eng::KeyCodeFromName(word).has_value();
      expected = "a key name";
      break;
    case Arg::WindowAction:
      ok = OneOf(word, {"minimise", "restore", "blur", "focus"});
      expected = "minimise, restore, blur or focus";
      break;
    case Arg::Pace:
      ok = OneOf(word, {"real", "fast"});
      expected = "real or fast";
      break;
  }
  return ok ? std::string() : std::string("expected ") + expected + ", got " + word;
}

/// Parses one non-blank, non-comment line; on failure error says why.
std::optional<ScriptCommand> ParseLine(std::string_view line, std::string& error) {
  std::string_view rest = line;
  std::string verb;
  NextWord(rest, verb, error);
  const Signature* sig = FindSignature(verb);
  if (!sig) {
    error = "unknown command " + verb;
    return std::nullopt;
  }
  ScriptCommand c;
  c.verb = sig->verb;
  c.source = std::string(line);
  for (Arg kind : sig->args) {
    std::string word;
    if (!NextWord(rest, word, error)) {
      // An error already set means an unclosed quote and is kept; an empty one means that the line
      // ran out of words.
      if (error.empty()) error = std::string("usage: ") + sig->usage;
      return std::nullopt;
    }
    error = CheckArg(kind, word);
    if (!error.empty()) return std::nullopt;
    c.args.push_back(std::move(word));
  }
  // The rest is not split into words, so blanks inside it survive as written: log a  b keeps both
  // spaces.
  c.text = std::string(Trim(rest));
  // Drops one enclosing pair of quotes, which is how a text can begin or end with blanks. The size
  // test keeps a lone quote from counting as both ends. A bare "" becomes empty, which an optional
  // text accepts and a required one refuses.
  if (c.text.size() >= 2 && c.text.front() == '"' && c.text.back() == '"') c.text = c.text.substr(1, c.text.size() - 2);
  if ((sig->text == Text::None && !c.text.empty()) || (sig->text == Text::Required && c.text.empty())) {
    error = std::string("usage: ") + sig->usage;
    return std::nullopt;
  }
  // The text is itself a command line: wait-until 5 expect-active Door true keeps 5 as its
  // argument and parses expect-active Door true into check. IsCheck refuses the waiting verbs, so
  // an accepted wait holds exactly one check and no further wait.
  if (c.verb == ScriptVerb::WaitUntil || c.verb == ScriptVerb::WaitUpTo) {
    auto check = ParseLine(c.text, error);
    if (!check) return std::nullopt;
    if (!IsCheck(check->verb)) {
      error = std::string(sig->name) + " waits for an expect-... command, got " + check->source;
      return std::nullopt;
    }
    // Moves the inner command out, so it must follow the last use of check->source. ParseScript
    // sets the line number on the outer command only.
    c.check = std::make_shared<const ScriptCommand>(std::move(*check));
  }
  // The value's type depends on the first argument, which the table cannot express, so it is
  // tested here. A missing value fails for int and float, since the empty string is no number, but
  // is fine for string.
  if (c.verb == ScriptVerb::SetPref) {
    const bool ok = c.args[0] == "int" ? ParseInt(c.text).has_value()
                    : c.args[0] == "float" ? ParseNumber(c.text).has_value()
                                           : true;
    if (!ok) {
      error = "expected " + c.args[0] + " value, got " + c.text;
      return std::nullopt;
    }
  }
  return c;
}

}  // namespace

// Decides what wait-until and wait-up-to may wait for. A new expect verb has to be listed here as
// well as in the table, or both refuse it.
bool IsCheck(ScriptVerb verb) {
  switch (verb) {
    case ScriptVerb::ExpectPref:
    case ScriptVerb::ExpectPrefIn:
    case ScriptVerb::ExpectLog:
    case ScriptVerb::ExpectText:
    case ScriptVerb::ExpectColor:
    case ScriptVerb::ExpectNear:
    case ScriptVerb::ExpectApart:
    case ScriptVerb::ExpectSlider:
    case ScriptVerb::ExpectActive:
    case ScriptVerb::ExpectExists:
    case ScriptVerb::ExpectChildren:
    case ScriptVerb::ExpectDataLines:
    case ScriptVerb::ExpectCamera:
    case ScriptVerb::ExpectPointer:
    case ScriptVerb::ExpectRoute:
    case ScriptVerb::ExpectQuality:
      return true;
    default:
      return false;
  }
}

// A bad line adds an error and is left out while parsing goes on, so one pass reports all of them;
// the returned list is complete only if errors gained nothing.
std::vector<ScriptCommand> ParseScript(const std::string& text, std::vector<std::string>& errors) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so the numbers match the file, starting
    // at 1.
    ++lineNo;
    // A view into raw, which the next getline overwrites; ParseLine copies what it keeps.
    const std::string_view line = Trim(raw);
    // A # opens a comment only as the line's first character; further on it belongs to a word or
    // text.
    if (line.empty() || line.front() == '#') continue;
    std::string error;
    if (auto c = ParseLine(line, error)) {
      c->line = lineNo;
      out.push_back(std::move(*c));
    } else {
      errors.push_back("line " + std::to_string(lineNo) + ": " + error);
    }
  }
  return out;
}

// All or nothing: a single bad line gives nullopt, after every error has been logged. An empty
// file is no failure and gives an empty list.
std::optional<std::vector<ScriptCommand>> LoadScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    eng::Log::Error("LoadScript: cannot read, " + file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  auto commands = ParseScript(text.str(), errors);
  for (const std::string& e : errors) eng::Log::Error("LoadScript: " + file.string() + ", " + e);
  if (!errors.empty()) return std::nullopt;
  return commands;
}

std::optional<int> ParseInt(std::string_view word) {
  int v = 0;
  const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
  // The whole word must be used up: 12x stops at the x and is refused. So are +5 and leading
  // blanks, which from_chars does not take, and values beyond the range of int.
  if (word.empty() || r.ec != std::errc() || r.ptr != word.data() + word.size()) return std::nullopt;
  return v;
}

std::optional<float> ParseNumber(std::string_view word) {
  float v = 0;
  const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
  // from_chars also reads inf and nan, which isfinite turns away; 1e3 passes as 1000. The decimal
  // sign is a point whatever the locale, so 1,5 is refused.
  if (word.empty() || r.ec != std::errc() || r.ptr != word.data() + word.size() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

std::optional<std::vector<int>> ParseIntList(std::string_view word) {
  std::vector<int> out;
  while (true) {
    const size_t comma = word.find(',');
    // Without a comma, substr(0, npos) takes all that is left. Empty pieces fail in ParseInt, so
    // 1,,2 and 1,2, are refused, as is an empty word.
    const auto v = ParseInt(word.substr(0, comma));
    if (!v) return std::nullopt;
    out.push_back(*v);
    if (comma == std::string_view::npos) return out;
    word.remove_prefix(comma + 1);
  }
}

}  // namespace app
