#include "engine/io/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"

namespace eng {

void PrefStore::Open(std::filesystem::path path) {
  file = std::move(path);
  values.clear();
  dirty = false;
  auto r = JsonFile::Read(file);
  if (r.status == JsonFile::Status::Missing) return;
  bool good = r.status == JsonFile::Status::Ok && r.value.is_object();
  if (good) {
    for (auto& [section, entries] : r.value.items()) {
      if (!entries.is_object()) {
        good = false;
        break;
      }
      for (auto& [key, v] : entries.items()) {
        if (section == "int" && v.is_number_integer()) {
          values[key] = v.get<int>();
        } else if (section == "float" && v.is_number()) {
          values[key] = v.get<float>();
        } else if (section == "string" && v.is_string()) {
          values[key] = v.get<std::string>();
        } else {
          good = false;
        }
      }
    }
  }
  if (!good) {
    values.clear();
    auto aside = AtomicFile::KeepAside(file);
    Log::Warning("PrefStore::Open: unreadable preference file kept aside as " + aside.string() +
                 (r.error.empty() ? "" : ", " + r.error));
  }
}

bool PrefStore::Save() {
  if (file.empty() || !dirty) return true;
  Json root = {{"int", Json::object()}, {"float", Json::object()}, {"string", Json::object()}};
  for (auto& [key, v] : values) {
    if (auto* i = std::get_if<int>(&v)) root["int"][key] = *i;
    if (auto* f = std::get_if<float>(&v)) root["float"][key] = *f;
    if (auto* s = std::get_if<std::string>(&v)) root["string"][key] = *s;
  }
  if (!JsonFile::Write(file, root, 2)) return false;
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
  values[key] = value;
  dirty = true;
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
  values[key] = value;
  dirty = true;
}
bool PrefStore::HasKey(const std::string& key) const { return values.count(key) > 0; }
void PrefStore::DeleteKey(const std::string& key) {
  dirty |= values.erase(key) > 0;
}
void PrefStore::DeleteAll() {
  values.clear();
  dirty = true;
}

PrefStore& Prefs::Store() {
  static PrefStore store;
  return store;
}

}  // namespace eng
