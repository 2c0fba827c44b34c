#include "scenes/meshcutter/MeshCutterScenes.h"

#include <functional>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/meshcutter/BackgroundColorChange.h"
#include "game/meshcutter/CustomCutting.h"
#include "game/meshcutter/DrawCut.h"
#include "game/meshcutter/MouseClickCut.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

/// The shapes on show, left to right along z = 0, where a camera at z = -10 looking
/// along +z puts the drag line of DrawCut. Each stands on the ground (the box hangs), held by a
/// kinematic body until a cut lets its pieces fall.
struct Shape {
  const char* name;
  eng::MeshPtr mesh;
  eng::Vec3 position, euler;
  eng::Color color;
  bool hangs;  ///< hangs from its top, which a cut of the kit leaves hanging
};

std::vector<Shape> Shapes() {
  return {
      {"Crate", eng::MeshFactory::Box({1.4f, 1.4f, 1.4f}), {-4.5f, 0.7f, 0}, {0, 25, 0}, {0.85f, 0.3f, 0.2f}, false},
      {"Ball", eng::MeshFactory::Sphere(0.8f, 16, 24), {-2.2f, 0.8f, 0}, {}, {0.2f, 0.55f, 0.9f}, false},
      {"Pillar", eng::MeshFactory::Cylinder(0.6f, 2, 24), {0, 1.0f, 0}, {}, {0.3f, 0.75f, 0.35f}, false},
      // A ring stood on its edge: a slice across it leaves two caps with holes, or two loops.
      {"Ring", eng::MeshFactory::Torus(0.7f, 0.25f, 16, 32), {2.3f, 0.95f, 0}, {90, 0, 0}, {0.9f, 0.75f, 0.2f}, false},
      {"HangingBox", eng::MeshFactory::Box({1, 1, 1}), {4.5f, 2.2f, 0}, {0, 0, 20}, {0.6f, 0.3f, 0.8f}, true},
  };
}

eng::Camera* Stage(eng::World& world, eng::Vec3 cameraPosition, bool cycler) {
  eng::RenderSettings::environment = {.ambient = eng::SkyLight::Flat({0.62f, 0.62f, 0.68f, 1})};
  auto* eye = world.CreateObject("Main Camera");
  eye->tag = "MainCamera";
  eye->transform()->SetPosition(cameraPosition);
  auto* camera = eye->AddComponent<eng::Camera>();
  camera->clearFlags = eng::CameraClearFlags::SolidColor;
  if (cycler) {
    auto* colours = world.CreateObject("BackgroundColor")->AddComponent<BackgroundColorChange>();
    colours->camera = camera;
    colours->timeUntilChange = 0.1f;
    colours->gradient.SetKeys({{{0.15f, 0.2f, 0.35f}, 0}, {{0.35f, 0.15f, 0.3f}, 0.5f}, {{0.15f, 0.3f, 0.25f}, 1}},
                              {{1, 0}, {1, 1}});
  }
  auto* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({40, -30, 0});
  sun->AddComponent<eng::Light>()->shadows = true;

  // Tagged "Safe" and on a layer of its own: neither input ever cuts it.
  auto* ground = world.CreateObject("Ground");
  ground->tag = "Safe";
  ground->layer = eng::Layers::kIgnoreRaycast;
  AddMesh(ground, eng::MeshFactory::Box({16, 0.2f, 8}), Lit({0.45f, 0.45f, 0.42f}));
  ground->transform()->SetPosition({0, -0.1f, 2});
  ground->AddComponent<eng::BoxCollider>()->SetSize({16, 0.2f, 8});
  return camera;
}

void Hint(eng::World& world, const std::string& text) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  AddText(UiObject(world, "Hint", canvas, {20, 660}, {900, 40}), text, 24, eng::Colors::White,
          eng::TextAlignment::MiddleLeft);
}

/// Places a shape; dress adds what the scene's cutter needs on it.
void PlaceShapes(eng::World& world, const std::function<void(eng::SceneObject&, const Shape&)>& dress) {
  for (const Shape& s : Shapes()) {
    auto* o = world.CreateObject(s.name);
    o->transform()->SetPosition(s.position);
    o->transform()->SetEulerAngles(s.euler);
    dress(*o, s);
    o->AddComponent<eng::MeshCollider>(s.mesh, true);
    o->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  }
}

/// What the plane slicer needs: the mesh on a filter and a skinned renderer with one material.
void Sliceable(eng::SceneObject& o, const Shape& s) {
  o.AddComponent<eng::MeshFilter>(s.mesh);
  auto* renderer = o.AddComponent<eng::SkinnedMeshRenderer>();
  renderer->sharedMesh = s.mesh;
  renderer->SetMaterial(Lit(s.color));
}

void BuildMeshSlicer(eng::World& world, eng::Scene&) {
  eng::Camera* camera = Stage(world, {0, 1.2f, -10}, true);
  Hint(world, "Drag a line across the shapes to slice them");
  PlaceShapes(world, Sliceable);
  auto* slicer = world.CreateObject("DrawCut")->AddComponent<DrawCut>();
  slicer->cam = camera;
  // The lower parts go to "Water": slicing them again is part of the fun.
  slicer->layerMask = eng::Layers::GetMask({"Default", "Water"});
}

void BuildClickCut(eng::World& world, eng::Scene&) {
  Stage(world, {0, 3, -9}, false)->transform()->LookAt({0, 1, 0});
  Hint(world, "Click a shape to slice it across");
  PlaceShapes(world, Sliceable);
  world.CreateObject("MouseClickCut")->AddComponent<MouseClickCut>();
}

void BuildKitCut(eng::World& world, eng::Scene&) {
  Stage(world, {0, 1.2f, -10}, false);
  Hint(world, "Drag a line across the shapes to cut them on the cutting kit");
  PlaceShapes(world, [](eng::SceneObject& o, const Shape& s) {
    AddMesh(&o, s.mesh, Lit(s.color));
    auto* target = o.AddComponent<kit::CutTarget>();
    target->anchored = s.hangs;
    target->anchor = {0, 0.5f, 0};
  });
  auto* cutter = world.CreateObject("CustomCutting")->AddComponent<CustomCutting>();
  cutter->separationDistance = 0.15f;
  cutter->dropPieces = true;
  cutter->dropSpeed = 0.8f;
  cutter->useWorkers = true;
  cutter->workerCount = 2;
  cutter->capMaterial = Lit({0.95f, 0.9f, 0.8f});
}

}  // namespace

void RegisterMeshCutterScenes(eng::World& world) {
  world.RegisterScene(kMeshSlicerScene, BuildMeshSlicer);
  world.RegisterScene(kClickCutScene, BuildClickCut);
  world.RegisterScene(kKitCutScene, BuildKitCut);
}

}  // namespace scenes
