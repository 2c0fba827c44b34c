/*
 * Composes the map picture in memory and sends the changed pixels to the texture. OnLateFrame
 * compares the player's map position and heading with the last drawn ones and returns early when
 * neither they nor a stale flag call for drawing. Otherwise it copies the cached outline and
 * paints the route, then the marker, over it.
 */
#include "kits/minimap/Minimap.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace kit {

eng::Vec2 Minimap::WorldToMap(eng::Vec3 world) const {
  eng::Vec2 span = areaMax - areaMin;
  // With the default area and resolution, world x = 0 gives 50 / 100 * 256 = 128. Points outside
  // the area are not clamped here; the raster clips them.
  eng::Vec2 t{span.x != 0 ? (world.x - areaMin.x) / span.x : 0, span.y != 0 ? (world.z - areaMin.y) / span.y : 0};
  return t * float(std::max(1, resolution));
}

void Minimap::SetRoute(std::vector<eng::Vec3> worldPoints) {
  if (worldPoints == route) return;
  route = std::move(worldPoints);
  drawing.stale = true;
}

void Minimap::EnsureTexture() {
  int size = std::max(1, resolution);
  if (drawing.texture && drawing.texture->width() == size) return;
  drawing.texture = std::make_shared<eng::Texture>(size, size, "Minimap");
  // An empty picture differs in size from the next one, so WriteChanges fills the new texture
  // completely.
  drawing.shown = {};
  drawing.outlineStale = true;
  auto* image = gameObject()->GetComponent<eng::Image>();
  if (!image) image = gameObject()->AddComponent<eng::Image>();
  image->sprite = eng::Sprite::FromTexture(drawing.texture, "Minimap");
}

bool Minimap::PlayerOnMap(eng::Vec2& at, eng::Vec2& heading) const {
  const eng::Transform* p = player.Get();
  if (!p) return false;
  at = WorldToMap(p->position());
  eng::Vec2 ahead = WorldToMap(p->position() + p->forward()) - at;
  heading = eng::Normalize(ahead);
  if (heading == eng::Vec2(0, 0)) heading = {0, 1};  // looking straight down
  return true;
}

void Minimap::OnLateFrame() {
  EnsureTexture();
  // PlayerOnMap never reports a zero heading, so these zeros make a vanished player count as a
  // change, which erases the marker.
  eng::Vec2 at{0, 0}, heading{0, 0};
  bool hasPlayer = PlayerOnMap(at, heading);
  if (!drawing.stale && !drawing.outlineStale && at == drawing.playerAt && heading == drawing.playerHeading) return;

  int size = drawing.texture->width();
  if (drawing.outlineStale) {
    drawing.outline = MapRaster(size, size, backgroundColor);
    for (const MapBlock& b : blocks) {
      drawing.outline.FillRect(WorldToMap({b.min.x, 0, b.min.y}), WorldToMap({b.max.x, 0, b.max.y}), b.color);
    }
  }
  MapRaster picture = drawing.outline;
  for (size_t i = 1; i < route.size(); ++i) {
    picture.DrawLine(WorldToMap(route[i - 1]), WorldToMap(route[i]), routeWidth, routeColor);
  }
  if (hasPlayer) {
    eng::Vec2 side{heading.y, -heading.x};
    // At size 8 the tip is 8 pixels ahead of at, and the base is 4 behind it and 9.6 wide.
    eng::Vec2 back = at - heading * (playerMarkerSize * 0.5f);
    float halfBase = playerMarkerSize * 0.6f;
    picture.FillTriangle(at + heading * playerMarkerSize, back + side * halfBase, back - side * halfBase, playerColor);
  }
  picture.WriteChanges(drawing.shown, *drawing.texture);
  // Must follow WriteChanges, which compares against the old picture.
  drawing.shown = std::move(picture);
  drawing.outlineStale = drawing.stale = false;
  drawing.playerAt = at;
  drawing.playerHeading = heading;
}

}  // namespace kit
