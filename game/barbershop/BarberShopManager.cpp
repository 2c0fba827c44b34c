#include "game/barbershop/BarberShopManager.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/barbershop/Furniture.h"

namespace {

constexpr const char* kFirstTimeKey = "FirstTimeDataSave";

void Join(std::string& problems, const std::string& problem) { problems += (problems.empty() ? "" : "; ") + problem; }

/// Fills data (already one free entry per point) from the file's JSON; returns
/// what was wrong with it, empty when nothing was. Entries it cannot read stay free.
std::string ParseLayout(const eng::Json& json, int designs, BarberShopData& data) {
  auto list = json.is_object() ? json.find("furnituresPlacing") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) return "missing member furnituresPlacing";
  std::string problems;
  if (list->size() < data.furnituresPlacing.size()) {
    Join(problems, "short array, " + std::to_string(list->size()) + " of " +
                       std::to_string(data.furnituresPlacing.size()) + " points");
  }
  if (list->size() > data.furnituresPlacing.size()) data.furnituresPlacing.resize(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const eng::Json& entry = (*list)[i];
    auto design = entry.is_object() ? entry.find("designNumber") : entry.end();
    auto have = entry.is_object() ? entry.find("haveFurniture") : entry.end();
    if (!entry.is_object() || design == entry.end() || have == entry.end() || !design->is_number_integer() ||
        !have->is_boolean()) {
      Join(problems, "missing member at point " + std::to_string(i));
      continue;
    }
    int64_t number = design->get<int64_t>();
    bool owned = have->get<bool>();
    if (owned && (number < 0 || number >= designs)) {
      Join(problems, "design number out of range at point " + std::to_string(i) + ", " + std::to_string(number));
      continue;
    }
    data.furnituresPlacing[i] = {owned ? int(number) : 0, owned};
  }
  return problems;
}

}  // namespace

void BarberShopManager::OnCreate() {
  if (!instance) instance = this;
  if (Vesk::Data::LoadData(kFirstTimeKey) == 0) {
    for (const auto& group : furnitures) {
      std::error_code ec;
      std::filesystem::remove(GetPath(group.furnitureType), ec);
      if (ec) eng::Log::Warning("BarberShopManager::OnCreate: cannot delete " + GetPath(group.furnitureType).string());
    }
    Vesk::Data::SaveData(kFirstTimeKey, 1);
    // Stored at once: a later start must never delete what the player places from now on.
    eng::Prefs::Save();
  }
  for (auto& group : furnitures) {
    if (!ReadLayout(group)) group.barberShopData = BarberShopData(int(group.furnituresPoints.size()));
  }
}

void BarberShopManager::OnStart() { Initializaion(); }

std::filesystem::path BarberShopManager::LayoutFile(FurnitureType type) {
  return eng::DataFolder::Path().string() + "/barberShop_" + FurnitureTypeName(type) + ".json";
}

std::filesystem::path BarberShopManager::GetPath(FurnitureType type) const { return LayoutFile(type); }

Furnitures* BarberShopManager::GetFurnitureByType(FurnitureType type) {
  for (auto& group : furnitures) {
    if (group.furnitureType == type) return &group;
  }
  return nullptr;
}

bool BarberShopManager::ReadLayout(Furnitures& group) {
  std::filesystem::path path = GetPath(group.furnitureType);
  eng::JsonFile::Result file = eng::JsonFile::Read(path);
  if (file.status == eng::JsonFile::Status::Missing) return false;
  BarberShopData data(int(group.furnituresPoints.size()));
  std::string problems;
  if (file.status == eng::JsonFile::Status::Unreadable) {
    problems = "unreadable";
  } else if (file.status == eng::JsonFile::Status::Corrupt) {
    problems = "corrupt, " + file.error;
  } else {
    problems = ParseLayout(file.value, int(group.furniturePrefab.size()), data);
  }
  group.barberShopData = std::move(data);
  if (problems.empty()) return true;
  eng::Log::Warning("BarberShopManager::ReadLayout: " + problems + ", " + path.string());
  eng::AtomicFile::KeepAside(path);
  // What could be read is written back, so the pieces it keeps survive the next start too.
  if (file.status == eng::JsonFile::Status::Ok) SaveData(group.furnitureType);
  return true;
}

void BarberShopManager::Initializaion() {
  for (auto& group : furnitures) PlaceAll(group);
}

void BarberShopManager::PlaceAll(Furnitures& group) {
  const char* where = "BarberShopManager::Initializaion";
  std::string kind = FurnitureTypeName(group.furnitureType);
  const auto& entries = group.barberShopData.furnituresPlacing;
  for (size_t j = 0; j < group.furnituresPoints.size() && j < entries.size(); ++j) {
    const FurniturePlacing& e = entries[j];
    const eng::Ref<eng::Transform>& point = group.furnituresPoints[j];
    // A design number that came in after the layout was read (UpdateChair) may be out of range too.
    bool known = !e.haveFurniture || (e.designNumber >= 0 && size_t(e.designNumber) < group.furniturePrefab.size());
    eng::Ref<Furniture> design;
    if (known) design = e.haveFurniture ? group.furniturePrefab[size_t(e.designNumber)] : group.transparent;
    std::string designName = e.haveFurniture ? " design " + std::to_string(e.designNumber) : " transparent";
    if (!Vesk::RequireRef(*this, point, where, kind + " point " + std::to_string(j)) ||
        !Vesk::RequireRef(*this, design, where, kind + designName)) {
      continue;
    }
    eng::SceneObject* clone = eng::World::Current().Clone(
        *design->gameObject(), {.position = point->position(), .rotation = point->rotation()});
    Furniture* piece = clone ? clone->GetComponent<Furniture>() : nullptr;
    if (!piece) continue;
    if (e.haveFurniture) {
      clone->layer = eng::Layers::NameToLayer(Vesk::Data::IgnoreRay);
      Vesk::Data::AddWaypoints(piece->sittingPoints, piece->furnitureType);
      if (piece->furnitureType == FurnitureType::Chair) {
        if (auto* gm = Vesk::GameManager::instance.Get()) gm->currentChairs += 1;
      }
      group.totalHave += 1;
    }
    if (Vesk::RequireRef(*this, group.holder, where, kind + " holder")) {
      clone->transform()->SetParent(group.holder.Get(), true);
    }
    piece->chairNumber = int(j);
    piece->newChair = false;
    piece->trasnparent = !e.haveFurniture;
  }
}

void BarberShopManager::SaveData(FurnitureType type) {
  Furnitures* group = GetFurnitureByType(type);
  if (!group) return;
  eng::Json list = eng::Json::array();
  for (const auto& e : group->barberShopData.furnituresPlacing) {
    list.push_back(eng::Json{{"designNumber", e.designNumber}, {"haveFurniture", e.haveFurniture}});
  }
  eng::Json layout;
  layout["furnituresPlacing"] = std::move(list);
  if (!eng::JsonFile::Write(GetPath(type), layout, 4)) {
    eng::Log::Error(std::string("BarberShopManager::SaveData: layout not saved, ") + FurnitureTypeName(type));
  }
}

void BarberShopManager::UpdateChair(FurnitureType type, int index, int design) {
  Furnitures* group = GetFurnitureByType(type);
  if (index < 0 || !group || index >= int(group->barberShopData.furnituresPlacing.size())) {
    eng::Log::Info("Invalid chair index or furniture type");
    return;
  }
  group->barberShopData.furnituresPlacing[size_t(index)] = {design, true};
}

void BarberShopManager::UpdateChair(FurnitureType type, int index) { UpdateChair(type, index, 0); }

void BarberShopManager::LoadData(FurnitureType type) {
  Furnitures* group = GetFurnitureByType(type);
  if (!group) return;
  if (!ReadLayout(*group)) eng::Log::Warning(std::string("No saved data found for: ") + FurnitureTypeName(type));
}
