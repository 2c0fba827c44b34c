#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Theme.h"

namespace kit {

/// What a house ad advertises: one of the game's own products, as a picture on a tinted
/// card (a sprite, else an icon glyph), a headline, a line of text and a call to action.
struct HouseAdCreative {
  std::string headline;
  std::string body;
  std::string action;
  eng::SpritePtr picture;
  /// An icon-font glyph shown when there is no picture.
  std::string icon;
  eng::Color tint = eng::ui::theme::kSecondary;
};

/// The creatives the house ads take turns with (the game sets them once; a generic one
/// until then). Each call of Next gives the following one, round and round.
class HouseAdCreatives {
 public:
  static void Set(std::vector<HouseAdCreative> creatives);
  static HouseAdCreative Next();
};

}  // namespace kit
