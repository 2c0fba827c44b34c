#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

/// Draws a sprite as a quad in the object's XY plane, centred on it, facing -Z
/// (towards a camera looking along +Z). Size = sprite pixels / pixelsPerUnit.
class SpriteRenderer final : public Renderer {
 public:
  SpritePtr sprite;
  Color color = Colors::White;
  bool flipX = false;
  bool flipY = false;
  /// Higher draws later among the transparent objects.
  int sortingOrder = 0;

  /// Width and height of the quad before the transform; zero without a sprite.
  Vec2 LocalSize() const;
  Bounds bounds() const override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
