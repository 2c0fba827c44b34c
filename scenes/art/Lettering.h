#pragma once
#include <string_view>

#include "engine/render/Mesh.h"

// Raised block letters for signs, from a stroke font kept here as data.
namespace scenes::art {

/// The text (A-Z, 0-9, space and & ' - . ! ; lower case is drawn as upper case, anything else as a
/// space) as solid letters height tall, their strokes stroke wide and depth deep, in the XY plane
/// facing -Z and centred on the origin; set on a sign, the back lies on z = depth / 2. A depth of 0
/// gives flat letters in the z = 0 plane, facing -Z only (paint on a sign: draw them as a decal).
eng::MeshPtr Lettering(std::string_view text, float height, float stroke, float depth);
/// How wide Lettering draws the text at that height and stroke.
float LetteringWidth(std::string_view text, float height, float stroke);

}  // namespace scenes::art
