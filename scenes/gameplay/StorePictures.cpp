/*
 * Makes the sprites for store goods in three ways: furniture is rendered and composited pixel by
 * pixel onto a shaded backdrop, wallpaper is cropped from its own sprite, and other goods get a
 * tinted pictogram card. Furniture pictures and cards are kept in function-local maps, so later
 * calls return the same sprite; a swatch is built anew on each call.
 */
#include "scenes/gameplay/StorePictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Theme.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Thumbnail.h"

namespace scenes::gameplay {

namespace {

constexpr int kPictureSize = 128;

eng::Color Over(eng::Color back, eng::Color front) {
  const float a = front.a;
  return {back.r + (front.r - back.r) * a, back.g + (front.g - back.g) * a, back.b + (front.b - back.b) * a,
          std::max(back.a, a)};
}

/// The thumbnail on a backdrop lighter at the top, standing on a soft shadow as wide as its base.
eng::TexturePtr OnBackdrop(const eng::Texture& thumbnail) {
  const int size = thumbnail.width();
  // The lowest row the piece covers, and its extent there: where the shadow lies.
  int bottom = size, left = size, right = -1;
  // Row 0 is the bottom of the image. The scan ends after the first row holding a pixel more than
  // half opaque, but finishes that row so left and right span its full extent.
  for (int y = 0; y < size && bottom == size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (thumbnail.GetPixel(x, y).a > 0.5f) bottom = y, left = std::min(left, x), right = std::max(right, x);
    }
  }
  const float cx = right >= left ? (float(left + right) + 1) * 0.5f : float(size) * 0.5f;
  // The shadow outreaches the base: a base 88 pixels wide in a 128 pixel picture gives a radius of
  // 57.2 against a half width of 44. Narrow bases get at least 38.4.
  const float rx = std::max(float(size) * 0.3f, float(right - left + 1) * 0.65f), ry = float(size) * 0.07f;
  const float cy = float(bottom) + ry * 0.4f;
  auto picture = std::make_shared<eng::Texture>(size, size, thumbnail.name());
  const eng::Color top = art::palette::kTrim, low = art::Shade(art::palette::kPlaster, 0.92f);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      eng::Color c = eng::Color::Lerp(low, top, float(y) / float(size - 1));
      const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
      const float shadow = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Blended before the thumbnail, so the piece covers its own shadow. Squaring softens the
      // rim: 0.35 opacity at the centre, about 0.09 halfway out.
      c = Over(c, {0, 0, 0, 0.35f * shadow * shadow});
      picture->SetPixel(x, y, Over(c, thumbnail.GetPixel(x, y)));
    }
  }
  return picture;
}

}  // namespace

eng::SpritePtr FurniturePicture(const eng::SceneObject& design) {
  static std::map<std::string, eng::SpritePtr> made;
  // The name alone is the key, so designs sharing a name share the first one's picture.
  eng::SpritePtr& picture = made[design.name];
  if (!picture) {
    const auto thumbnail = art::RenderThumbnail(art::PartsOf(design), kPictureSize, design.name);
    picture = eng::Sprite::FromTexture(OnBackdrop(*thumbnail), design.name);
  }
  return picture;
}

eng::SpritePtr WallpaperSwatch(const eng::SpritePtr& wallpaper) {
  if (!wallpaper || !wallpaper->texture) return nullptr;
  auto swatch = std::make_shared<eng::Sprite>(*wallpaper);
  // Half a metre of the wall, from its middle height.
  const float side = std::min(wallpaper->width, wallpaper->height) * 0.5f;
  // Centres the square: a 256 by 512 sprite gives side 128, offset by 64 and 192.
  swatch->x = wallpaper->x + (wallpaper->width - side) * 0.5f;
  swatch->y = wallpaper->y + (wallpaper->height - side) * 0.5f;
  swatch->width = swatch->height = side;
  swatch->name = wallpaper->name + "Swatch";
  return swatch;
}

eng::SpritePtr GoodCard(art::Pictogram pictogram) {
  static std::map<art::Pictogram, eng::SpritePtr> made;
  eng::SpritePtr& card = made[pictogram];
  if (!card) {
    const bool extension = pictogram == art::Pictogram::ShopExtension;
    card = art::PictogramCard(pictogram, extension ? eng::ui::theme::kAmber : eng::ui::theme::kBlue);
  }
  return card;
}

}  // namespace scenes::gameplay
