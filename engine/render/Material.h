#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace eng {

/// Shader names the renderer knows; any other name draws as Standard.
namespace Shaders {
inline constexpr std::string_view Standard = "Standard";           ///< lit, colour x texture, optional emission
inline constexpr std::string_view SpritesDefault = "Sprites/Default";  ///< unlit, vertex colour x texture, blended
inline constexpr std::string_view UnlitColor = "Unlit/Color";      ///< flat colour
inline constexpr std::string_view UnlitTexture = "Unlit/Texture";  ///< texture without lighting
}  // namespace Shaders

/// How a surface is drawn: shader by name, colours, texture and keywords.
/// Shared by renderers through MaterialPtr; copying makes an independent material.
class Material {
 public:
  /// "Sprites/Default" starts transparent; every other shader opaque.
  explicit Material(std::string shaderName = std::string(Shaders::Standard));

  std::string name;
  Color color = Colors::White;
  TexturePtr mainTexture;
  /// When set, the part of its texture the material samples (overrides mainTexture).
  SpritePtr sprite;
  /// Added to the lit colour while the "_EMISSION" keyword is enabled.
  Color emissionColor = Colors::Black;
  /// Alpha-blended and drawn after the opaque objects.
  bool transparent = false;
  /// 0 (default) matte: no highlight, no reflection. Towards 1 the sun's highlight gets smaller and
  /// stronger and the surface mirrors more of the sky (satin leather 0.45, car paint 0.8, chrome 0.9, mirror 1).
  float smoothness = 0;
  /// 0 (default) a non-metal: its reflection is white, faint head-on and strong at grazing angles.
  /// 1 a metal or mirror: it reflects in its own colour and has no diffuse colour (chrome, mirror).
  float metallic = 0;
  /// 0 (default) a surface of its own. N > 0: lies flat on a surface of layer N - 1 (lane paint,
  /// a sign, a poster) and is drawn in front of it at the same depth, so the two never fight.
  int decalLayer = 0;

  const std::string& shader() const { return shaderName; }
  void SetShader(std::string name);
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& keywords() const { return enabledKeywords; }
  /// Emission keyword on: the renderer adds emissionColor.
  bool emissive() const { return IsKeywordEnabled("_EMISSION"); }

 private:
  std::string shaderName;
  std::vector<std::string> enabledKeywords;
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
