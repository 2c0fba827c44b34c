#include "scenes/SandboxScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes {

namespace {

eng::MaterialPtr Lit(eng::Color color) {
  auto m = std::make_shared<eng::Material>();
  m->color = color;
  return m;
}

void AddMesh(eng::SceneObject* o, eng::MeshPtr mesh, eng::MaterialPtr material) {
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetMaterial(std::move(material));
}

/// A 2 x 2 checker of green and white, 32 pixels a square.
eng::SpritePtr CheckerSprite() {
  auto texture = std::make_shared<eng::Texture>(64, 64, "Checker");
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      texture->SetPixel(x, y, ((x / 32) ^ (y / 32)) ? eng::Color(0.1f, 0.8f, 0.2f) : eng::Colors::White);
    }
  }
  auto sprite = eng::Sprite::FromTexture(texture, "Checker");
  sprite->pixelsPerUnit = 64;
  return sprite;
}

}  // namespace

void BuildSandbox(eng::World& world, eng::Scene&) {
  auto* camera = world.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition(kSandboxCameraPosition);
  camera->transform()->LookAt({0, 0.5f, 3});
  camera->AddComponent<eng::Camera>();

  auto* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  auto* light = sun->AddComponent<eng::Light>();
  light->shadows = true;

  auto* ground = world.CreateObject("Ground");
  AddMesh(ground, eng::MeshFactory::Plane({20, 20}), Lit({0.55f, 0.55f, 0.5f}));

  auto* cube = world.CreateObject("Cube");
  cube->transform()->SetPosition(kSandboxCubePosition);
  AddMesh(cube, eng::MeshFactory::Box(), Lit(kSandboxCubeColor));

  auto* line = world.CreateObject("Line")->AddComponent<eng::LineRenderer>();
  line->positions = {{-3, 0.05f, 1}, {-1, 0.05f, 2}, {1, 0.05f, 1}, {3, 0.05f, 2}};
  line->startWidth = line->endWidth = 0.1f;
  line->startColor = {1, 0.9f, 0.1f};
  line->endColor = {1, 0.4f, 0.1f};

  auto* sprite = world.CreateObject("Sprite");
  sprite->transform()->SetPosition({-2, 1.5f, 3});
  sprite->AddComponent<eng::SpriteRenderer>()->sprite = CheckerSprite();
}

}  // namespace scenes
