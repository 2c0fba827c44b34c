#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/SceneArt.h"
#include "scenes/gameplay/TownLook.h"

namespace scenes::gameplay {

void BuildTownEdge(eng::World& world, eng::SceneObject* town, float groundSize, float roadEdge) {
  // Walls too high to jump stand at the edge; in front of them a row of facades of varied heights
  // reads as the town going on, on a strip of pavement along the road.
  constexpr float kHeight = 9;
  const float outer = groundSize / 2, thickness = outer - kTownEdge, middle = (kTownEdge + outer) / 2;
  auto* edge = Child(world, "TownEdge", town);
  const struct {
    const char* name;
    eng::Vec3 centre, size, out;
  } walls[] = {{"North", {0, kHeight / 2, middle}, {groundSize, kHeight, thickness}, {0, 0, -1}},
               {"South", {0, kHeight / 2, -middle}, {groundSize, kHeight, thickness}, {0, 0, 1}},
               {"East", {middle, kHeight / 2, 0}, {thickness, kHeight, groundSize}, {-1, 0, 0}},
               {"West", {-middle, kHeight / 2, 0}, {thickness, kHeight, groundSize}, {1, 0, 0}}};
  uint32_t seed = 500;
  for (const auto& w : walls) {
    // One model a side: the sides behind the camera are left out.
    town::TownArt art;
    BodyBox(world, std::string("Edge") + w.name, edge, w.centre, w.size, Body::Blocking);
    // Along the wall's inner face, left to right as seen from the town.
    const eng::Vec3 right = glm::cross(w.out, eng::Vec3(0, 1, 0));
    const eng::Vec3 face = eng::Vec3(-w.out.x, 0, -w.out.z) * kTownEdge;
    float along = -outer;
    while (along < outer - 1) {
      const float width = std::min(outer - along, 9.0f + float(seed % 4) * 2);
      const float height = 9.5f + float((seed * 7) % 5) * 1.6f;
      art.Backdrop(face + right * along, w.out, width, height, seed++);
      along += width;
    }
    art.Verge(face - right * outer, face + right * outer, kTownEdge - roadEdge);
    ModelObject(world, std::string("Edge") + w.name + "Art", edge, art.Build(std::string("TownEdge") + w.name));
  }
}

}  // namespace scenes::gameplay
