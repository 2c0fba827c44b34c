#pragma once
#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"

namespace app {

/// The renderer lights in linear light and shows the result through a filmic tone curve that
/// ends in display (sRGB) values; colours in materials and settings are display values as picked.

/// The linear value of an sRGB colour (the exact sRGB curve; alpha dropped).
eng::Vec3 LinearOf(eng::Color srgb);
/// The filmic curve the lit shaders end with, on the CPU: linear light in, display values out.
eng::Vec3 Filmic(eng::Vec3 linear);
}  // namespace app
