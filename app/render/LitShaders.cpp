/*
 * Builds shader variants on demand and keeps them by key. A key folds into one index that picks
 * the program, its tried flag and the stamp of the last view it was given, so Get and NeedsView
 * address the same slot.
 */
#include "app/render/LitShaders.h"

#include <string>

#include "app/render/ShaderSources.h"

namespace app {

namespace {
constexpr int kShadowUnit = 1;
}  // namespace

int LitShaders::Key::Index() const {
  // Shadows and gloss count only with lighting, so unlit keys differing just there share a slot;
  // lit and textured alone give 12.
  return (((int(shadowed && lit) * 2 + int(lit)) * 2 + int(textured)) * 2 + int(rim)) * 2 + int(glossy && lit);
}

Shader* LitShaders::Get(const Key& key) {
  const int i = key.Index();
  Shader& program = programs[size_t(i)];
  if (!tried[size_t(i)]) {
    // Set before building, so a failed variant is not compiled again on every draw.
    tried[size_t(i)] = true;
    const std::string defines = "#define SHADOWED " + std::to_string(int(key.shadowed && key.lit)) + "\n#define LIT " +
                                std::to_string(int(key.lit)) + "\n#define TEXTURED " +
                                std::to_string(int(key.textured)) + "\n#define RIM " + std::to_string(int(key.rim)) +
                                "\n#define GLOSSY " + std::to_string(int(key.glossy && key.lit)) + "\n" +
                                shaders::kCommon;
    if (program.Build("lit " + std::to_string(i), defines + shaders::kLitVertex, defines + shaders::kLitFragment)) {
      program.Use();
      program.Set("uTexture", 0);
      program.Set("uShadowMap", kShadowUnit);
    }
  }
  return program.Valid() ? &program : nullptr;
}

bool LitShaders::NeedsView(const Key& key, unsigned viewStamp) {
  // Stamps start at 0, so callers must number their views from 1.
  unsigned& stamp = viewStamps[size_t(key.Index())];
  if (stamp == viewStamp) return false;
  stamp = viewStamp;
  return true;
}

}  // namespace app
