#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Filled };
/// The side a horizontal fill grows from.
enum class FillOrigin { Left, Right };

/// How the skin draws an image's rectangle, in canvas units (0: a plain box).
struct ImageShape {
  float cornerRadius = 0;
  /// Size of the soft drop shadow below the box.
  float shadow = 0;
  /// A one-pixel lighter line along the top edge.
  bool topEdge = false;
  /// Alpha of a black veil over the whole screen drawn just before the image:
  /// a modal panel dims what it holds off.
  float dimBehind = 0;
  bool operator==(const ImageShape&) const = default;
};

/// A coloured rectangle, or a sprite tinted by the colour. A filled image shows
/// only fillAmount (0..1) of its width, from the fill origin.
class Image final : public Graphic {
 public:
  UiRole role() const override { return UiRole::Image; }

  ImageShape shape;
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  float fillAmount = 1;
  FillOrigin fillOrigin = FillOrigin::Left;
};

}  // namespace eng
