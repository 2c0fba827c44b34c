#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "kits/minimap/MapRaster.h"

namespace kit {

/// A rectangle of the town seen from above, in world x and z.
struct MapBlock {
  eng::Vec2 min{0, 0}, max{0, 0};
  eng::Color color{0.45f, 0.45f, 0.5f, 1};
};

/// A top-down map of the town, north (+z) up, drawn into a square texture that the
/// Image on its object shows (one is added when the object has none): the scene's
/// blocks over a background, the route a MinimapRoute hands it, and the player's
/// marker, a triangle pointing where the player faces. Only pixels that change
/// are written, and only in late steps in which something moved.
class Minimap final : public eng::Component {
 public:
  /// After the routes have handed over this frame's route.
  static constexpr int kStepOrder = 1020;

  /// The world area shown (x, z): areaMin at the map's bottom left, areaMax at its top right.
  eng::Vec2 areaMin{-50, -50};
  eng::Vec2 areaMax{50, 50};
  /// Pixels on each side of the texture.
  int resolution = 256;
  std::vector<MapBlock> blocks;
  eng::Color backgroundColor{0.15f, 0.2f, 0.15f, 1};
  eng::Color routeColor{0.2f, 0.8f, 1, 1};
  float routeWidth = 3;  ///< pixels
  /// Empty: no player marker.
  eng::Ref<eng::Transform> player;
  eng::Color playerColor{1, 0.9f, 0.2f, 1};
  float playerMarkerSize = 8;  ///< pixels from the marker's centre to its tip

  /// The map point (pixels, fractional) of a world point.
  eng::Vec2 WorldToMap(eng::Vec3 world) const;
  /// The route drawn from the next late step on, as world points (empty: none).
  void SetRoute(std::vector<eng::Vec3> worldPoints);
  void ClearRoute() { SetRoute({}); }
  const std::vector<eng::Vec3>& Route() const { return route; }
  /// Draws the blocks anew at the next late step; call it after changing blocks, area or colours.
  void RedrawOutline() { drawing.outlineStale = true; }
  /// The map picture; null before the first late step.
  eng::TexturePtr texture() const { return drawing.texture; }

  void OnLateFrame() override;

 private:
  /// The texture and the pictures behind it. A copy of the component starts
  /// without them, so a cloned map draws into a texture of its own.
  struct Drawing {
    Drawing() = default;
    Drawing(const Drawing&) {}
    eng::TexturePtr texture;
    MapRaster outline;  ///< background and blocks
    MapRaster shown;    ///< what the texture holds
    bool outlineStale = true;
    bool stale = true;
    eng::Vec2 playerAt{0, 0}, playerHeading{0, 0};
  };
  /// Makes the texture (again, when the resolution changed) and shows it in the object's Image.
  void EnsureTexture();
  /// Where the player is on the map and which way its marker points.
  bool PlayerOnMap(eng::Vec2& at, eng::Vec2& heading) const;

  std::vector<eng::Vec3> route;
  Drawing drawing;
};

}  // namespace kit
