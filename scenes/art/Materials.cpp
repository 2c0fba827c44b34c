/*
 * Builds the scenes' materials, with Make setting colour, texture, smoothness and metallic for the
 * lit kinds. Glass and Emissive then adjust what Make returns, while Screen bypasses it to choose
 * another shader. AsDecal creates nothing and changes an existing material.
 */
#include "scenes/art/Materials.h"

namespace scenes::art {

namespace {

eng::MaterialPtr Make(eng::Color color, eng::TexturePtr texture, float smoothness, float metallic) {
  auto m = std::make_shared<eng::Material>();
  m->color = color;
  m->mainTexture = std::move(texture);
  m->smoothness = smoothness;
  m->metallic = metallic;
  return m;
}

}  // namespace

eng::MaterialPtr Matte(eng::Color color, eng::TexturePtr texture) { return Make(color, std::move(texture), 0, 0); }

eng::MaterialPtr Satin(eng::Color color, eng::TexturePtr texture) {
  return Make(color, std::move(texture), 0.45f, 0);
}

eng::MaterialPtr Glossy(eng::Color color, eng::TexturePtr texture) {
  return Make(color, std::move(texture), 0.75f, 0);
}

eng::MaterialPtr Chrome(eng::Color color) { return Make(color, nullptr, 0.9f, 1); }

eng::MaterialPtr Mirror() { return Make(palette::kMirror, nullptr, 1, 1); }

eng::MaterialPtr Glass(eng::Color tint) {
  auto m = Make(tint, nullptr, 0.95f, 0);
  m->transparent = true;
  return m;
}

eng::MaterialPtr Emissive(eng::Color color, float glow, eng::TexturePtr texture) {
  auto m = Make(color, std::move(texture), 0, 0);
  m->emissionColor = Shade(color, glow);
  m->EnableKeyword("_EMISSION");
  return m;
}

// The unlit shader is chosen at construction; colour, smoothness and metallic keep the defaults of
// eng::Material.
eng::MaterialPtr Screen(eng::TexturePtr texture) {
  auto m = std::make_shared<eng::Material>(std::string(eng::Shaders::UnlitTexture));
  m->mainTexture = std::move(texture);
  return m;
}

// Returns the same pointer it was given, so parts already sharing the material become decals too.
eng::MaterialPtr AsDecal(eng::MaterialPtr material, int layer) {
  material->decalLayer = layer;
  return material;
}

}  // namespace scenes::art
