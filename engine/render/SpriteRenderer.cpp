/*
 * Works out a sprite quad's size and world bounds, and lists the component in the RenderList while
 * it is enabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"

namespace eng {

Vec2 SpriteRenderer::LocalSize() const {
  // Stops a division by zero; bounds() then shrinks to a point.
  if (!sprite || sprite->pixelsPerUnit <= 0) return Vec2(0);
  return Vec2(sprite->width, sprite->height) / sprite->pixelsPerUnit;
}

Bounds SpriteRenderer::bounds() const {
  return Bounds{Vec3(0), Vec3(LocalSize() * 0.5f, 0)}.Transformed(transform()->LocalToWorld());
}

void SpriteRenderer::OnEnable() { RenderList<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { RenderList<SpriteRenderer>::Remove(this); }

}  // namespace eng
