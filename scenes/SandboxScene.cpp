#include "scenes/SandboxScene.h"

#include "engine/core/World.h"

namespace scenes {

void BuildSandbox(eng::World& world, eng::Scene&) {
  auto* ground = world.CreateObject("Ground");
  ground->transform()->SetLocalScale({20, 1, 20});
  auto* cube = world.CreateObject("Cube");
  cube->transform()->SetPosition({0, 0.5f, 3});
}

}  // namespace scenes
