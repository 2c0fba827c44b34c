#pragma once
#include <array>
#include <vector>

#include "engine/render/Mesh.h"

// Flat outlines (x right, y up) and the solids made from them.
namespace scenes::art {

/// Triangles filling a simple polygon (convex or not, either winding), as index triples that run
/// counter-clockwise (x right, y up). Fewer than three points, or a polygon that does not close up
/// cleanly (crossing itself), give what could be cut; an empty list for nothing.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<eng::Vec2>& outline);

/// The outline (a simple polygon in the XY plane, either winding) pushed into a solid of the given
/// depth, from z = -depth / 2 (the front, facing -Z) to depth / 2. Side edges meeting at less than
/// smoothDegrees share their normal (a round outline looks round), sharper ones stay hard.
/// uv in metres: x, y on the front and back, length round the outline and z on the sides.
eng::MeshPtr Extrude(const std::vector<eng::Vec2>& outline, float depth, float smoothDegrees = 30);

/// A rectangle of the given size centred on the origin with rounded corners (radius clamped to
/// half the smaller side, segments per corner), counter-clockwise.
std::vector<eng::Vec2> RoundedRect(eng::Vec2 size, float radius, int segments = 3);
/// A regular polygon round the origin, counter-clockwise, its first point on +x.
std::vector<eng::Vec2> Circle(float radius, int sides);

}  // namespace scenes::art
