#pragma once
#include "engine/render/Texture.h"
#include "scenes/InterfaceArt.h"

namespace eng {
class SceneObject;
}  // namespace eng

// The store's row pictures: every good shown as what it is.
namespace scenes::gameplay {

/// A piece of furniture rendered from the meshes of its template (the object the shop clones),
/// on a light backdrop with a soft shadow under it. Made once per design name and process: the
/// templates of every load of the scene are alike.
eng::SpritePtr FurniturePicture(const eng::SceneObject& design);
/// A square of the wallpaper's own texture, its pattern at the scale it has on the walls.
eng::SpritePtr WallpaperSwatch(const eng::SpritePtr& wallpaper);
/// A tool or the extension: its pictogram on a card of the store's tint for that kind of good.
eng::SpritePtr GoodCard(art::Pictogram pictogram);

}  // namespace scenes::gameplay
