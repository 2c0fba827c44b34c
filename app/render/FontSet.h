#pragma once
#include <array>
#include <vector>

#include "engine/ui/Text.h"

struct ImFont;
struct ImFontAtlas;

namespace app {

/// The interface's faces baked into one Dear ImGui font atlas on the CPU (no GL), each at a
/// few pixel sizes; text is drawn from the nearest larger size. A face whose file is missing
/// is logged and takes DejaVu (the icon face then has no icons), or ImGui's built-in font
/// when that is missing too.
class FontSet {
 public:
  /// Adds every face to the atlas and builds it; false when the atlas cannot be built.
  bool Build(ImFontAtlas& atlas);
  /// The baked font of the face closest above the pixel size (the largest when none is).
  ImFont* For(eng::FontFace face, float pixelSize) const;

 private:
  struct Baked {
    std::vector<ImFont*> fonts;  ///< ascending pixel size
    std::vector<float> sizes;
  };
  std::array<Baked, 6> faces;
};

}  // namespace app
