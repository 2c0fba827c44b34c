#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

using Json = nlohmann::ordered_json;

/// JSON files of plain records (keys are field names, in declaration order).
class JsonFile {
 public:
  enum class Status { Ok, Missing, Unreadable, Corrupt };
  struct Result {
    Status status = Status::Missing;
    Json value;
    std::string error;  ///< why the file is Unreadable or Corrupt
    /// What the parser would refuse the whole file for, read in a form that costs
    /// only its own entry: number literals beyond the range of a double (read as
    /// null) and bytes of texts that are not UTF-8 (read as '?'); and keys given
    /// twice in one object (the last value kept, in the first one's place, with a
    /// warning naming the key and the file). A loader keeps the file aside when
    /// this is not 0, as when it skips an entry.
    int repaired = 0;
  };
  /// Nesting deeper than this makes a text Corrupt (the save files nest four levels).
  static constexpr int kMaxDepth = 64;
  /// A larger file is Unreadable: no save file of the game comes near it.
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

  /// Never throws. Missing: no file and no link; Unreadable: a dangling link,
  /// anything but a regular file, too large, or a read error; Corrupt: not JSON.
  static Result Read(const std::filesystem::path& path);
  /// Never throws; time linear in the text, however wide its objects. Parse
  /// errors come back as Corrupt with a message that names the source, the
  /// line and the column, and quotes nothing of the text.
  static Result Parse(std::string text, std::string_view source = "JSON text");
  /// Indented text (4 spaces), written atomically; false and an error log on
  /// failure, and for a text larger than kMaxFileBytes (which Read would refuse:
  /// the file as it was stays). Never throws: text that is not valid UTF-8 is
  /// written with U+FFFD.
  static bool Write(const std::filesystem::path& path, const Json& value, int indent = 4);
  /// Adds a member the object does not have yet, in constant time (ordered_json's
  /// own insert compares the key with every member). The caller guarantees that
  /// the key is new and that object is an object.
  static void AddNewMember(Json& object, std::string key, Json value);
};

}  // namespace eng
