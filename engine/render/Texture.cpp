/*
 * Keeps an image as 8-bit RGBA in one row-major array and turns float colours into bytes and back.
 * SetPixel and Fill both write through WritePixel, which checks no range, and raise version once
 * per call that wrote.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {

namespace {
// Adding 0.5 rounds instead of truncating: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : w(std::max(1, width)), h(std::max(1, height)), textureName(std::move(name)), pixels(size_t(w) * size_t(h) * 4, 255) {}

void Texture::WritePixel(int x, int y, Color c) {
  // With w = 4, texel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
  pixels[i] = ToByte(c.r);
  pixels[i + 1] = ToByte(c.g);
  pixels[i + 2] = ToByte(c.b);
  pixels[i + 3] = ToByte(c.a);
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  WritePixel(x, y, c);
  ++version;
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
  return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
}

void Texture::Fill(Color c) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) WritePixel(x, y, c);
  }
  ++version;
}

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->width = float(texture->width());
  s->height = float(texture->height());
  // Moved last, because the size is read through it above.
  s->texture = std::move(texture);
  return s;
}

}  // namespace eng
