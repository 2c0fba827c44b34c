#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/barbershop/HairCutter.h"
#include "game/player/FirstPersonController.h"
#include "game/player/FootstepHandle.h"
#include "kits/fpsinput/FirstPersonInputState.h"
#include "kits/vcam/CameraBrain.h"
#include "kits/vcam/VirtualCamera.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes::gameplay {

namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kFarClip = 150;

/// "UseTool" plays a short stroke of the tool's "Model" child: a quick dip forward and back.
eng::AnimatorControllerPtr ToolStroke() {
  auto stroke = std::make_shared<eng::AnimationClip>("ToolStroke", 0.3f, false);
  stroke->AddRotationKey("Model", 0, eng::IdentityQuat());
  stroke->AddRotationKey("Model", 0.12f, eng::Euler(40, 0, -10));
  stroke->AddRotationKey("Model", 0.3f, eng::IdentityQuat());
  auto controller = std::make_shared<eng::AnimatorController>("Tool");
  controller->AddParameter(Vesk::Data::Anim_UseTool, eng::AnimatorParameterType::Trigger);
  const int idle = controller->AddState("Idle");
  const int use = controller->AddState("Stroke", stroke);
  controller->AddTransition(idle, use).When(Vesk::Data::Anim_UseTool, eng::AnimatorConditionMode::If);
  controller->AddTransition(use, idle).ExitTime(1);
  return controller;
}

eng::Mat4 At(eng::Vec3 position, eng::Vec3 euler = {0, 0, 0}) {
  return glm::translate(eng::Mat4(1), position) * glm::mat4_cast(eng::Euler(euler));
}

/// The tools' shapes, pointing away from the player.
eng::MeshPtr ToolMesh(Vesk::ToolsType type) {
  using eng::MeshFactory;
  switch (type) {
    case Vesk::ToolsType::Comb: {
      std::vector<eng::CombinePart> parts{{MeshFactory::Box({0.03f, 0.025f, 0.2f}), At({0, 0.02f, 0})}};
      for (int i = 0; i < 8; ++i) {
        parts.push_back({MeshFactory::Box({0.008f, 0.04f, 0.008f}), At({0, -0.005f, -0.085f + 0.024f * float(i)})});
      }
      return MeshFactory::Combine(parts, true);
    }
    case Vesk::ToolsType::Scissors:
      return MeshFactory::Combine({{MeshFactory::Box({0.012f, 0.006f, 0.16f}), At({0, 0, 0.05f}, {0, 10, 0})},
                                   {MeshFactory::Box({0.012f, 0.006f, 0.16f}), At({0, 0.006f, 0.05f}, {0, -10, 0})},
                                   {MeshFactory::Cylinder(0.025f, 0.008f, 10), At({-0.025f, 0, -0.05f})},
                                   {MeshFactory::Cylinder(0.025f, 0.008f, 10), At({0.025f, 0, -0.05f})}},
                                  true);
    case Vesk::ToolsType::Hammer:
      return MeshFactory::Combine({{MeshFactory::Cylinder(0.015f, 0.3f, 8), At({0, 0, 0}, {90, 0, 0})},
                                   {MeshFactory::Box({0.05f, 0.05f, 0.14f}), At({0, 0.03f, 0.15f}, {90, 0, 0})}},
                                  true);
    case Vesk::ToolsType::Wrench:
      return MeshFactory::Combine({{MeshFactory::Box({0.025f, 0.012f, 0.24f}), At({0, 0, 0})},
                                   {MeshFactory::Box({0.07f, 0.014f, 0.04f}), At({0, 0, 0.13f})},
                                   {MeshFactory::Box({0.014f, 0.014f, 0.05f}), At({0.028f, 0, 0.16f})}},
                                  true);
    case Vesk::ToolsType::None:
      break;
  }
  return nullptr;
}

/// The held tools, empty hand first; only the selected one is shown (the HUD selects the hand at start).
/// Where a held tool shows, in the camera's space.
constexpr eng::Vec3 kToolHold{0.3f, -0.28f, 0.55f};

std::vector<Vesk::Tools> Tools(eng::World& world, eng::SceneObject* inventrySet) {
  const auto controller = ToolStroke();
  const struct {
    Vesk::ToolsType type;
    const char* name;
    eng::Color color;
  } kinds[] = {{Vesk::ToolsType::None, "EmptyHand", {}},
               {Vesk::ToolsType::Comb, "Comb", {0.1f, 0.1f, 0.12f}},
               {Vesk::ToolsType::Scissors, "Scissors", {0.75f, 0.78f, 0.82f}},
               {Vesk::ToolsType::Hammer, "Hammer", {0.55f, 0.35f, 0.2f}},
               {Vesk::ToolsType::Wrench, "Wrench", {0.5f, 0.52f, 0.55f}}};
  std::vector<Vesk::Tools> tools;
  for (const auto& kind : kinds) {
    auto* tool = Child(world, kind.name, inventrySet);
    // The hold offset lives in the model: barber mode returns the whole set to the camera's origin.
    auto* model = Child(world, "Model", tool, kToolHold);
    if (auto mesh = ToolMesh(kind.type)) AddMesh(model, mesh, Lit(kind.color));
    auto* animator = tool->AddComponent<eng::Animator>();
    animator->SetController(controller);
    tool->SetActive(kind.type == Vesk::ToolsType::None);
    Vesk::Tools record;
    record.toolsType = kind.type;
    record.toolObject = tool;
    record.toolAnim = animator;
    tools.push_back(record);
  }
  return tools;
}

/// The clipper: hidden until the tool key is held, its trigger touches the hair pieces.
eng::SceneObject* Shaver(eng::World& world, eng::SceneObject* inventrySet) {
  auto* shaver = Child(world, "ShaverSet", inventrySet);
  shaver->layer = layers::kClipper;
  AddMesh(Child(world, "Body", shaver, {0, 0, -0.06f}), eng::MeshFactory::Box({0.05f, 0.04f, 0.14f}),
          Lit({0.15f, 0.15f, 0.18f}));
  AddMesh(Child(world, "Head", shaver, {0, 0, 0.02f}), eng::MeshFactory::Box({0.06f, 0.02f, 0.03f}),
          Lit({0.8f, 0.8f, 0.82f}));
  auto* blade = shaver->AddComponent<eng::SphereCollider>();
  blade->SetCenter({0, 0, 0.02f});
  blade->SetRadius(0.05f);
  blade->SetTrigger(true);
  auto* body = shaver->AddComponent<eng::Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  auto* buzz = shaver->AddComponent<eng::AudioSource>();
  buzz->SetClip(sounds::ShaverBuzz());
  auto* hair = Child(world, "HairParticle", shaver, {0, 0, 0.02f})->AddComponent<eng::ParticleSystem>();
  hair->playOnAwake = false;
  hair->startSpeed = 0.4f;
  hair->startSize = 0.015f;
  hair->startLifetime = 0.8f;
  hair->gravityModifier = 0.5f;
  hair->emissionRate = 40;
  hair->startColor = {0.25f, 0.18f, 0.12f};
  auto* cutter = shaver->AddComponent<HairCutter>();
  cutter->audioSource = buzz;
  cutter->hairParticle = hair;
  shaver->SetActive(false);
  return shaver;
}

}  // namespace

PlayerParts BuildPlayerRig(eng::World& world, const eng::SceneObject& spawnPoint,
                           std::vector<eng::AudioClipPtr> footsteps) {
  PlayerParts parts;
  auto* body = world.CreateObject("Player");
  parts.body = body;
  body->tag = "Player";
  body->layer = layers::kPlayer;
  body->transform()->SetPositionAndRotation(spawnPoint.transform()->position(), spawnPoint.transform()->rotation());
  auto* controller = body->AddComponent<eng::CharacterController>();
  controller->SetRadius(0.35f);
  controller->SetHeight(1.8f);
  controller->SetCenter({0, 0.9f, 0});
  body->AddComponent<kit::FirstPersonInputState>();
  auto* steps = body->AddComponent<eng::AudioSource>();
  auto* footstep = body->AddComponent<FootstepHandle>();
  footstep->characterController = controller;
  footstep->audioSource = steps;
  footstep->footstepClips = std::move(footsteps);
  footstep->useFootsteps = true;

  auto* cameraTarget = Child(world, "CameraTarget", body, {0, kEyeHeight, 0});
  auto* follow = world.CreateObject("PlayerFollowCamera");
  parts.virtualCamera = follow->AddComponent<kit::VirtualCamera>();
  parts.virtualCamera->follow = cameraTarget->transform();
  parts.virtualCamera->lens = {60, 0.1f, kFarClip};
  parts.virtualCamera->Follow();

  auto* cameraObject = world.CreateObject("MainCamera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPositionAndRotation(cameraTarget->transform()->position(),
                                                    cameraTarget->transform()->rotation());
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = kFarClip;
  cameraObject->AddComponent<kit::CameraBrain>();

  auto* manager = body->AddComponent<Vesk::PlayerManager>();
  parts.manager = manager;
  manager->playerCamera = camera;
  manager->camRoot = cameraTarget->transform();
  manager->layerMask = (1u << eng::Layers::kDefault) | (1u << layers::kInteractable);
  manager->usingRaycast = true;
  manager->pickedPoint = Child(world, "PickedPoint", cameraObject, {0.25f, -0.3f, 0.8f})->transform();
  // Low on the right, so that the carried piece keeps clear of the crosshair and the slot under it.
  manager->furniturePickedPoint = Child(world, "FurniturePickedPoint", body, {0.95f, 0.55f, 1.1f})->transform();
  manager->binPlace = Child(world, "BinPlace", body, {0.45f, 0.75f, 0.65f})->transform();

  auto* movement = body->AddComponent<FirstPersonController>();
  movement->GroundLayers = manager->layerMask;
  movement->cameraTarget = cameraTarget;
  movement->PM = manager;

  parts.inventrySet = Child(world, "InventrySet", cameraObject);
  parts.tools = Tools(world, parts.inventrySet);
  parts.shaverSet = Shaver(world, parts.inventrySet);
  return parts;
}

}  // namespace scenes::gameplay
