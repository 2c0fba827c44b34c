#include "scenes/barbershop/FurnitureTemplates.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "game/barbershop/Chair.h"
#include "game/barbershop/ManHead.h"
#include "game/barbershop/MouseBehaviour.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/barbershop/CustomerTemplates.h"

namespace scenes::barbershop {

namespace {

constexpr float kSeatTop = 0.43f;

struct ChairDesign {
  const char* name;
  eng::Color cushion, frame;
  bool squareBase;
};
struct TableDesign {
  const char* name;
  eng::Color wood, mirror;
  bool roundMirror;
};
struct CouchDesign {
  const char* name;
  eng::Color fabric, legs;
  int seats;
};

constexpr ChairDesign kChairs[] = {{"ChairClassic", {0.7f, 0.1f, 0.12f}, {0.8f, 0.8f, 0.82f}, false},
                                   {"ChairModern", {0.12f, 0.12f, 0.14f}, {0.35f, 0.35f, 0.38f}, true}};
constexpr TableDesign kTables[] = {{"DressingTableWood", {0.5f, 0.33f, 0.2f}, {0.75f, 0.88f, 0.95f}, false},
                                   {"DressingTableWhite", {0.92f, 0.92f, 0.9f}, {0.8f, 0.9f, 0.95f}, true}};
constexpr CouchDesign kCouches[] = {{"CouchTwoSeat", {0.25f, 0.45f, 0.35f}, {0.2f, 0.15f, 0.1f}, 2},
                                    {"CouchThreeSeat", {0.55f, 0.35f, 0.22f}, {0.15f, 0.12f, 0.1f}, 3}};
constexpr float kCouchSeatWidth = 0.7f;

/// What the parts of one piece are drawn with: two colours, or one see-through colour for a ghost.
struct Palette {
  eng::MaterialPtr main, trim;
};

Palette Solid(eng::Color main, eng::Color trim) { return {Lit(main), Lit(trim)}; }

Palette Ghost() {
  auto m = Lit({0.55f, 0.85f, 1, 0.35f});
  m->transparent = true;
  return {m, m};
}

void Box(eng::World& world, const char* name, eng::SceneObject* parent, eng::Vec3 centre, eng::Vec3 size,
         const eng::MaterialPtr& material) {
  BoxObject(world, name, parent, centre, size, material, Body::None);
}

void ChairShape(eng::World& world, eng::SceneObject* parent, const ChairDesign& d, const Palette& p) {
  auto* base = Child(world, "Base", parent);
  if (d.squareBase) {
    Box(world, "Foot", base, {0, 0.03f, 0}, {0.55f, 0.06f, 0.55f}, p.trim);
  } else {
    AddMesh(Child(world, "Foot", base, {0, 0.03f, 0}), eng::MeshFactory::Cylinder(0.3f, 0.06f, 12), p.trim);
  }
  AddMesh(Child(world, "Column", base, {0, 0.22f, 0}), eng::MeshFactory::Cylinder(0.06f, 0.36f, 8), p.trim);
  Box(world, "Cushion", parent, {0, kSeatTop - 0.05f, 0}, {0.56f, 0.1f, 0.56f}, p.main);
  Box(world, "Back", parent, {0, 0.78f, -0.3f}, {0.54f, 0.62f, 0.08f}, p.main);
  Box(world, "ArmL", parent, {-0.31f, 0.62f, 0}, {0.07f, 0.06f, 0.5f}, p.trim);
  Box(world, "ArmR", parent, {0.31f, 0.62f, 0}, {0.07f, 0.06f, 0.5f}, p.trim);
  Box(world, "Footrest", parent, {0, 0.1f, 0.45f}, {0.4f, 0.04f, 0.2f}, p.trim);
}

void TableShape(eng::World& world, eng::SceneObject* parent, const TableDesign& d, const Palette& p,
                const eng::MaterialPtr& mirror) {
  Box(world, "Top", parent, {0, 0.78f, 0}, {1.2f, 0.05f, 0.45f}, p.main);
  for (float x : {-0.55f, 0.55f}) Box(world, "Leg", parent, {x, 0.38f, 0}, {0.06f, 0.76f, 0.4f}, p.main);
  Box(world, "Drawer", parent, {0, 0.66f, 0.01f}, {0.7f, 0.18f, 0.42f}, p.trim);
  auto* glass = Child(world, "Mirror", parent, {0, 1.45f, -0.19f});
  if (d.roundMirror) {
    glass->transform()->SetLocalEulerAngles({90, 0, 0});
    AddMesh(glass, eng::MeshFactory::Cylinder(0.42f, 0.03f, 20), mirror);
  } else {
    AddMesh(glass, eng::MeshFactory::Box({0.9f, 1.1f, 0.03f}), mirror);
    Box(world, "Frame", parent, {0, 1.45f, -0.21f}, {1.0f, 1.2f, 0.02f}, p.trim);
  }
}

void CouchShape(eng::World& world, eng::SceneObject* parent, const CouchDesign& d, const Palette& p) {
  const float length = kCouchSeatWidth * float(d.seats) + 0.2f;
  Box(world, "SeatBase", parent, {0, 0.24f, -0.05f}, {length, 0.28f, 0.62f}, p.main);
  for (int i = 0; i < d.seats; ++i) {
    const float x = (float(i) - float(d.seats - 1) / 2) * kCouchSeatWidth;
    Box(world, "Cushion", parent, {x, kSeatTop - 0.04f, -0.03f}, {kCouchSeatWidth - 0.04f, 0.1f, 0.56f}, p.main);
  }
  Box(world, "Back", parent, {0, 0.7f, -0.32f}, {length, 0.6f, 0.14f}, p.main);
  Box(world, "ArmL", parent, {-length / 2 + 0.08f, 0.5f, -0.05f}, {0.16f, 0.3f, 0.62f}, p.main);
  Box(world, "ArmR", parent, {length / 2 - 0.08f, 0.5f, -0.05f}, {0.16f, 0.3f, 0.62f}, p.main);
  for (float x : {-length / 2 + 0.1f, length / 2 - 0.1f}) {
    for (float z : {-0.3f, 0.2f}) Box(world, "Leg", parent, {x, 0.05f, z}, {0.06f, 0.1f, 0.06f}, p.trim);
  }
}

/// The root of a bought piece of a design: seen by the look ray, with its collider.
Furniture* Piece(eng::World& world, eng::SceneObject* holder, const char* name, FurnitureType type, int design,
                 eng::Vec3 colliderCentre, eng::Vec3 colliderSize) {
  auto* root = Child(world, name, holder);
  root->layer = layers::kInteractable;
  auto* box = root->AddComponent<eng::BoxCollider>();
  box->SetCenter(colliderCentre);
  box->SetSize(colliderSize);
  auto* furniture = root->AddComponent<Furniture>();
  furniture->furnitureType = type;
  furniture->designNumber = design;
  furniture->colliders = box;
  furniture->newChair = true;
  // The root has no renderer of its own: without this the highlight would keep the last target.
  furniture->m_Mesh = root;
  return furniture;
}

eng::Transform* SitPoint(eng::World& world, std::string name, eng::SceneObject* parent, float x) {
  return Child(world, std::move(name), parent, {x, 0, 0})->transform();
}

/// The orbit rig of barber mode round the seated customer's head. The HUD sets the rig's
/// local rotation to (orbit, 0, 0) and the camera's to (tilt - 75, 90, 0); the pivot turns
/// the rig's x axis straight down and its y axis to the chair's back, so the orbit runs
/// round the head's vertical axis and the camera, in front of the face, looks back at it.
void BarberCamera(eng::World& world, eng::SceneObject* chair, ManHead& head) {
  const eng::Vec3 at{0, kSeatedHeadHeight, -kSeatedHeadBack};
  auto* pivot = Child(world, "BarberCameraPivot", chair, at);
  const glm::mat3 basis(eng::Vec3(0, -1, 0), eng::Vec3(0, 0, -1), eng::Vec3(1, 0, 0));
  pivot->transform()->SetLocalRotation(glm::quat_cast(basis));
  auto* rig = Child(world, "BarberCameraRig", pivot);
  // In front of the face (rig -y) and a little above it (rig -x); the rig's first child takes the held tools.
  auto* camObject = Child(world, "BarberCamera", rig, {-0.25f, -0.6f, 0});
  camObject->tag = "MainCamera";
  camObject->transform()->SetLocalEulerAngles({-75, 90, 0});
  auto* cam = camObject->AddComponent<eng::Camera>();
  cam->fieldOfView = 50;
  cam->nearClipPlane = 0.05f;
  cam->farClipPlane = 60;
  // The scissors work through the camera of barber mode, so only the active chair's rig drives them.
  auto* scissors = camObject->AddComponent<MouseBehaviour>();
  scissors->cam = cam;
  scissors->separationDistance = 0.03f;
  scissors->dropPieces = true;
  scissors->dropSpeed = 1.2f;
  scissors->dropLayer = layers::kLooseHair;
  rig->SetActive(false);
  head.rotateCamera = rig;
  head.cam = cam;
}

Furniture* Chair(eng::World& world, eng::SceneObject* holder, const ChairDesign& d, int design) {
  Furniture* chair = Piece(world, holder, d.name, FurnitureType::Chair, design, {0, 0.55f, -0.03f}, {0.7f, 1.1f, 0.76f});
  eng::SceneObject* root = chair->gameObject();
  ChairShape(world, root, d, Solid(d.cushion, d.frame));
  chair->sittingPoints = {SitPoint(world, "SitPoint", root, 0)};

  auto* headObject = Child(world, "ChairHead", root, {0, kSeatedHeadHeight, -kSeatedHeadBack});
  headObject->layer = layers::kInteractable;
  auto* headVolume = headObject->AddComponent<eng::SphereCollider>();
  headVolume->SetRadius(0.2f);
  headVolume->SetTrigger(true);
  auto* head = headObject->AddComponent<ManHead>();
  BarberCamera(world, root, *head);

  // Reaches well past the point where a customer walking in stops, so that it binds
  // the customer before the customer sits (and switches its collider off).
  auto* seat = Child(world, "Seat", root);
  seat->layer = eng::Layers::kIgnoreRaycast;
  auto* volume = seat->AddComponent<eng::BoxCollider>();
  volume->SetCenter({0, 0.7f, 0});
  volume->SetSize({2, 1.4f, 2});
  volume->SetTrigger(true);
  seat->AddComponent<::Chair>()->head = head;

  Child(world, "BarberSpot", root, {0.95f, 0, 0.3f});
  return chair;
}

Furniture* Table(eng::World& world, eng::SceneObject* holder, const TableDesign& d, int design) {
  Furniture* table =
      Piece(world, holder, d.name, FurnitureType::DressingTable, design, {0, 0.9f, 0}, {1.2f, 1.8f, 0.45f});
  TableShape(world, table->gameObject(), d, Solid(d.wood, d.wood), Glowing(d.mirror));
  return table;
}

Furniture* Couch(eng::World& world, eng::SceneObject* holder, const CouchDesign& d, int design) {
  const float length = kCouchSeatWidth * float(d.seats) + 0.2f;
  Furniture* couch =
      Piece(world, holder, d.name, FurnitureType::Couch, design, {0, 0.5f, -0.05f}, {length, 1.0f, 0.62f});
  CouchShape(world, couch->gameObject(), d, Solid(d.fabric, d.legs));
  for (int i = 0; i < d.seats; ++i) {
    const float x = (float(i) - float(d.seats - 1) / 2) * kCouchSeatWidth;
    couch->sittingPoints.push_back(SitPoint(world, "SitPoint" + std::to_string(i), couch->gameObject(), x));
  }
  return couch;
}

/// An empty slot: a trigger for the look ray, and a hidden ghost of the kind's first design.
template <class Shape>
Furniture* Slot(eng::World& world, eng::SceneObject* holder, const char* name, FurnitureType type,
                eng::Vec3 size, Shape&& shape) {
  auto* root = Child(world, name, holder);
  root->layer = layers::kInteractable;
  auto* box = root->AddComponent<eng::BoxCollider>();
  box->SetCenter({0, size.y / 2, 0});
  box->SetSize(size);
  box->SetTrigger(true);
  auto* ghost = Child(world, "Ghost", root);
  shape(ghost);
  ghost->SetActive(false);
  auto* slot = root->AddComponent<Furniture>();
  slot->furnitureType = type;
  slot->body = ghost;
  slot->colliders = box;
  return slot;
}

}  // namespace

FurnitureTemplates BuildFurniture(eng::World& world, eng::SceneObject* holder) {
  FurnitureTemplates t;
  auto& chairs = t.designs[size_t(FurnitureType::Chair)];
  auto& tables = t.designs[size_t(FurnitureType::DressingTable)];
  auto& couches = t.designs[size_t(FurnitureType::Couch)];
  for (const auto& d : kChairs) chairs.push_back(Chair(world, holder, d, int(chairs.size())));
  for (const auto& d : kTables) tables.push_back(Table(world, holder, d, int(tables.size())));
  for (const auto& d : kCouches) couches.push_back(Couch(world, holder, d, int(couches.size())));

  const Palette ghost = Ghost();
  t.slots[size_t(FurnitureType::Chair)] =
      Slot(world, holder, "ChairSlot", FurnitureType::Chair, {0.8f, 1.2f, 0.8f},
           [&](eng::SceneObject* o) { ChairShape(world, o, kChairs[0], ghost); });
  t.slots[size_t(FurnitureType::DressingTable)] =
      Slot(world, holder, "DressingTableSlot", FurnitureType::DressingTable, {1.2f, 1.8f, 0.5f},
           [&](eng::SceneObject* o) { TableShape(world, o, kTables[0], ghost, ghost.main); });
  t.slots[size_t(FurnitureType::Couch)] =
      Slot(world, holder, "CouchSlot", FurnitureType::Couch, {1.6f, 1.0f, 0.7f},
           [&](eng::SceneObject* o) { CouchShape(world, o, kCouches[0], ghost); });
  return t;
}

eng::Vec2 NavFootprint(FurnitureType type) {
  switch (type) {
    case FurnitureType::Chair: return {0.7f, 0.7f};
    case FurnitureType::DressingTable: return {1.2f, 0.45f};
    case FurnitureType::Couch: return {kCouchSeatWidth * 3 + 0.2f, 0.7f};
    default: return {0, 0};
  }
}

}  // namespace scenes::barbershop
