#pragma once
#include <vector>

#include "game/EngineTypes.h"
#include "game/StoreSystem/ItemTypes.h"
#include "game/StoreSystem/SubItems.h"

/// One category of the catalogue with its tab; the tab's child 0 is its selection
/// mark and child 2 its label.
struct Items {
  ItemTypes itemTypes = ItemTypes::Tools;
  eng::Ref<eng::Button> button;
  std::vector<SubItems> subItems;
};
