/*
 * Checks single parsed JSON values one at a time, so that one bad entry does not cost a loader the
 * rest. Member's null result can go straight into a typed read, which passes it through silently.
 * The typed reads test the JSON type first, then the range or length, and report each refusal
 * through Skip. PrefStore::Open compares the counter before and after an entry to learn which keys
 * were refused, so a new refusal path must call Skip too.
 */
#include "engine/io/JsonReader.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::string Shown(const Json& value) {
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  constexpr size_t kShown = 40;
  return text.size() > kShown ? text.substr(0, kShown) + "..." : text;
}
std::string NotA(const char* wanted, const Json& value) {
  return std::string("not ") + wanted + ", " + value.type_name();
}
}  // namespace

const Json* JsonReader::Member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::optional<int64_t> JsonReader::Int(std::string_view name, const Json* value, int64_t min, int64_t max) {
  if (!value) return std::nullopt;
  // True for signed and unsigned integers alike, but not for 1.0 or 1e3, which the parser stores
  // as floats.
  if (!value->is_number_integer()) {
    Skip(name, NotA("an integer", *value));
    return std::nullopt;
  }
  // The parser gives non-negative literals as unsigned: those past the int64 range must not wrap.
  bool fits;
  if (value->is_number_unsigned()) {
    const uint64_t u = value->get<uint64_t>();
    // The signs of max and min are tested before the casts, since a negative bound would turn into
    // a huge unsigned one. With the default limits 3000000000 fails u <= 2147483647 and is
    // refused.
    fits = max >= 0 && u <= uint64_t(max) && (min <= 0 || u >= uint64_t(min));
  } else {
    const int64_t i = value->get<int64_t>();
    fits = i >= min && i <= max;
  }
  if (!fits) {
    Skip(name, "out of range, " + Shown(*value));
    return std::nullopt;
  }
  return value->get<int64_t>();
}

std::optional<float> JsonReader::Float(std::string_view name, const Json* value, float min, float max) {
  if (!value) return std::nullopt;
  if (!value->is_number()) {
    Skip(name, NotA("a number", *value));
    return std::nullopt;
  }
  const double v = value->get<double>();
  // Compared as double, before narrowing: 1e39 is finite here but beyond a float's range.
  if (!std::isfinite(v) || v < double(min) || v > double(max)) {
    Skip(name, "out of range, " + Shown(*value));
    return std::nullopt;
  }
  return float(v);
}

std::optional<bool> JsonReader::Bool(std::string_view name, const Json* value) {
  if (!value) return std::nullopt;
  if (!value->is_boolean()) {
    Skip(name, NotA("true or false", *value));
    return std::nullopt;
  }
  return value->get<bool>();
}

std::optional<std::string> JsonReader::String(std::string_view name, const Json* value, size_t maxBytes) {
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    Skip(name, NotA("a text", *value));
    return std::nullopt;
  }
  const auto& text = value->get_ref<const std::string&>();
  if (text.size() > maxBytes) {
    Skip(name, "text of " + std::to_string(text.size()) + " bytes, longer than " + std::to_string(maxBytes));
    return std::nullopt;
  }
  return text;
}

const Json* JsonReader::Object(std::string_view name, const Json* value) {
  if (!value) return nullptr;
  if (!value->is_object()) {
    Skip(name, NotA("an object", *value));
    return nullptr;
  }
  return value;
}

void JsonReader::Skip(std::string_view name, std::string_view reason) {
  ++skipped;
  Log::Warning(where + ": skipped " + std::string(name) + ", " + std::string(reason));
}

}  // namespace eng
