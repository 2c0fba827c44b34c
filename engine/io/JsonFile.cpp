#include "engine/io/JsonFile.h"

#include "engine/io/AtomicFile.h"

namespace eng {

JsonFile::Result JsonFile::Parse(const std::string& text) {
  Result r;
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
  if (!std::filesystem::exists(path, ec)) return {Status::Missing, {}, {}};
  auto text = AtomicFile::Read(path);
  if (!text) return {Status::Unreadable, {}, "cannot read"};
  return Parse(*text);
}

bool JsonFile::Write(const std::filesystem::path& path, const Json& value, int indent) {
  return AtomicFile::Write(path, value.dump(indent));
}

}  // namespace eng
