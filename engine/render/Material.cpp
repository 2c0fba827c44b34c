/*
 * Keeps a material's shader name and its list of enabled keywords.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace eng {

Material::Material(std::string shaderName) { SetShader(std::move(shaderName)); }

void Material::SetShader(std::string name) {
  shaderName = std::move(name);
  // Each shader change resets this, so a custom transparent value must be set after SetShader.
  transparent = shaderName == Shaders::SpritesDefault;
}

void Material::EnableKeyword(std::string_view keyword) {
  // Enabling twice keeps a single entry.
  if (!IsKeywordEnabled(keyword)) enabledKeywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase(enabledKeywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(enabledKeywords.begin(), enabledKeywords.end(), keyword) != enabledKeywords.end();
}

}  // namespace eng
