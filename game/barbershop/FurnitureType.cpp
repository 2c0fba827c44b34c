/*
 * Gives each furniture kind its fixed name; a value outside the enum also yields "none".
 */
#include "game/barbershop/FurnitureType.h"

const char* FurnitureTypeName(FurnitureType type) {
  switch (type) {
    case FurnitureType::Chair: return "Chair";
    case FurnitureType::DressingTable: return "DressingTable";
    case FurnitureType::Couch: return "Couch";
    case FurnitureType::none: return "none";
  }
  return "none";
}
