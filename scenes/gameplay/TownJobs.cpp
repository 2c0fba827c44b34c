/*
 * Builds the town's three repair jobs (hydrant, electricity box, gas pipeline) and the garbage
 * game from code, placing scene objects under one root and wiring their pointers into the job
 * components. Small helpers make the recurring pieces, namely colliders, looping sounds, particle
 * effects, close-up cameras and markers, and each builder then fills the fields of its own
 * component. Sites sit at curb height, so the heights of their children are measured from the
 * sidewalk. The jobs are linked last through their completion events, because that step needs the
 * finished hydrant, box and pipes.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/townjobs/Bin.h"
#include "game/townjobs/Box.h"
#include "game/townjobs/ElectricPlugs.h"
#include "game/townjobs/ElectricityBox.h"
#include "game/townjobs/FireHydrant.h"
#include "game/townjobs/Garbage.h"
#include "game/townjobs/GarbagesSpawn.h"
#include "game/townjobs/IndicatorCamera.h"
#include "game/townjobs/Pipe.h"
#include "game/townjobs/PipeSystem.h"
#include "kits/indicator/OffscreenIndicator.h"
#include "kits/indicator/OffscreenMarker.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Sprites.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/InterfaceArt.h"
#include "scenes/art/Sprites.h"

namespace scenes::gameplay {

namespace {

constexpr float kCurb = 0.15f;  // the sidewalks' top
/// Seconds between one job's end and the next job's call.
constexpr int kNextCall = 20;

// Turns a part about its own origin first and then moves it, so the position is not affected by
// the rotation. Angles are in degrees.
eng::Mat4 At(eng::Vec3 position, eng::Vec3 euler = {0, 0, 0}) {
  return glm::translate(eng::Mat4(1), position) * glm::mat4_cast(eng::Euler(euler));
}

// Centre and size are in the object's own space. The trigger flag decides whether the box blocks
// the player (false) or can be walked through (true). The collider is returned because some
// components keep a pointer to it.
eng::BoxCollider* AddBox(eng::SceneObject* o, eng::Vec3 centre, eng::Vec3 size, bool trigger) {
  auto* box = o->AddComponent<eng::BoxCollider>();
  box->SetCenter(centre);
  box->SetSize(size);
  box->SetTrigger(trigger);
  return box;
}

// Only prepares the source: nothing here starts playback, so the caller keeps the returned pointer
// in the component that controls the sound.
eng::AudioSource* Loop(eng::SceneObject* o, eng::AudioClipPtr clip) {
  auto* source = o->AddComponent<eng::AudioSource>();
  source->SetClip(std::move(clip));
  source->SetLoop(true);
  return source;
}

/// A looping effect that waits to be played.
eng::ParticleSystem* Effect(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 at,
                            eng::Vec3 euler, eng::Color color, float speed, float size, float gravity) {
  auto* o = Child(world, std::move(name), parent, at);
  o->transform()->SetLocalEulerAngles(euler);
  auto* effect = o->AddComponent<eng::ParticleSystem>();
  // These are defaults that a caller may override through the returned pointer, as the box's
  // sparks and the pipe dust do. With 40 particles a second living 0.9 seconds, about 36 are in
  // the air at once.
  effect->playOnAwake = false;
  effect->startColor = color;
  effect->startSpeed = speed;
  effect->startSize = size;
  effect->startLifetime = 0.9f;
  effect->gravityModifier = gravity;
  effect->emissionRate = 40;
  effect->coneAngle = 12;
  return effect;
}

/// A camera that looks at a point of its parent; inactive until a repair switches it on.
eng::Camera* CloseUpCamera(eng::World& world, std::string name, eng::SceneObject* site, eng::Vec3 at, eng::Vec3 lookAt) {
  auto* o = Child(world, std::move(name), site, at);
  // The target is given in the site's space, like the camera's own position, and is converted to
  // world space for LookAt. The site must therefore already stand at its final place and rotation,
  // since the aim is computed once here.
  o->transform()->LookAt(site->transform()->TransformPoint(lookAt));
  auto* camera = o->AddComponent<eng::Camera>();
  camera->depth = 1;  // draws over the first-person view while it is on
  camera->nearClipPlane = 0.05f;
  camera->farClipPlane = 80;
  camera->fieldOfView = 50;
  // The whole object is switched off, not just the camera component, so switching it on means
  // activating the game object.
  o->SetActive(false);
  return camera;
}

/// The site's marker, off until the job's call has been read.
kit::OffscreenMarker* Marker(eng::SceneObject* site, eng::Color color) {
  auto* marker = site->AddComponent<kit::OffscreenMarker>();
  marker->color = color;
  marker->SetEnabled(false);
  return marker;
}

// Builds the hydrant with everything its repair uses: water jet, leak sound, close-up camera,
// wrench and marker. Positions below the site are relative to the hydrant's foot.
FireHydrant* Hydrant(eng::World& world, eng::SceneObject* town) {
  auto* site = Child(world, "FireHydrant", town, {-8.5f, kCurb, -14.3f});
  site->layer = layers::kInteractable;
  AddMesh(site,
          eng::MeshFactory::Combine({{eng::MeshFactory::Cylinder(0.18f, 0.7f, 12), At({0, 0.35f, 0})},
                                     {eng::MeshFactory::Sphere(0.19f), At({0, 0.7f, 0})},
                                     {eng::MeshFactory::Box({0.52f, 0.12f, 0.12f}), At({0, 0.48f, 0})}},
                                    true),
          Lit({0.85f, 0.12f, 0.1f}));
  // Not a trigger, so the hydrant blocks the player. The box spans heights 0 to 0.9, just over the
  // top of the cap at 0.7 + 0.19 = 0.89.
  AddBox(site, {0, 0.45f, 0}, {0.5f, 0.9f, 0.4f}, false);
  auto* hydrant = site->AddComponent<FireHydrant>();

  // The jet leaves the side nozzle sideways and a little up.
  hydrant->waterParticle =
      Effect(world, "HydrantWater", site, {0.27f, 0.48f, 0}, {-25, 90, 0}, {0.6f, 0.8f, 1, 0.9f}, 4, 0.08f, 1);
  hydrant->waterSound = Loop(Child(world, "HydrantLeak", site), sounds::WaterLeak());
  // This field takes the camera's game object, while the electricity box keeps the camera
  // component itself.
  hydrant->vCam = CloseUpCamera(world, "HydrantCamera", site, {1.1f, 1.3f, -1.5f}, {0, 0.55f, 0})->gameObject();
  // An empty pivot on the hydrant's vertical axis. The visible body is a child set off from it, so
  // turning the pivot swings the body round the hydrant, and the body can also be moved on its
  // own.
  auto* wrench = Child(world, "HydrantWrench", site, {0, 0.78f, 0});
  auto* body = Child(world, "WrenchBody", wrench, {0.4f, 0.4f, -0.3f});
  AddMesh(body,
          eng::MeshFactory::Combine({{eng::MeshFactory::Box({0.05f, 0.03f, 0.45f}), At({0, 0, -0.2f})},
                                     {eng::MeshFactory::Box({0.16f, 0.035f, 0.07f}), At({0, 0, 0.03f})}},
                                    true),
          Lit({0.5f, 0.52f, 0.55f}));
  // Hiding the pivot hides the body with it, so the body needs no switch of its own.
  wrench->SetActive(false);
  hydrant->wrench = wrench;
  hydrant->wrenchBody = body->transform();
  hydrant->indicator = Marker(site, {1, 0.3f, 0.25f});
  return hydrant;
}

/// The box's front faces +x (the street); its door hangs from the top front edge and swings up about z.
ElectricityBox* ElectricBox(eng::World& world, eng::SceneObject* town) {
  // The cabinet's front lies at x = -0.02 + 0.175 = 0.155. Sockets reach out to 0.175, the closed
  // door fills 0.18 to 0.20 and the plugs start at 0.27, so nothing intersects. Keep these depths
  // in step when resizing a part.
  auto* site = Child(world, "ElectricityBox", town, {14.2f, kCurb, -6});
  site->layer = layers::kInteractable;
  AddMesh(site,
          eng::MeshFactory::Combine({{eng::MeshFactory::Box({0.12f, 0.45f, 0.12f}), At({0, 0.22f, 0})},
                                     {eng::MeshFactory::Box({0.35f, 1.2f, 0.9f}), At({-0.02f, 1.05f, 0})}},
                                    true),
          Lit({0.45f, 0.5f, 0.45f}));
  auto* box = site->AddComponent<ElectricityBox>();
  box->m_Collider = AddBox(site, {0, 0.85f, 0}, {0.45f, 1.7f, 0.95f}, false);

  // The two arrays run in parallel: entry k of the first is the drawn colour and entry k of the
  // second is the kind used for matching. Reorder them together.
  const eng::Color colors[] = {{0.9f, 0.15f, 0.1f}, {0.15f, 0.35f, 0.95f}, {0.95f, 0.85f, 0.1f}};
  const ElectricPlugs::Color kinds[] = {ElectricPlugs::Color::Red, ElectricPlugs::Color::Blue,
                                        ElectricPlugs::Color::Yellow};
  for (int k = 0; k < 3; ++k) {
    // Gives z = -0.28, 0 and 0.28, so each plug starts straight below the socket of its colour.
    // The plugs' heights also step up, at 0.6, 0.65 and 0.7.
    const float z = -0.28f + 0.28f * float(k);
    auto* socket = Child(world, "Socket" + std::to_string(k), site, {0.16f, 1.25f, z});
    AddMesh(socket, eng::MeshFactory::Box({0.03f, 0.1f, 0.1f}), Lit({colors[k].r * 0.6f, colors[k].g * 0.6f, colors[k].b * 0.6f}));
    auto* plug = Child(world, "Plug" + std::to_string(k), site, {0.3f, 0.6f + 0.05f * float(k), z});
    AddMesh(plug, eng::MeshFactory::Box({0.06f, 0.06f, 0.06f}), Lit(colors[k]));
    for (auto [o, type] : {std::pair{socket, ElectricPlugs::SocketType::Female},
                           std::pair{plug, ElectricPlugs::SocketType::Male}}) {
      // Both halves of a pair carry the same colour and differ only in socket type.
      auto* data = o->AddComponent<ElectricPlugs>();
      data->socketType = type;
      data->color = kinds[k];
    }
    // The three lists are filled in the same pass, so index k means the same pair in each of them.
    // Adding to one list alone would shift the pairing.
    box->switchFemale.push_back(socket->transform());
    box->switchMale.push_back(plug->transform());
    box->color.push_back(colors[k]);
  }
  auto* bulb = Child(world, "BoxBulb", site, {0.12f, 1.5f, 0});
  auto bulbMaterial = Lit({0.9f, 0.9f, 0.75f});
  bulbMaterial->emissionColor = {1, 0.9f, 0.4f};
  AddMesh(bulb, eng::MeshFactory::Sphere(0.05f), bulbMaterial);
  // The box keeps the material handed to the bulb's mesh, which gives it access to the glow set
  // above.
  box->bulbMat = bulbMaterial;

  // The door object is the hinge line. Its panel is 1.2 high and hangs 0.6 below, so the panel's
  // top edge lies on the hinge and its bottom edge at 1.65 - 1.2 = 0.45, the cabinet's lower edge.
  auto* door = Child(world, "BoxDoor", site, {0.19f, 1.65f, 0});
  BoxObject(world, "DoorPanel", door, {0, -0.6f, 0}, {0.02f, 1.2f, 0.9f}, Lit({0.38f, 0.45f, 0.4f}), Body::None);
  box->door = door->transform();

  box->sparkParticle =
      Effect(world, "BoxSparks", site, {0.22f, 0.6f, 0}, {-40, 90, 0}, {1, 0.85f, 0.3f}, 1.5f, 0.03f, 0.8f);
  // Overrides the helper's default: the sparks play from the start. At 12 a second living 0.4
  // seconds, about five show at a time, which reads as sputtering rather than a stream.
  box->sparkParticle->playOnAwake = true;
  box->sparkParticle->emissionRate = 12;
  box->sparkParticle->startLifetime = 0.4f;
  box->sparkSound = Loop(Child(world, "BoxSparkSound", site), sounds::Sparks());
  box->vCam = CloseUpCamera(world, "ElectricityBoxCamera", site, {1.7f, 1.3f, 0}, {0, 0.95f, 0});
  box->indicator = Marker(site, {1, 0.85f, 0.2f});

  // The electrician's tool case beside the box: a plain interactable of the scenery.
  auto* toolCase = BoxObject(world, "ToolCase", site, {0.45f, 0.12f, -0.8f}, {0.45f, 0.24f, 0.25f},
                             Lit({0.75f, 0.2f, 0.12f}), Body::Solid);
  toolCase->layer = layers::kInteractable;
  toolCase->AddComponent<Box>();
  return box;
}

// The cylinder stands along y, so it is turned 90 degrees about z to lie along x. Its length of
// 1.3 matches the trigger box given to each pipe piece; change both together.
eng::MeshPtr PipeMesh() {
  return eng::MeshFactory::Combine({{eng::MeshFactory::Cylinder(0.08f, 1.3f, 10), At({0, 0, 0}, {0, 0, 90})}}, true);
}

/// A usable piece of the pipeline on a trigger box along x: the player walks through it, the look ray finds it.
void PipePiece(eng::SceneObject* o, Pipe::PipeType type, int number, PipeSystem& pipes, eng::SceneObject* target,
               float thickness) {
  o->layer = layers::kInteractable;
  AddBox(o, {0, 0, 0}, {1.3f, thickness, thickness}, true);
  auto* piece = o->AddComponent<Pipe>();
  piece->pipeType = type;
  piece->placeNum = number;
  piece->pipeSystem = &pipes;
  // The target depends on the type: a slot points to its own ghost, a loose pipe to the slot
  // object with the same number.
  piece->pipeTransparent = target;
  // Called for a slot and then its loose pipe, so the list alternates between them: slot 0, pipe
  // 0, slot 1, pipe 1 and so on.
  pipes.Interactive.push_back(o);
}

/// The pipeline hugs a building's wall along x; three slots with their ghosts, the finished
/// pipeline, and three loose pipes lying on sidewalks around the town.
PipeSystem* GasPipeline(eng::World& world, eng::SceneObject* town) {
  auto* site = Child(world, "GasPipeline", town, {-10, kCurb, -27.4f});
  auto* pipes = site->AddComponent<PipeSystem>();
  pipes->leakingSound = Loop(Child(world, "GasLeak", site), sounds::GasLeak());
  pipes->indicator = site->AddComponent<kit::OffscreenMarker>();
  pipes->indicator->color = {1, 0.55f, 0.15f};

  const auto mesh = PipeMesh();
  const auto metal = Lit({0.6f, 0.55f, 0.3f});
  // One ghost material serves all three slots. The alpha of 0.35 goes together with the
  // transparent flag set next.
  auto ghost = Lit({0.55f, 0.85f, 1, 0.35f});
  ghost->transparent = true;
  auto* ends = Child(world, "PipelineEnds", site);
  // The end blocks are 0.3 wide, so their inner faces lie at 2.3 - 0.15 = 2.15 on either side. The
  // finished pipeline is 4.3 long and fits exactly between them.
  for (float x : {-2.3f, 2.3f}) {
    BoxObject(world, "PipelineEnd", ends, {x, 0.4f, 0}, {0.3f, 0.8f, 0.3f}, Lit({0.4f, 0.4f, 0.42f}), Body::Solid);
  }
  auto* fixed = Child(world, "FixedPipeline", site, {0, 0.45f, 0});
  AddMesh(fixed,
          eng::MeshFactory::Combine({{eng::MeshFactory::Cylinder(0.085f, 4.3f, 10), At({0, 0, 0}, {0, 0, 90})}}, true),
          metal);
  pipes->fixPipe.push_back(fixed);

  auto* dustHolder = Child(world, "PipeDustTemplate", site);
  // The template sits under an inactive holder, so it stays out of the scene itself while its own
  // active flag is left alone.
  dustHolder->SetActive(false);
  auto* dust = Effect(world, "PipeDust", dustHolder, {0, 0, 0}, {-90, 0, 0}, {0.75f, 0.7f, 0.62f, 0.8f}, 1.2f, 0.12f,
                      -0.05f);
  // A single short burst: 0.4 seconds at 40 a second gives about 16 particles. The slightly
  // negative gravity lets them drift upwards.
  dust->loop = false;
  dust->duration = 0.4f;
  pipes->dustParticles = dust;

  // These places are in the town's space, not the pipeline's, because the loose pipes are children
  // of the town root. Adding 0.08, the pipe's radius, below rests them on the sidewalk instead of
  // sinking them into it.
  const eng::Vec3 loose[] = {{-2, kCurb, -26.3f}, {-13.4f, kCurb, -13.6f}, {12.5f, kCurb, -13.6f}};
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k);
    // Slots stand at x = -1.45, 0 and 1.45. With pipes 1.3 long this leaves gaps of 0.15 between
    // them, and the outer pipes end at 2.1, just short of the end blocks.
    auto* slot = Child(world, "PipeSlot" + n, site, {-1.45f + 1.45f * float(k), 0.45f, 0});
    auto* slotGhost = Child(world, "PipeGhost" + n, slot);
    AddMesh(slotGhost, mesh, ghost);
    PipePiece(slot, Pipe::PipeType::Transparent, k, *pipes, slotGhost, 0.3f);
    pipes->transparentPipe.push_back(slotGhost);

    auto* piece = Child(world, "LoosePipe" + n, town, loose[k] + eng::Vec3(0, 0.08f, 0));
    piece->transform()->SetEulerAngles({0, 35.0f * float(k), 0});
    AddMesh(piece, mesh, metal);
    PipePiece(piece, Pipe::PipeType::PipeObject, k, *pipes, slot, 0.25f);
  }
  return pipes;
}

/// A garbage look: a Garbage on a trigger box the look ray finds and the player walks through.
eng::SceneObject* GarbageLook(eng::World& world, eng::SceneObject* holder, std::string name, eng::MeshPtr mesh,
                              eng::Color color, eng::Vec3 size) {
  auto* o = Child(world, std::move(name), holder);
  o->layer = layers::kInteractable;
  AddMesh(o, std::move(mesh), Lit(color));
  auto* piece = o->AddComponent<Garbage>();
  // Raised by half its height so that the box stands on the object's origin, as the mesh does. A
  // piece placed at a sidewalk point then rests on the ground.
  piece->m_Collider = AddBox(o, {0, size.y / 2, 0}, size, true);
  return o;
}

void Garbages(eng::World& world, eng::SceneObject* town) {
  auto* templates = Child(world, "GarbageTemplates", town);
  // Keeps the three looks out of play: being under an inactive parent, they are neither drawn nor
  // hit as garbage themselves.
  templates->SetActive(false);
  using eng::MeshFactory;
  const std::vector<eng::SceneObject*> looks = {
      GarbageLook(world, templates, "GarbageBag", MeshFactory::Combine({{MeshFactory::Sphere(0.22f), At({0, 0.2f, 0})}}, true),
                  {0.1f, 0.1f, 0.12f}, {0.45f, 0.42f, 0.45f}),
      GarbageLook(world, templates, "GarbageCan",
                  MeshFactory::Combine({{MeshFactory::Cylinder(0.05f, 0.14f, 10), At({0, 0.05f, 0}, {90, 0, 0})}}, true),
                  {0.8f, 0.15f, 0.15f}, {0.2f, 0.14f, 0.2f}),
      GarbageLook(world, templates, "GarbageBox", MeshFactory::Combine({{MeshFactory::Box({0.35f, 0.25f, 0.3f}), At({0, 0.125f, 0})}}, true),
                  {0.62f, 0.45f, 0.28f}, {0.35f, 0.25f, 0.3f}),
  };
  auto* spawnerObject = Child(world, "GarbageSpawner", town);
  auto* holder = Child(world, "Garbages", town);
  auto* points = Child(world, "GarbagePoints", town);
  const eng::Vec3 at[] = {{-1.2f, kCurb, -13.9f}, {-7, kCurb, -26.4f}, {8, kCurb, -14},
                          {-13.8f, kCurb, 3},     {13.8f, kCurb, 6},   {3, kCurb, -26.6f}};
  auto* spawner = spawnerObject->AddComponent<GarbagesSpawn>();
  spawner->holder = holder->transform();
  for (auto* look : looks) spawner->garbagePrefebs.emplace_back(look);
  for (size_t i = 0; i < std::size(at); ++i) {
    spawner->points.push_back(Child(world, "GarbagePoint" + std::to_string(i), points, at[i])->transform());
  }
  // The limit follows the number of points, six here, so adding a place to the array raises it
  // too.
  spawner->maxGarbages = int(std::size(at));
}

void TrashBin(eng::World& world, eng::SceneObject* town) {
  auto* o = Child(world, "TrashBin", town, {0.8f, kCurb, -13.3f});
  o->layer = layers::kInteractable;
  AddMesh(o, eng::MeshFactory::Combine({{eng::MeshFactory::Cylinder(0.28f, 0.8f, 14), At({0, 0.4f, 0})}}, true),
          Lit({0.2f, 0.45f, 0.3f}));
  auto* bin = o->AddComponent<Bin>();
  // A trigger, so the player can walk through the bin while the box still covers its full height
  // for the look ray.
  bin->m_Collider = AddBox(o, {0, 0.45f, 0}, {0.65f, 0.9f, 0.65f}, true);
  // The lid hinges on its back edge: turned 90 about x it stands open.
  auto* lid = Child(world, "BinLid", o, {0, 0.82f, -0.3f});
  // The panel is pushed forward by the 0.3 that the hinge is set back, which centres the closed
  // lid over the bin. At height 0.82 and 0.04 thick, its underside rests on the rim at 0.8.
  AddMesh(Child(world, "LidPanel", lid, {0, 0, 0.3f}),
          eng::MeshFactory::Combine({{eng::MeshFactory::Cylinder(0.3f, 0.04f, 14), At({0, 0, 0})}}, true),
          Lit({0.15f, 0.35f, 0.22f}));
  bin->lit = lid;
  bin->movePoint = Child(world, "BinMouth", o, {0, 1.2f, 0})->transform();
  auto* icon = Child(world, "BinIcon", o, {0, 1.45f, 0});
  AddMesh(icon, eng::MeshFactory::Sphere(0.1f), Glowing({0.4f, 1, 0.5f}));
  bin->icon = icon;
  bin->dustParticle = Effect(world, "BinDust", o, {0, 0.85f, 0}, {-90, 0, 0}, {0.7f, 0.68f, 0.6f, 0.7f}, 0.8f, 0.1f,
                             -0.05f);
}

void Indicator(eng::World& world, const HudParts& hud) {
  auto* o = UiObject(world, "OffscreenIndicator", hud.markers, {0, 0}, {0, 0});
  // The element is created with zero size, so it must be stretched to cover the marker layer it
  // belongs to.
  o->GetComponent<eng::UiRect>()->Stretch();
  auto* indicator = o->AddComponent<kit::OffscreenIndicator>();
  // The function itself is stored, not its result, so the camera can be asked for later, when a
  // close-up may have replaced the first-person view.
  indicator->cameraProvider = IndicatorCamera;
  indicator->defaultIcon = art::Disc();
  indicator->arrowSprite = art::Arrow();
  indicator->iconSize = {28, 28};
  indicator->arrowSize = {44, 44};
}

/// The hydrant comes first (the bootstrap starts it on a first run); each job's end calls the next,
/// so no call rings while a job runs. Once the first run is over, the box calls after the start.
void JobOrder(eng::World& world, const JobsParts& jobs) {
  // The callbacks hold references instead of raw pointers and test them when they run, so a job
  // that no longer exists is skipped.
  eng::Ref<ElectricityBox> box(jobs.box);
  eng::Ref<PipeSystem> pipes(jobs.pipes);
  // The box is called only while idle. After the first run it is also called at the start, so it
  // may already be ringing or under repair when the hydrant is finished, and a second Init must
  // not disturb it.
  jobs.hydrant->comp.AddBound([box] {
    if (ElectricityBox* b = box.Get(); b && b->State() == JobState::Idle) b->Init(kNextCall);
  });
  jobs.box->comp.AddBound([pipes] {
    if (PipeSystem* p = pipes.Get()) p->Init(kNextCall);
  });
  if (Vesk::Data::LoadData("TutorailOnce") == 5) {
    world.PostToMainThread([box] {
      if (ElectricityBox* b = box.Get()) b->Init(kNextCall);
    });
  }
}

}  // namespace

JobsParts BuildTownJobs(eng::World& world, eng::SceneObject* town, const HudParts& hud) {
  JobsParts jobs;
  auto* root = Child(world, "TownJobs", town);
  jobs.hydrant = Hydrant(world, root);
  jobs.box = ElectricBox(world, root);
  jobs.pipes = GasPipeline(world, root);
  Garbages(world, root);
  TrashBin(world, root);
  Indicator(world, hud);
  // Must come last: it dereferences the hydrant and the box to hook their events and takes a
  // reference to the pipes, so all three must be built by then.
  JobOrder(world, jobs);
  return jobs;
}

}  // namespace scenes::gameplay
