#pragma once
#include "engine/render/Texture.h"

// Pictures of the interface that the icon font has no glyph for, drawn in code.
namespace scenes::art {

/// The coin: a gold disc with a darker rim and an embossed mark, shaded from the top left.
eng::SpritePtr Coin();
/// A white arrow pointing right (+x), with a soft dark outline so it reads on any background.
eng::SpritePtr Arrow();
/// A white comb lying flat (teeth down), for the comb tool.
eng::SpritePtr Comb();

}  // namespace scenes::art
