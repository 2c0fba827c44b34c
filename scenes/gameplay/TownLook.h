#pragma once
#include <cstdint>
#include <string>

#include "engine/core/MathUtil.h"
#include "scenes/art/Model.h"

// What the town looks like: buildings with their facades, sidewalks with kerbs, the road with its
// markings, street lights, trees and benches. Town.cpp lays the town out and gives it its bodies;
// these models only draw. Each block is one model (one draw per material): the software renderer
// pays more for a draw than for the triangles a finer split would leave out of sight.
namespace scenes::gameplay::town {

/// A building: its footprint (x, z) and height above the sidewalk, which of its four faces
/// (-x, +x, -z, +z) look onto a street, the face that carries its shop (-1: none) and the shop's
/// name, and a seed that picks its colours and details.
struct BuildingSpec {
  eng::Vec2 min, max;
  float height = 6;
  bool street[4] = {false, false, false, false};
  int shopFace = -1;
  std::string shopName;
  uint32_t seed = 0;
};

/// A point in front of a building's face: along (0..1) it from the left as seen from the front, out
/// metres in front of it, on the ground at base; and the face's outward direction (x, z).
struct FacePlace {
  eng::Vec3 at;
  eng::Vec2 out;
};
FacePlace PlaceOnFace(const BuildingSpec& spec, int face, float along, float out, float base);

/// Gathers town parts into one model.
class TownArt {
 public:
  TownArt();
  /// A building on the sidewalk (whose top is at base), in the block's coordinates.
  void Building(const BuildingSpec& spec, float base);
  /// A facade only, for the town's edge: a face width wide and height high whose bottom-left corner
  /// (seen from the front) is at origin, looking along out.
  void Backdrop(eng::Vec3 origin, eng::Vec3 out, float width, float height, uint32_t seed);
  /// The sidewalk's top and its kerbs, size x size centred on the block, top at height.
  void Sidewalk(float size, float height);
  /// A street light standing at `at` with its arm reaching along `towards` (x, z).
  void Lamp(eng::Vec3 at, eng::Vec2 towards);
  /// A tree standing at `at`, its pit in the sidewalk; seed varies its shape.
  void Tree(eng::Vec3 at, uint32_t seed);
  /// A bench at `at` facing `facing` (x, z).
  void Bench(eng::Vec3 at, eng::Vec2 facing);
  /// A flat strip of pavement on the road from `from` to `to`, width wide to the right of the line
  /// (seen along it), kerb stones along its far side: the town's edge.
  void Verge(eng::Vec3 from, eng::Vec3 to, float width);
  art::Model Build(std::string name) const { return model.Build(std::move(name)); }

 private:
  art::ModelBuilder model;
};

/// The asphalt over the whole ground, size x size centred on the origin.
art::Model Road(float size);
/// The paint on the road: dashed centre lines between crossings and zebra crossings at every
/// crossing of the streets (centre lines at `streets`, halfWidth either side), as decals.
art::Model RoadMarkings(const float* streets, int count, float halfWidth, float length);

}  // namespace scenes::gameplay::town
