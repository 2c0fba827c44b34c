#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonFile.h"

namespace eng {

/// Typed reads of single entries of a loaded file, for loaders that keep every
/// good entry and drop only the bad ones. A present value that does not fit
/// (wrong type, out of range, not finite, too long) is refused: logged as the
/// warning "<where>: skipped <name>, <reason>" and counted, so that the loader
/// can keep the file aside when anything was dropped. An absent value (null
/// pointer) is not a refusal: it reads as nothing, silently.
class JsonReader {
 public:
  /// Texts longer than this are refused unless a read asks for another limit.
  static constexpr size_t kMaxStringBytes = 1u << 20;

  /// where names the loader in the log ("PrefStore::Open").
  explicit JsonReader(std::string where) : where(std::move(where)) {}

  /// The member key of object; null when object is not an object or lacks it.
  static const Json* Member(const Json& object, std::string_view key);

  /// A JSON integer within [min, max].
  std::optional<int64_t> Int(std::string_view name, const Json* value,
                             int64_t min = std::numeric_limits<int32_t>::min(),
                             int64_t max = std::numeric_limits<int32_t>::max());
  /// A JSON number that is finite as a float and within [min, max].
  std::optional<float> Float(std::string_view name, const Json* value,
                             float min = std::numeric_limits<float>::lowest(),
                             float max = std::numeric_limits<float>::max());
  /// true or false.
  std::optional<bool> Bool(std::string_view name, const Json* value);
  /// A JSON string of at most maxBytes bytes (the parser has checked it is UTF-8).
  std::optional<std::string> String(std::string_view name, const Json* value, size_t maxBytes = kMaxStringBytes);
  /// A JSON object (returned borrowed, valid while the parsed value lives).
  const Json* Object(std::string_view name, const Json* value);

  /// Logs and counts a refusal the loader found itself.
  void Skip(std::string_view name, std::string_view reason);
  /// Number of refusals so far.
  int Skipped() const { return skipped; }

 private:
  std::string where;
  int skipped = 0;
};

}  // namespace eng
