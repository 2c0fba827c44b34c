#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace eng {

/// Key-value preference store: integer, float and text values by
/// case-sensitive key; an absent key (or one of another type) reads 0, 0.0 or
/// the empty text. Kept in one JSON file, written atomically by Save.
class PrefStore {
 public:
  /// Loads the file. A corrupt or unreadable file is logged, renamed aside
  /// and replaced by an empty store.
  void Open(std::filesystem::path file);
  /// Writes the file if anything changed since the last save. False on failure (logged).
  bool Save();
  const std::filesystem::path& File() const { return file; }

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value> values;
  std::filesystem::path file;
  bool dirty = false;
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
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static bool Save() { return Store().Save(); }
  static constexpr const char* kFileName = "prefs.json";
};

}  // namespace eng
