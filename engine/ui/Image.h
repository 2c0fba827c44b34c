#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Filled };
/// The side a horizontal fill grows from.
enum class FillOrigin { Left, Right };

/// A coloured rectangle, or a sprite tinted by the colour. A filled image shows
/// only fillAmount (0..1) of its width, from the fill origin.
class Image final : public Graphic {
 public:
  UiRole role() const override { return UiRole::Image; }

  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  float fillAmount = 1;
  FillOrigin fillOrigin = FillOrigin::Left;
};

}  // namespace eng
