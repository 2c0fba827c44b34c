#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

using Json = nlohmann::ordered_json;

/// JSON files of plain records (keys are field names, in declaration order).
class JsonFile {
 public:
  enum class Status { Ok, Missing, Unreadable, Corrupt };
  struct Result {
    Status status = Status::Missing;
    Json value;
    std::string error;  ///< parser message for Corrupt
  };
  /// Never throws: parse errors come back as Corrupt with the message.
  static Result Read(const std::filesystem::path& path);
  static Result Parse(const std::string& text);
  /// Indented text (4 spaces), written atomically; false and an error log on failure.
  static bool Write(const std::filesystem::path& path, const Json& value, int indent = 4);
};

}  // namespace eng
