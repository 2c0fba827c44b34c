#include <string>

#include "engine/core/World.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/GeneratedArt.h"

namespace scenes::gameplay {

void BuildTownEdge(eng::World& world, eng::SceneObject* town, float groundSize) {
  // A row of tall blank facades reads as the town going on behind them, and is too high to jump.
  constexpr float kHeight = 9;
  const float outer = groundSize / 2, thickness = outer - kTownEdge, middle = (kTownEdge + outer) / 2;
  auto* edge = Child(world, "TownEdge", town);
  const auto look = LitTexture(art::Facade(int(groundSize / 4), 3), {0.7f, 0.68f, 0.66f});
  const struct {
    const char* name;
    eng::Vec3 centre, size;
  } walls[] = {{"North", {0, kHeight / 2, middle}, {groundSize, kHeight, thickness}},
               {"South", {0, kHeight / 2, -middle}, {groundSize, kHeight, thickness}},
               {"East", {middle, kHeight / 2, 0}, {thickness, kHeight, groundSize}},
               {"West", {-middle, kHeight / 2, 0}, {thickness, kHeight, groundSize}}};
  for (const auto& w : walls) BoxObject(world, std::string("Edge") + w.name, edge, w.centre, w.size, look, Body::Blocking);
}

}  // namespace scenes::gameplay
