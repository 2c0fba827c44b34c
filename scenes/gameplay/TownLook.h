#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MathUtil.h"
#include "scenes/art/Model.h"

// What the town looks like: buildings with their facades, sidewalks with kerbs, the road with its
// markings, street lights, trees and benches. Town.cpp lays the town out and gives it its bodies;
// these models only draw. Each block is one model (one draw per material): the software renderer
// pays more for a draw than for the triangles a finer split would leave out of sight.
namespace scenes::gameplay::town {

/// How much a face of a building shows: a plain side wall onto an alley, a street front with
/// framed windows, sills, bands, doors and shops, or a front seen from afar (windows only).
enum class FaceDetail { Alley, Street, Far };

/// A building: its footprint (x, z) and height above the sidewalk, what each of its four faces
/// (-x, +x, -z, +z) shows, the face that carries its shop (-1: none; a street face) and the shop's
/// name, and a seed that picks its colours and details.
struct BuildingSpec {
  eng::Vec2 min, max;
  float height = 6;
  FaceDetail faces[4] = {FaceDetail::Alley, FaceDetail::Alley, FaceDetail::Alley, FaceDetail::Alley};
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

/// Gathers town parts into one model, and their shapes that cast shadows into another: the
/// buildings' masses, chimneys, lamps, trees and benches, without the facades' details, which
/// would cost the shadow pass most of a block's vertices for shadows too small to see.
class TownArt {
 public:
  TownArt();
  /// A building on the sidewalk (whose top is at base), in the block's coordinates.
  void Building(const BuildingSpec& spec, float base);
  /// A facade only, for the town's edge: a face width wide and height high whose bottom-left corner
  /// (seen from the front) is at origin, looking along out.
  void Backdrop(eng::Vec3 origin, eng::Vec3 out, float width, float height, uint32_t seed);
  /// The sidewalk's top and its kerbs, size x size centred on the block, top at height; its top is
  /// left out under the footprints (x, z corners) that cover it, so nothing is drawn twice there.
  void Sidewalk(float size, float height, const std::vector<std::pair<eng::Vec2, eng::Vec2>>& covered);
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
  /// What casts the shadows of the parts gathered (draw it into the shadow map only).
  art::Model BuildCasters(std::string name) const { return casters.Build(std::move(name)); }

 private:
  art::ModelBuilder model, casters;
};

/// The asphalt over the ground, size x size centred on the origin, but for the blocks (square,
/// blockSize wide, centred at blockCentres): what the sidewalks cover is not drawn.
art::Model Road(float size, const std::vector<eng::Vec2>& blockCentres, float blockSize);
/// The paint on the road: dashed centre lines between crossings and zebra crossings at every
/// crossing of the streets (centre lines at `streets`, halfWidth either side), as decals.
art::Model RoadMarkings(const float* streets, int count, float halfWidth, float length);

}  // namespace scenes::gameplay::town
