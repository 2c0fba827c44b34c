#pragma once
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

// The town's first pictures, until its buildings and floors are modelled with scenes/art.
namespace scenes::art {

/// A wall with a grid of windows (columns across, floors up), for every face of a building box.
eng::TexturePtr Facade(int columns, int floors);
/// Square floor tiles in two colours, tiles × tiles of them.
eng::TexturePtr FloorTiles(eng::Color a, eng::Color b, int tiles);

}  // namespace scenes::art
