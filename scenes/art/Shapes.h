#pragma once
#include <vector>

#include "engine/render/Mesh.h"

// Solid shapes for generated art. Each is one sub-mesh with outward normals and uv, wound as
// eng::Mesh describes, in metres, ready for MeshBuilder::Add.
namespace scenes::art {

/// A box of the given size centred on the origin with its edges and corners rounded to radius
/// (at most half the smallest side): segments 1 gives a chamfer-like bevel, more a rounder one.
/// Each face's uv runs 0..1 over the whole face, as MeshFactory::Box does.
eng::MeshPtr RoundedBox(eng::Vec3 size, float radius, int segments = 1);

/// A point of a lathe's profile: distance from the Y axis and height.
struct ProfilePoint {
  float radius, y;
};
/// The profile turned round the Y axis in sides steps. The outside lies to the right of the
/// profile walked from first to last point (radius to the right, y up): bottom to top for a
/// vase. A point given twice in a row makes a sharp edge, others are smooth; a point on the axis
/// closes the shape there. caps: flat discs close the ends that are off the axis.
/// uv: u once round, v along the profile's length, 0..1.
eng::MeshPtr Lathe(const std::vector<ProfilePoint>& profile, int sides, bool caps = true);

/// A round tube along path (two points or more), radius at each point (a single value serves
/// every point), sides round; caps close both ends. Rings turn with the path without twisting.
/// uv: u once round, v along the path's length, 0..1.
eng::MeshPtr Tube(const std::vector<eng::Vec3>& path, const std::vector<float>& radii, int sides, bool caps = true);

}  // namespace scenes::art
