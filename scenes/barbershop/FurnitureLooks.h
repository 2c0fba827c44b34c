#pragma once
#include "game/barbershop/FurnitureType.h"
#include "scenes/art/Model.h"

// What the shop's furniture looks like: the designs the store sells, modelled in code. The shop
// and the store's thumbnails draw the same models.
namespace scenes::barbershop {

/// How many designs the store sells of a kind (Chair, DressingTable, Couch); 0 for none.
int DesignCount(FurnitureType type);
/// The template's name of a design ("ChairClassic", ...); "" for one that does not exist.
const char* DesignName(FurnitureType type, int design);
/// A couch design's seats, kCouchSeatWidth apart along x round the middle; 0 for others.
int CouchSeats(int design);
inline constexpr float kCouchSeatWidth = 0.7f;
/// The seat's top above the floor (chairs and couches), where a sitting customer rests.
inline constexpr float kSeatTop = 0.45f;

/// A design's model: its origin on the floor under the piece's middle, its front towards +z (a
/// chair's sitter and a couch's look that way, a dressing table's mirror is at its back). Materials
/// are shared by every piece. An unknown kind or design gives an empty model.
art::Model FurnitureLook(FurnitureType type, int design);

}  // namespace scenes::barbershop
