#pragma once
#include "engine/render/Material.h"
#include "scenes/art/Palette.h"

// The kinds of material of docs/ART.md ("Materials"), so that every scene sets them alike. Each call
// makes a new material: share the result among all the parts that look the same, and paint their
// differences with vertex colours.
namespace scenes::art {

/// Matte (plaster, fabric, wood, asphalt, skin): colour times the texture, no highlight.
eng::MaterialPtr Matte(eng::Color color = eng::Colors::White, eng::TexturePtr texture = nullptr);
/// Satin (leather, plastic, painted wood): a soft highlight.
eng::MaterialPtr Satin(eng::Color color = eng::Colors::White, eng::TexturePtr texture = nullptr);
/// Glossy (car paint, glazed tiles, painted metal): a clear highlight and the sky on its flanks.
eng::MaterialPtr Glossy(eng::Color color = eng::Colors::White, eng::TexturePtr texture = nullptr);
/// Chrome (chair bases, taps, bumpers): a metal that reflects in its own colour.
eng::MaterialPtr Chrome(eng::Color color = palette::kChrome);
/// A mirror pane: a bright, cool, perfectly smooth metal.
eng::MaterialPtr Mirror();
/// See-through glass (windows, the shop front, car windows).
eng::MaterialPtr Glass(eng::Color tint = WithAlpha(palette::kMirror, 0.35f));
/// Lit by itself (lamps, signs, screens): the colour, plus emission of the colour times glow.
eng::MaterialPtr Emissive(eng::Color color, float glow = 1, eng::TexturePtr texture = nullptr);
/// Shows the texture as it is, unlit (a screen's picture).
eng::MaterialPtr Screen(eng::TexturePtr texture);
/// The material drawn as a decal of the given layer (lane paint on a road, a sign on a wall).
eng::MaterialPtr AsDecal(eng::MaterialPtr material, int layer = 1);

}  // namespace scenes::art
