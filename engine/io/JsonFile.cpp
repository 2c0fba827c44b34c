#include "engine/io/JsonFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonBuilder.h"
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
/// Returns the error and sets its byte offset; empty when the text may be parsed.
std::string Prepare(std::string& text, int& repaired, size_t& errorAt) {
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
        errorAt = i;
        return "nested deeper than " + std::to_string(JsonFile::kMaxDepth) + " levels";
      }
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '-' || IsDigit(c)) {
      const size_t n = NumberLength(std::string_view(text).substr(i));
      if (n == 0) continue;
      // Only an exponent or over 308 digits reach past a double's range: the others need no strtod,
      // which stops at the literal's end (literals are ASCII, the text holds bytes after them or ends).
      const std::string_view literal = std::string_view(text).substr(i, n);
      const bool mayOverflow = n > 308 || literal.find_first_of("eE") != std::string_view::npos;
      if (mayOverflow && std::isinf(std::strtod(std::string(literal).c_str(), nullptr))) {
        // Every overflowing literal has at least five characters ("1e309"), so null fits in place.
        text.replace(i, n, "null" + std::string(n - 4, ' '));
        ++repaired;
      }
      i += n - 1;
    }
  }
  return {};
}

/// "<source>, line L, column C: <reason>" for the byte at offset (both counted from 1).
std::string Located(std::string_view source, std::string_view text, size_t offset, const std::string& reason) {
  offset = std::min(offset, text.size());
  const size_t lineStart = offset == 0 ? 0 : text.rfind('\n', offset - 1) + 1;  // npos + 1 == 0
  const size_t line = 1 + size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
  return std::string(source) + ", line " + std::to_string(line) + ", column " +
         std::to_string(offset - lineStart + 1) + ": " + reason;
}

}  // namespace

JsonFile::Result JsonFile::Parse(std::string text, std::string_view source) {
  Result r;
  size_t errorAt = 0;
  if (std::string error = Prepare(text, r.repaired, errorAt); !error.empty()) {
    r.status = Status::Corrupt;
    r.error = Located(source, text, errorAt, error);
    return r;
  }
  JsonBuilder builder(r.value);
  try {
    if (!Json::sax_parse(text, &builder)) {
      r.status = Status::Corrupt;
      // The parser counts the byte it stopped at from 1.
      r.error = Located(source, text, builder.ErrorPosition() == 0 ? 0 : builder.ErrorPosition() - 1, builder.Error());
      r.value = nullptr;
      return r;
    }
  } catch (const Json::exception&) {
    r.status = Status::Corrupt;
    r.error = std::string(source) + ": not JSON";
    r.value = nullptr;
    return r;
  }
  r.status = Status::Ok;
  for (const JsonBuilder::Duplicate& d : builder.Duplicates()) {
    Log::Warning("JsonFile::Parse: duplicate key " + d.name + " in " + std::string(source) + ", the last of " +
                 std::to_string(d.values) + " values kept");
    ++r.repaired;
  }
  return r;
}

void JsonFile::AddNewMember(Json& object, std::string key, Json value) {
  object.get_ref<Json::object_t&>().Json::object_t::Container::emplace_back(std::move(key), std::move(value));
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
  return Parse(std::move(*text), path.string());
}

bool JsonFile::Write(const std::filesystem::path& path, const Json& value, int indent) {
  std::string text;
  try {
    text = value.dump(indent, ' ', false, Json::error_handler_t::replace);
  } catch (const Json::exception& e) {
    Log::Error("JsonFile::Write: cannot write " + path.string() + ", " + e.what());
    return false;
  }
  // A file Read would refuse would lose everything in it at the next start: the old one stays.
  if (text.size() > kMaxFileBytes) {
    Log::Error("JsonFile::Write: not written, " + path.string() + " would take " + std::to_string(text.size()) +
               " bytes, more than " + std::to_string(kMaxFileBytes));
    return false;
  }
  return AtomicFile::Write(path, text);
}

}  // namespace eng
