#include "engine/io/PrefStore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Utf8.h"

namespace eng {

namespace {
// In the order of Value's alternatives: a value is written under kSections[value.index()].
constexpr const char* kSections[] = {"int", "float", "string"};
}  // namespace

void PrefStore::Open(std::filesystem::path path) {
  file = std::move(path);
  values.clear();
  refused.clear();
  dirty = false;
  auto r = JsonFile::Read(file);
  firstRun = r.status == JsonFile::Status::Missing && !AtomicFile::AnyKeptAside(file);
  if (r.status == JsonFile::Status::Missing) return;
  if (r.status != JsonFile::Status::Ok || !r.value.is_object()) {
    auto aside = AtomicFile::KeepAside(file);
    Log::Warning("PrefStore::Open: unreadable preference file kept aside as " + aside.string() + ", " +
                 (r.error.empty() ? "not an object" : r.error));
    return;
  }
  JsonReader reader("PrefStore::Open");
  for (auto& [section, entries] : r.value.items()) {
    const auto kind = size_t(std::find(std::begin(kSections), std::end(kSections), section) - std::begin(kSections));
    if (kind == std::size(kSections)) {
      reader.Skip("section " + section, "unknown section");
      continue;
    }
    if (!reader.Object(section, &entries)) continue;
    for (auto& [key, v] : entries.items()) {
      const std::string name = section + "." + key;
      const int skippedBefore = reader.Skipped();
      if (values.count(key)) {
        reader.Skip(name, "key already read from another section");
      } else if (kind == 0) {
        if (auto i = reader.Int(name, &v)) values[key] = int(*i);
      } else if (kind == 1) {
        if (auto f = reader.Float(name, &v)) values[key] = *f;
      } else if (auto s = reader.String(name, &v)) {
        values[key] = std::move(*s);
      }
      if (reader.Skipped() > skippedBefore && !values.count(key)) refused.insert(key);
    }
  }
  if (reader.Skipped() > 0 || r.repaired > 0) {
    // A copy: the file with the good entries stays in place until the write below replaces it.
    auto aside = AtomicFile::CopyAside(file);
    Log::Warning("PrefStore::Open: preference file kept aside as " + aside.string() + ", " +
                 std::to_string(reader.Skipped()) + " entries skipped, " + std::to_string(r.repaired) + " repaired");
    // The good entries go back under the file's name at once: a start that found no file would
    // take itself for an installation's first.
    dirty = true;
    Save();
  }
}

bool PrefStore::Save() {
  if (file.empty() || !dirty) return true;
  try {
    Json sections[std::size(kSections)] = {Json::object(), Json::object(), Json::object()};
    // The keys come sorted and once each: appended, not looked up among those before them.
    for (auto& [key, v] : values) {
      JsonFile::AddNewMember(sections[v.index()], key, std::visit([](auto& x) { return Json(x); }, v));
    }
    Json root = Json::object();
    for (size_t i = 0; i < std::size(kSections); ++i) {
      JsonFile::AddNewMember(root, kSections[i], std::move(sections[i]));
    }
    if (!JsonFile::Write(file, root, 2)) return false;
  } catch (const std::exception& e) {
    Log::Error(std::string("PrefStore::Save: preferences not saved, ") + e.what());
    return false;
  }
  dirty = false;
  return true;
}

int PrefStore::GetInt(const std::string& key, int fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float PrefStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PrefStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void PrefStore::SetInt(const std::string& key, int value) {
  values[key] = value;
  dirty = true;
}
void PrefStore::SetFloat(const std::string& key, float value) {
  // The file could not hold it: JSON has no infinity, and null would be refused at the next start.
  if (!std::isfinite(value)) {
    Log::Warning("PrefStore::SetFloat: skipped " + key + ", not finite");
    return;
  }
  values[key] = value;
  dirty = true;
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
  // A save would fail on bytes that are not UTF-8, losing every change since the last one.
  const bool valid = IsValidUtf8(value);
  std::string text = valid ? value : ToValidUtf8(value);
  if (text.size() > JsonReader::kMaxStringBytes) {
    Log::Warning("PrefStore::SetString: skipped " + key + ", text of " + std::to_string(text.size()) + " bytes");
    return;
  }
  if (!valid) Log::Warning("PrefStore::SetString: " + key + " is not UTF-8, bad bytes stored as U+FFFD");
  values[key] = std::move(text);
  dirty = true;
}
bool PrefStore::HasKey(const std::string& key) const { return values.count(key) > 0; }
bool PrefStore::HasNonInt(const std::string& key) const {
  auto it = values.find(key);
  return it != values.end() ? !std::holds_alternative<int>(it->second) : refused.count(key) > 0;
}
void PrefStore::DeleteKey(const std::string& key) {
  refused.erase(key);
  dirty |= values.erase(key) > 0;
}
void PrefStore::DeleteAll() {
  values.clear();
  refused.clear();
  dirty = true;
}

PrefStore& Prefs::Store() {
  static PrefStore store;
  return store;
}

}  // namespace eng
