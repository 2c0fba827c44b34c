#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/MathUtil.h"

namespace kit {

/// Fills closed outlines in a plane with triangles, by the even-odd rule: an outline
/// inside one other outline is a hole in it, one inside two is an island in that hole.
/// Outlines with fewer than three points or no area are ignored.
/// Returns index triples into the outlines' points taken in order (outline 0's first),
/// each triangle counter-clockwise (positive signed area).
std::vector<uint32_t> TriangulateOutlines(const std::vector<std::vector<eng::Vec2>>& outlines);

}  // namespace kit
