/*
 * Maps each category to a fixed text, with "Tools" for a value outside the enum.
 */
#include "game/StoreSystem/ItemTypes.h"

const char* ItemTypesName(ItemTypes type) {
  switch (type) {
    case ItemTypes::Tools: return "Tools";
    case ItemTypes::Furniture: return "Furniture";
    case ItemTypes::Wallpapers: return "Wallpapers";
    case ItemTypes::StoreExpansion: return "StoreExpansion";
  }
  return "Tools";
}
