#pragma once
#include "engine/render/Texture.h"
#include "scenes/art/Model.h"

// The barber shop's plan and what it looks like. Shop.cpp places the game's objects and bodies on
// the plan; the models here only draw, so they never move where the game expects anything.
namespace scenes::gameplay::shop {

// The shop stands on the south side of the middle block, its front on z = -12 facing the street:
// the main room spans x -10..2, the extension x 2..9, both z -12..-2.
inline constexpr float kFloor = 0.15f;
inline constexpr float kTop = kFloor + 4;  // wall tops
inline constexpr float kFront = -12, kBack = -2, kWest = -10, kEast = 9, kPartition = 2;
inline constexpr float kHalfWall = 0.1f;
/// The shop front's openings along x: the west window, the entrance, the middle window, the
/// extension's window and its street door; their low walls, glass and headers between these heights.
inline constexpr float kEntrance[2] = {-5.5f, -3}, kDoor[2] = {4.6f, 6};
inline constexpr float kSill = kFloor + 0.9f, kWindowTop = kFloor + 2.85f;
inline constexpr float kEntranceTop = kFloor + 2.8f, kDoorTop = kFloor + 2.4f;

/// Floors, walls inside and out, the shop front with its windows, sign, awning and cornice, the
/// wainscot and the ceiling: every fixed part of the building, drawn only.
art::Model Shell();
/// The barber pole's fixed parts: its wall bracket, end caps and glass, round its origin.
art::Model PoleCase();
/// The pole's turning core of red, white and blue bands, round its origin.
art::Model PoleStripes();
/// A lamp hanging from the ceiling: cord, shade and glowing bulb, its origin where it hangs from.
art::Model Pendant();
/// The computer desk with its keyboard and mouse, origin on the floor; the user stands on +z.
art::Model Desk();
/// The computer's monitor on its stand, showing the store to +z; origin under the stand.
art::Model Monitor();
/// The extension's street door: a panel with a glazed top, frame-less, centred on its origin.
art::Model DoorLeaf(eng::Vec3 size);
/// What the extension holds before it is bought: the plywood barrier with its sign, the boards over its window.
art::Model ClosedExtension();
/// What it holds once bought: a rug, a shelf of products, a plant in a pot.
art::Model OpenExtension();

}  // namespace scenes::gameplay::shop
