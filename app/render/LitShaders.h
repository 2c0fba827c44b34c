#pragma once
#include <array>

#include "app/gl/Shader.h"

namespace app {

/// The lit mesh program in variants, each compiled with only what its draws
/// use (shadow lookups, lighting, a texture, the highlight rim, a smooth surface's
/// reflection and highlight): a software
/// rasteriser runs both sides of every branch for every pixel, so a uniform
/// switch costs as much as the work it skips. Variants are built on first use.
class LitShaders {
 public:
  struct Key {
    bool shadowed = false;  ///< lit, and takes the sun's shadows
    bool lit = true;
    bool textured = true;
    bool rim = false;
    bool glossy = false;  ///< lit with smoothness or metallic above 0
    /// 0..kCount-1, grouping draws that share a variant when sorted.
    int Index() const;
    bool operator==(const Key&) const = default;
  };
  static constexpr int kCount = 2 * 2 * 2 * 2 * 2;

  /// The variant's program, built now when new; null when the driver refuses it (logged once).
  Shader* Get(const Key& key);
  /// Whether the variant still needs the uniforms of the view with this stamp; marks it as given them.
  bool NeedsView(const Key& key, unsigned viewStamp);

 private:
  std::array<Shader, kCount> programs;
  std::array<bool, kCount> tried{};
  std::array<unsigned, kCount> viewStamps{};
};

}  // namespace app
