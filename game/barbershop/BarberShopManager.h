#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/Component.h"
#include "game/barbershop/Furnitures.h"

/// The shop's furniture layout: one JSON file per group in the data folder,
/// read when the manager is created and rebuilt into pieces and empty slots
/// before the first frame.
class BarberShopManager : public eng::Component {
 public:
  static inline eng::Ref<BarberShopManager> instance;
  /// In FurnitureType order: entry k is the group of the type with value k.
  std::vector<Furnitures> furnitures;

  void OnCreate() override;
  void OnStart() override;
  /// Clones each owned point's design and an empty slot at every free point.
  void Initializaion();
  /// Writes the group's layout file (atomically); a type without group: nothing.
  void SaveData(FurnitureType type);
  /// Marks point index of the group as owned in design; an invalid index or type
  /// logs "Invalid chair index or furniture type". The file is not written.
  void UpdateChair(FurnitureType type, int index, int design);
  void UpdateChair(FurnitureType type, int index);
  /// Reloads the group's layout from its file; without a file it warns
  /// "No saved data found for: <type>".
  void LoadData(FurnitureType type);
  /// The layout file of a group: the data folder followed by "/barberShop_<type>.json".
  static std::filesystem::path LayoutFile(FurnitureType type);
  /// Whether this start is an installation's first (no preference file, nor one
  /// kept aside): the manager then sets aside the layout files it finds.
  static bool FirstRun();

 private:
  std::filesystem::path GetPath(FurnitureType type) const;
  Furnitures* GetFurnitureByType(FurnitureType type);
  /// The group's layout from its file, every point that the file cannot give a
  /// piece starting free; a file with anything skipped is kept aside and its
  /// good entries written back, one that cannot be read at all is kept aside.
  /// False when the group has no file.
  bool ReadLayout(Furnitures& group);
  void PlaceAll(Furnitures& group);
};
