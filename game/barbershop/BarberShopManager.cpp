/*
 * Keeps each furniture group's layout in a JSON file and builds the shop from it. OnCreate fills
 * barberShopData, from the file or with free entries, and OnStart then clones a piece for each
 * point, so the layouts must be loaded first. After that UpdateChair changes only the data in
 * memory, and SaveData is what puts it on disk.
 */
#include "game/barbershop/BarberShopManager.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/barbershop/Furniture.h"
#include "game/barbershop/BarberShopLayout.h"

namespace {

constexpr const char* kFirstTimeKey = "FirstTimeDataSave";

}  // namespace

void BarberShopManager::OnCreate() {
  // The first manager created stays the instance; a later one does not replace it.
  if (!instance) instance = this;
  if (Vesk::Data::LoadData(kFirstTimeKey) == 0) {
    if (FirstRun()) {
      // Files from before the installation are set aside, never removed: a player's furniture
      // must survive a store that took itself for new.
      for (const auto& group : furnitures) {
        std::filesystem::path path = GetPath(group.furnitureType);
        std::error_code ec;
        // symlink_status looks at a link itself, so a link whose target is gone still counts as
        // present and is set aside. A failed query goes to ec instead of throwing, and the group
        // is then passed over.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) continue;
        eng::Log::Info("BarberShopManager::OnCreate: first run, layout file kept aside as " +
                       eng::AtomicFile::KeepAside(path).string());
      }
    } else {
      eng::Log::Warning(std::string("BarberShopManager::OnCreate: no ") + kFirstTimeKey +
                        " in an earlier run's preferences, layout files kept");
    }
    // Set in both cases, so that later starts pass this whole block over.
    Vesk::Data::SaveData(kFirstTimeKey, 1);
    // Stored at once: a later start must never set aside what the player places from now on.
    eng::Prefs::Save();
  }
  for (auto& group : furnitures) {
    // False means there was no file: the group then starts with one free entry per placement
    // point.
    if (!ReadLayout(group)) group.barberShopData = BarberShopData(int(group.furnituresPoints.size()));
  }
}

bool BarberShopManager::FirstRun() {
  // Both signs are needed: a missing key alone can also come from preferences that an earlier run
  // left without it.
  return Vesk::Data::LoadData(kFirstTimeKey) == 0 && eng::Prefs::Store().FirstRun();
}

void BarberShopManager::OnStart() { Initializaion(); }

std::filesystem::path BarberShopManager::LayoutFile(FurnitureType type) {
  // The type's name is part of the file name, for example barberShop_Chair.json, so a changed name
  // would no longer find the layouts already saved.
  return eng::DataFolder::Path().string() + "/barberShop_" + FurnitureTypeName(type) + ".json";
}

std::filesystem::path BarberShopManager::GetPath(FurnitureType type) const { return LayoutFile(type); }

// Returns the group itself, not a copy, so callers change the manager's own data; null when no
// group has the type.
Furnitures* BarberShopManager::GetFurnitureByType(FurnitureType type) {
  for (auto& group : furnitures) {
    if (group.furnitureType == type) return &group;
  }
  return nullptr;
}

// The result tells whether a file was there, not whether it was good: a corrupt or unreadable one
// also gives true, with the points left free. The file is replaced or set aside only if something
// in it was skipped, repaired or could not be read.
bool BarberShopManager::ReadLayout(Furnitures& group) {
  std::filesystem::path path = GetPath(group.furnitureType);
  eng::JsonFile::Result file = eng::JsonFile::Read(path);
  if (file.status == eng::JsonFile::Status::Missing) return false;
  // Reset before reading, so that a skipped entry ends up free instead of keeping what an earlier
  // load had put there.
  group.barberShopData = BarberShopData(int(group.furnituresPoints.size()));
  eng::JsonReader reader("BarberShopManager::ReadLayout");
  if (file.status == eng::JsonFile::Status::Ok) {
    BarberShopLayout::Read(file.value, int(group.furniturePrefab.size()), FurnitureTypeName(group.furnitureType),
                           group.barberShopData, reader);
    if (reader.Skipped() == 0 && file.repaired == 0) return true;
  } else {
    eng::Log::Warning(std::string("BarberShopManager::ReadLayout: ") +
                      (file.status == eng::JsonFile::Status::Corrupt ? "corrupt, " : "unreadable, ") + file.error +
                      ", " + path.string());
  }
  // A file that was read stays in place (a copy goes aside) until what could be read replaces it,
  // so that the pieces it keeps are on disk at every instant and survive the next start too.
  const bool read = file.status == eng::JsonFile::Status::Ok;
  eng::Log::Warning("BarberShopManager::ReadLayout: layout file kept aside as " +
                    (read ? eng::AtomicFile::CopyAside(path) : eng::AtomicFile::KeepAside(path)).string());
  // Must follow the copy above, because it writes the reduced layout over the original file.
  if (read) SaveData(group.furnitureType);
  return true;
}

void BarberShopManager::Initializaion() {
  for (auto& group : furnitures) PlaceAll(group);
}

// Puts a piece on each point: the owned design, or the group's transparent one where nothing is
// owned. It removes no earlier pieces and resets no counts, so a second run would add everything
// again.
void BarberShopManager::PlaceAll(Furnitures& group) {
  const char* where = "BarberShopManager::Initializaion";
  std::string kind = FurnitureTypeName(group.furnitureType);
  const auto& entries = group.barberShopData.furnituresPlacing;
  // Both sizes limit the loop, as a file may hold more entries than the scene has points; those
  // stay in the data but are not placed.
  for (size_t j = 0; j < group.furnituresPoints.size() && j < entries.size(); ++j) {
    const FurniturePlacing& e = entries[j];
    const eng::Ref<eng::Transform>& point = group.furnituresPoints[j];
    // A design number that came in after the layout was read (UpdateChair) may be out of range too.
    bool known = !e.haveFurniture || (e.designNumber >= 0 && size_t(e.designNumber) < group.furniturePrefab.size());
    eng::Ref<Furniture> design;
    // An unknown design leaves the reference null, and the check below reports it. With 3 prefabs,
    // an owned design 5 on a chair is logged as "Chair design 5" and its point stays empty.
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
    // Only owned pieces offer seats and count towards the totals; a transparent one merely marks
    // the point.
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
    // The point's index is also the entry's index in furnituresPlacing, the number that
    // UpdateChair expects.
    piece->chairNumber = int(j);
    piece->newChair = false;
    piece->trasnparent = !e.haveFurniture;
  }
}

void BarberShopManager::SaveData(FurnitureType type) {
  Furnitures* group = GetFurnitureByType(type);
  if (!group) return;
  // A failed write is logged only; the layout in memory stays as it is and a later save can still
  // store it.
  if (!eng::JsonFile::Write(GetPath(type), BarberShopLayout::ToJson(group->barberShopData), 4)) {
    eng::Log::Error(std::string("BarberShopManager::SaveData: layout not saved, ") + FurnitureTypeName(type));
  }
}

// Marks a point as owned, in memory only: SaveData must follow for it to last, and no piece is
// cloned here. The design is stored unchecked, which is why PlaceAll tests its range.
void BarberShopManager::UpdateChair(FurnitureType type, int index, int design) {
  Furnitures* group = GetFurnitureByType(type);
  // The group is tested before its size is read, since an unknown type gives null.
  if (index < 0 || !group || index >= int(group->barberShopData.furnituresPlacing.size())) {
    eng::Log::Info("Invalid chair index or furniture type");
    return;
  }
  group->barberShopData.furnituresPlacing[size_t(index)] = {design, true};
}

void BarberShopManager::UpdateChair(FurnitureType type, int index) { UpdateChair(type, index, 0); }

// Replaces the layout in memory but leaves the placed pieces alone. Without a file the present
// data stays, unlike in OnCreate, where it is replaced by free entries.
void BarberShopManager::LoadData(FurnitureType type) {
  Furnitures* group = GetFurnitureByType(type);
  if (!group) return;
  if (!ReadLayout(*group)) eng::Log::Warning(std::string("No saved data found for: ") + FurnitureTypeName(type));
}
