/*
 * Builds the player's body, its cameras and what it holds, and returns pointers to the parts that
 * other scene code needs. BuildPlayerRig is the entry point: it makes the body first, hangs an
 * eye-level target on it, sets up a following virtual camera and the real camera, then wires the
 * manager and movement to them. The tools and the clipper hang from the camera object, so they
 * move with the view. Their meshes are assembled from simple shapes in two sub-meshes, whose
 * indices must keep the same order as the shared material list.
 */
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
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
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
#include "scenes/art/MeshBuilder.h"
#include "scenes/art/Outline.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Shapes.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes::gameplay {

namespace {

// Measured from the body's origin, which is at the feet: the controller is 1.8 high and centred at
// 0.9, so it spans 0 to 1.8 and the eyes sit 0.2 below its top.
constexpr float kEyeHeight = 1.6f;
constexpr float kFarClip = 150;

/// "UseTool" plays a short stroke of the tool's "Model" child: a quick dip forward and back.
eng::AnimatorControllerPtr ToolStroke() {
  // The keys find their target by the child name "Model", so Tools must keep that name on the
  // object that carries the mesh. The dip to 40 degrees takes 0.12 and the return 0.18, which
  // makes the blow quicker than the recovery.
  auto stroke = std::make_shared<eng::AnimationClip>("ToolStroke", 0.3f, false);
  stroke->AddRotationKey("Model", 0, eng::IdentityQuat());
  stroke->AddRotationKey("Model", 0.12f, eng::Euler(40, 0, -10));
  stroke->AddRotationKey("Model", 0.3f, eng::IdentityQuat());
  auto controller = std::make_shared<eng::AnimatorController>("Tool");
  controller->AddParameter(Vesk::Data::Anim_UseTool, eng::AnimatorParameterType::Trigger);
  const int idle = controller->AddState("Idle");
  const int use = controller->AddState("Stroke", stroke);
  // The trigger starts the stroke from idle, and the way back has no condition but the exit time:
  // 1 stands for the clip's full length, so the tool is back at its rest rotation before idle,
  // which has no clip, takes over.
  controller->AddTransition(idle, use).When(Vesk::Data::Anim_UseTool, eng::AnimatorConditionMode::If);
  controller->AddTransition(use, idle).ExitTime(1);
  return controller;
}

using art::Place;
namespace palette = art::palette;

/// The two materials every tool is made of: sub-mesh 0 satin (plastic, wood, rubber, painted in
/// vertex colours), sub-mesh 1 chrome (steel parts).
constexpr int kSatin = 0, kSteel = 1;

std::vector<eng::MaterialPtr> ToolMaterials() {
  // Made on the first call only. Later calls return a new list that points to the same two
  // materials, so a change to one of them shows on all the tools and on the clipper. The order
  // must match kSatin and kSteel.
  static const std::vector<eng::MaterialPtr> shared = [] {
    auto satin = Lit(eng::Colors::White);
    satin->smoothness = 0.45f;
    auto steel = Lit(palette::kChrome);
    steel->smoothness = 0.9f;
    steel->metallic = 1;
    return std::vector<eng::MaterialPtr>{satin, steel};
  }();
  return shared;
}

/// A blade of the scissors, lying in the XZ plane from its pivot (the origin) to its tip along +z,
/// its finger ring behind the pivot.
void ScissorBlade(art::MeshBuilder& b, float side, eng::Color handle) {
  const std::vector<eng::Vec2> outline = {{0, -0.008f}, {0.006f, -0.004f}, {0.0075f, 0.03f},
                                          {0.004f, 0.075f}, {0, 0.1f},     {-0.0025f, 0.06f}, {-0.003f, 0}};
  std::vector<eng::Vec2> mirrored;
  // A side of -1 flips x and leaves y alone, so one outline serves both blades and the two cutting
  // edges mirror each other.
  for (auto p : outline) mirrored.push_back({p.x * side, p.y});
  // Extruded along z, then laid flat: the outline's y becomes the blade's length along +z.
  b.Add(art::Extrude(mirrored, 0.003f), Place({0, side * 0.0016f, 0}, {90, 0, 0}), eng::Colors::White, kSteel);
  // The shank meets the finger ring without a gap: it ends at z -0.03, while the ring, centred at
  // -0.046 and stretched by 1.2, has its centre line reach -0.046 + 0.014 * 1.2 = -0.0292.
  b.Add(art::Tube({{0, 0, -0.004f}, {side * 0.008f, 0, -0.02f}, {side * 0.016f, 0, -0.03f}}, {0.0035f, 0.003f}, 6),
        eng::Mat4(1), handle, kSatin);
  b.Add(eng::MeshFactory::Torus(0.014f, 0.0042f, 6, 14), Place({side * 0.024f, 0, -0.046f}, {0, 0, 0}, {1, 1, 1.2f}),
        handle, kSatin);
}

/// The tools' shapes, pointing away from the player.
eng::MeshPtr ToolMesh(Vesk::ToolsType type) {
  using eng::MeshFactory;
  art::MeshBuilder b;
  switch (type) {
    case Vesk::ToolsType::Comb: {
      const eng::Color comb = art::Shade(palette::kWalnut, 0.7f);
      b.Add(art::RoundedBox({0.008f, 0.018f, 0.2f}, 0.003f, 1), Place({0, 0.02f, 0}), comb);
      // The 22 teeth run from z -0.092 to -0.092 + 21 * 0.0088 = 0.0928, inside the spine's half
      // length of 0.1. Subtracting half the length keeps each tooth's top at y 0.012, just inside
      // the spine whose underside is at 0.011, so the shorter first nine differ only at their
      // tips.
      for (int i = 0; i < 22; ++i) {
        const float z = -0.092f + 0.0088f * float(i), length = i < 9 ? 0.026f : 0.03f;
        b.Add(art::RoundedBox({0.006f, length, 0.0035f}, 0.0012f, 1), Place({0, 0.012f - length / 2, z}), comb);
      }
      break;
    }
    case Vesk::ToolsType::Scissors:
      b.Add(MeshFactory::Cylinder(0.0045f, 0.009f, 10), eng::Mat4(1), eng::Colors::White, kSteel);
      ScissorBlade(b, 1, palette::kBarberRed);
      ScissorBlade(b, -1, palette::kBarberRed);
      break;
    case Vesk::ToolsType::Hammer:
      // Lathe profiles are pairs of radius and height, turned 90 degrees about x so that the
      // height runs along z. The handle ends at z 0.13, inside the steel head centred at 0.135,
      // and the red sleeve's radius of 0.018 to 0.019 stays outside the handle's, which is at most
      // 0.017.
      b.Add(art::Lathe({{0, -0.16f}, {0.016f, -0.155f}, {0.017f, -0.05f}, {0.013f, 0.08f}, {0.012f, 0.13f}, {0, 0.13f}}, 10),
            Place({0, 0, 0}, {90, 0, 0}), palette::kOak, kSatin);
      b.Add(art::Lathe({{0.018f, -0.165f}, {0.018f, -0.165f}, {0.019f, -0.1f}, {0.019f, -0.1f}}, 10), Place({0, 0, 0}, {90, 0, 0}),
            palette::kBarberRed, kSatin);
      b.Add(art::RoundedBox({0.03f, 0.032f, 0.075f}, 0.006f, 2), Place({0, 0.01f, 0.135f}, {90, 0, 0}), eng::Colors::White, kSteel);
      b.Add(MeshFactory::Cylinder(0.018f, 0.035f, 12), Place({0, 0.055f, 0.135f}), eng::Colors::White, kSteel);
      b.Add(art::Tube({{0, -0.02f, 0.135f}, {0, -0.055f, 0.13f}, {0, -0.075f, 0.115f}}, {0.011f, 0.008f, 0.004f}, 6),
            eng::Mat4(1), eng::Colors::White, kSteel);
      break;
    case Vesk::ToolsType::Wrench:
      b.Add(art::RoundedBox({0.03f, 0.01f, 0.2f}, 0.004f, 1), eng::Mat4(1), eng::Colors::White, kSteel);
      b.Add(art::Extrude(art::RoundedRect({0.062f, 0.05f}, 0.012f), 0.012f), Place({0, 0, 0.115f}, {90, 0, 0}),
            eng::Colors::White, kSteel);
      // No notch is cut in the head: this dark block, 0.014 thick against the head's 0.012, shows
      // as the opening of the jaw and sticks out past its front edge.
      b.Add(art::RoundedBox({0.024f, 0.014f, 0.032f}, 0.003f, 1), Place({0, 0, 0.135f}), art::Shade(palette::kTileCharcoal, 0.8f),
            kSatin);
      b.Add(art::Extrude(art::Circle(0.02f, 16), 0.011f), Place({0, 0, -0.105f}, {90, 0, 0}), eng::Colors::White, kSteel);
      b.Add(art::RoundedBox({0.034f, 0.014f, 0.1f}, 0.006f, 2), Place({0, 0, -0.02f}), palette::kBarberBlue, kSatin);
      break;
    case Vesk::ToolsType::None:
      // The empty hand has no mesh, and Tools relies on this null to leave out the filter and
      // renderer.
      return nullptr;
  }
  // Two sub-meshes to go with the two entries of ToolMaterials, also for the comb, which has no
  // steel part.
  return b.Build("Tool", 2);
}

/// The clipper pointing along +z, its blade at the origin's side: a rounded body with rubber
/// grips, a switch and a taper lever, the chrome blade set with its teeth, and the cord behind.
eng::MeshPtr ClipperMesh() {
  art::MeshBuilder b;
  const eng::Color body = palette::kLeatherBlack, grip = art::Shade(palette::kLeatherBlack, 1.9f);
  // Centred at -0.065 with a length of 0.13, the body's front face lands on z 0; the blade parts
  // go forward from there and the cord starts at -0.145, the rear face of the end cap.
  b.Add(art::RoundedBox({0.05f, 0.036f, 0.13f}, 0.016f, 3), Place({0, 0, -0.065f}), body);
  b.Add(art::RoundedBox({0.044f, 0.03f, 0.02f}, 0.01f, 2), Place({0, 0, -0.135f}), art::Shade(body, 1.4f));
  for (float side : {-1.0f, 1.0f}) {
    b.Add(art::RoundedBox({0.006f, 0.024f, 0.07f}, 0.003f, 1), Place({side * 0.025f, 0, -0.075f}), grip);
  }
  b.Add(art::RoundedBox({0.014f, 0.006f, 0.022f}, 0.003f, 1), Place({0, 0.019f, -0.09f}), palette::kBarberRed);
  b.Add(art::RoundedBox({0.006f, 0.01f, 0.03f}, 0.002f, 1), Place({0.027f, 0.008f, -0.02f}), eng::Colors::White, kSteel);
  b.Add(art::RoundedBox({0.058f, 0.03f, 0.012f}, 0.004f, 1), Place({0, 0, 0.002f}), eng::Colors::White, kSteel);
  b.Add(art::RoundedBox({0.056f, 0.006f, 0.018f}, 0.002f, 1), Place({0, 0.008f, 0.014f}), eng::Colors::White, kSteel);
  // Fourteen teeth from x -0.026 to 0.026 stay within the blade's half width of 0.028. Each is
  // 0.0022 wide on a pitch of 0.004, which leaves gaps of 0.0018.
  for (int i = 0; i < 14; ++i) {
    const float x = -0.026f + 0.004f * float(i);
    b.Add(art::RoundedBox({0.0022f, 0.004f, 0.012f}, 0.0008f, 1), Place({x, -0.002f, 0.022f}), eng::Colors::White, kSteel);
  }
  b.Add(art::Tube({{0, -0.004f, -0.145f}, {0, -0.012f, -0.19f}, {0.01f, -0.06f, -0.23f}, {0.03f, -0.16f, -0.24f}}, {0.005f}, 6),
        eng::Mat4(1), art::Shade(body, 1.2f));
  return b.Build("Clipper", 2);
}

/// The held tools, empty hand first; only the selected one is shown (the HUD selects the hand at start).
/// Where a held tool shows, in the camera's space.
constexpr eng::Vec3 kToolHold{0.3f, -0.28f, 0.55f};

std::vector<Vesk::Tools> Tools(eng::World& world, eng::SceneObject* inventrySet) {
  const auto controller = ToolStroke();
  // This order becomes the order of the returned list. ToolBarMark pairs the game's tools with the
  // HUD buttons by index, so a kind added or moved here needs its button moved likewise.
  const struct {
    Vesk::ToolsType type;
    const char* name;
  } kinds[] = {{Vesk::ToolsType::None, "EmptyHand"},
               {Vesk::ToolsType::Comb, "Comb"},
               {Vesk::ToolsType::Scissors, "Scissors"},
               {Vesk::ToolsType::Hammer, "Hammer"},
               {Vesk::ToolsType::Wrench, "Wrench"}};
  std::vector<Vesk::Tools> tools;
  for (const auto& kind : kinds) {
    auto* tool = Child(world, kind.name, inventrySet);
    // The hold offset lives in the model: barber mode returns the whole set to the camera's origin.
    auto* model = Child(world, "Model", tool, kToolHold);
    // For the empty hand the mesh is null, yet it still gets its "Model" child, an Animator and a
    // record, so code that goes through the list needs no special case for it.
    if (auto mesh = ToolMesh(kind.type)) {
      model->AddComponent<eng::MeshFilter>(mesh);
      model->AddComponent<eng::MeshRenderer>()->materials = ToolMaterials();
    }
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
  // Unlike the tools, the clipper has no hold offset: it sits at the set's own origin, moved
  // forward by just 0.005.
  auto* model = Child(world, "Body", shaver, {0, 0, 0.005f});
  model->AddComponent<eng::MeshFilter>(ClipperMesh());
  model->AddComponent<eng::MeshRenderer>()->materials = ToolMaterials();
  // The sphere is larger than the blade on purpose of reach: centred at z 0.02 with radius 0.05 it
  // covers -0.03 to 0.07, while the teeth end at 0.005 + 0.022 + 0.006 = 0.033. As a trigger it
  // reports overlaps without pushing what it touches.
  auto* blade = shaver->AddComponent<eng::SphereCollider>();
  blade->SetCenter({0, 0, 0.02f});
  blade->SetRadius(0.05f);
  blade->SetTrigger(true);
  auto* body = shaver->AddComponent<eng::Rigidbody>();
  // Kinematic, so the clipper goes where the camera carries it and neither forces nor gravity pull
  // it out of the hand.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  auto* buzz = shaver->AddComponent<eng::AudioSource>();
  buzz->SetClip(sounds::ShaverBuzz());
  auto* hair = Child(world, "HairParticle", shaver, {0, 0, 0.02f})->AddComponent<eng::ParticleSystem>();
  // Nothing is emitted just because the clipper appears; the cutter holds the sound and the
  // particles through the pointers set below.
  hair->playOnAwake = false;
  hair->startSpeed = 0.4f;
  hair->startLifetime = 0.8f;
  hair->gravityModifier = 0.5f;
  hair->emissionRate = 40;
  hair->startColor = art::palette::kHairDarkBrown;
  hair->startSize = 0.008f;
  auto* cutter = shaver->AddComponent<HairCutter>();
  cutter->audioSource = buzz;
  cutter->hairParticle = hair;
  shaver->SetActive(false);
  return shaver;
}

}  // namespace

// The steps follow their dependencies: the target must exist before the cameras that use its pose,
// the camera before the manager that stores it, the manager before the movement that copies its
// layer mask, and the camera object before the tools hung on it.
PlayerParts BuildPlayerRig(eng::World& world, const eng::SceneObject& spawnPoint,
                           std::vector<eng::AudioClipPtr> footsteps) {
  PlayerParts parts;
  auto* body = world.CreateObject("Player");
  parts.body = body;
  body->tag = "Player";
  body->layer = layers::kPlayer;
  // The body is placed before the children are made, so the world pose read from the camera target
  // further down already includes the spawn position and rotation.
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
  // Near 0.1 and the far distance repeat the real camera's values below; keep the pairs equal, so
  // that the virtual camera and the real one agree on what is clipped.
  parts.virtualCamera->lens = {60, 0.1f, kFarClip};
  parts.virtualCamera->Follow();

  auto* cameraObject = world.CreateObject("MainCamera");
  cameraObject->tag = "MainCamera";
  // Starting at the target's pose puts the first view at the player's eyes, even before the brain
  // has moved the camera.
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
  // Each layer number becomes one bit. The player's and the clipper's layers are left out, so a
  // ray cast with this mask does not stop at the player's own body. The movement below takes the
  // same mask for its ground, which makes interactable things count as floor too.
  manager->layerMask = (1u << eng::Layers::kDefault) | (1u << layers::kInteractable);
  manager->usingRaycast = true;
  // This point hangs from the camera and follows the view up and down; the furniture and bin
  // points below hang from the body, so they turn with the player but do not rise or sink when the
  // player looks up or down.
  manager->pickedPoint = Child(world, "PickedPoint", cameraObject, {0.25f, -0.3f, 0.8f})->transform();
  // Low on the right, so that the carried piece keeps clear of the crosshair and the slot under it.
  manager->furniturePickedPoint = Child(world, "FurniturePickedPoint", body, {0.95f, 0.55f, 1.1f})->transform();
  manager->binPlace = Child(world, "BinPlace", body, {0.45f, 0.75f, 0.65f})->transform();

  auto* movement = body->AddComponent<FirstPersonController>();
  movement->GroundLayers = manager->layerMask;
  movement->cameraTarget = cameraTarget;
  movement->PM = manager;

  // Created without an offset, since each tool's model carries its own; moving this object would
  // shift the tools and the clipper together.
  parts.inventrySet = Child(world, "InventrySet", cameraObject);
  parts.tools = Tools(world, parts.inventrySet);
  parts.shaverSet = Shaver(world, parts.inventrySet);
  return parts;
}

}  // namespace scenes::gameplay
