#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace eng {

/// Key-value preference store: integer, float and text values by
/// case-sensitive key; an absent key (or one of another type) reads 0, 0.0 or
/// the empty text. Kept in one JSON file, written atomically by Save, with the
/// sections "int", "float" and "string".
class PrefStore {
 public:
  /// Loads the file. Entries that do not fit their section (wrong type, out of
  /// range, not finite, too long) and unknown sections are skipped with a
  /// warning each; the good ones stay, the file as it was is kept aside and the
  /// good entries are written back at once. A file that cannot be read at all
  /// (corrupt, not a regular file, a dangling link) is logged, kept aside and
  /// replaced by an empty store.
  void Open(std::filesystem::path file);
  /// Writes the file if anything changed since the last save. False on failure
  /// (logged); never throws.
  bool Save();
  const std::filesystem::path& File() const { return file; }
  /// Whether the last Open found no preference file, nor one kept aside from
  /// an earlier run: the first start of an installation.
  bool FirstRun() const { return firstRun; }

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  /// A value that is not finite is refused with a warning; the old one stays.
  void SetFloat(const std::string& key, float value);
  /// Bytes that are not UTF-8 are stored as U+FFFD; a text longer than
  /// JsonReader::kMaxStringBytes is refused with a warning (the old one stays).
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  /// Whether key is present but holds no integer: a float or a text, or an entry
  /// that the last Open refused (wrong type, out of range) and that was neither
  /// written nor deleted since. False for an absent key.
  bool HasNonInt(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value> values;
  std::set<std::string> refused;  // keys of the entries the last Open skipped
  std::filesystem::path file;
  bool dirty = false;
  bool firstRun = false;
};

/// The game's preference store (one per process).
class Prefs {
 public:
  static PrefStore& Store();
  static int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static float GetFloat(const std::string& key, float fallback = 0) { return Store().GetFloat(key, fallback); }
  static std::string GetString(const std::string& key, const std::string& fallback = "") {
    return Store().GetString(key, fallback);
  }
  static void SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
  static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
  static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static bool HasNonInt(const std::string& key) { return Store().HasNonInt(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static bool Save() { return Store().Save(); }
  static constexpr const char* kFileName = "prefs.json";
};

}  // namespace eng
