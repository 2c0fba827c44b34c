#include "engine/io/JsonFile.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Utf8.h"

namespace eng {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Length of the JSON number literal at the start of s, 0 when there is none.
size_t NumberLength(std::string_view s) {
  size_t i = 0;
  auto digits = [&] {
    size_t from = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i > from;
  };
  if (i < s.size() && s[i] == '-') ++i;
  if (i < s.size() && s[i] == '0') {
    ++i;
  } else if (!digits()) {
    return 0;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!digits()) return 0;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits()) return 0;
  }
  return i;
}

/// Checks the text before the parser sees it: nesting deeper than the limit is an error (the
/// values that come out of the parser are copied, compared and written by recursion, so depth
/// must be bounded); number literals that overflow a double are blanked to null and bytes of
/// texts that are not UTF-8 become '?', in place, so that byte positions in errors stay true.
/// Returns the error, empty when the text may be parsed.
std::string Prepare(std::string& text, int& repaired) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        const size_t n = Utf8SequenceLength(std::string_view(text).substr(i));
        if (n == 0) {
          text[i] = '?';
          ++repaired;
        } else {
          i += n - 1;
        }
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > JsonFile::kMaxDepth) {
        return "nested deeper than " + std::to_string(JsonFile::kMaxDepth) + " levels at byte " + std::to_string(i);
      }
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '-' || IsDigit(c)) {
      const size_t n = NumberLength(std::string_view(text).substr(i));
      if (n == 0) continue;
      // Literals are ASCII and the text holds bytes after them or ends: strtod stops at the literal's end.
      if (std::isinf(std::strtod(std::string(text, i, n).c_str(), nullptr))) {
        // Every overflowing literal has at least five characters ("1e309"), so null fits in place.
        text.replace(i, n, "null" + std::string(n - 4, ' '));
        ++repaired;
      }
      i += n - 1;
    }
  }
  return {};
}

}  // namespace

JsonFile::Result JsonFile::Parse(std::string text) {
  Result r;
  r.error = Prepare(text, r.repaired);
  if (!r.error.empty()) {
    r.status = Status::Corrupt;
    return r;
  }
  try {
    r.value = Json::parse(text);
    r.status = Status::Ok;
  } catch (const Json::exception& e) {
    r.status = Status::Corrupt;
    r.error = e.what();
  }
  return r;
}

JsonFile::Result JsonFile::Read(const std::filesystem::path& path) {
  std::error_code ec;
  const auto link = std::filesystem::symlink_status(path, ec);
  if (!std::filesystem::exists(link)) return {Status::Missing, {}, {}};
  const auto target = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(target)) return {Status::Unreadable, {}, "dangling link"};
  if (!std::filesystem::is_regular_file(target)) return {Status::Unreadable, {}, "not a regular file"};
  if (std::filesystem::file_size(path, ec) > kMaxFileBytes) {
    return {Status::Unreadable, {}, "larger than " + std::to_string(kMaxFileBytes) + " bytes"};
  }
  auto text = AtomicFile::Read(path);
  if (!text) return {Status::Unreadable, {}, "cannot read"};
  return Parse(std::move(*text));
}

bool JsonFile::Write(const std::filesystem::path& path, const Json& value, int indent) {
  std::string text;
  try {
    text = value.dump(indent, ' ', false, Json::error_handler_t::replace);
  } catch (const Json::exception& e) {
    Log::Error("JsonFile::Write: cannot write " + path.string() + ", " + e.what());
    return false;
  }
  return AtomicFile::Write(path, text);
}

}  // namespace eng
