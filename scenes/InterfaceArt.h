#pragma once
#include "engine/render/Texture.h"

// Pictures of the interface that the icon font has no glyph for, drawn in code.
namespace scenes::art {

/// The coin: a gold disc with a darker rim and an embossed mark, shaded from the top left.
eng::SpritePtr Coin();
/// A white arrow pointing right (+x), with a soft dark outline so it reads on any background.
eng::SpritePtr Arrow();
/// Pictures of the things the icon font has no fitting glyph for.
enum class Pictogram {
  Comb,           ///< lying flat, teeth down
  Scissors,       ///< open, points to the top right
  Hammer,         ///< claw hammer, head to the top right
  Wrench,         ///< open jaw to the top right, ring at the other end
  ShopExtension,  ///< a shop front under an awning, with a plus badge
};
/// The pictogram in white on a clear ground (tint it with the image colour).
eng::SpritePtr PictogramSprite(Pictogram which);
/// The pictogram in white on a card of the tint, lighter at its top, with a soft shadow: a store picture.
eng::SpritePtr PictogramCard(Pictogram which, eng::Color tint);

}  // namespace scenes::art
