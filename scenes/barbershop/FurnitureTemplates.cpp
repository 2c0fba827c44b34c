#include "scenes/barbershop/FurnitureTemplates.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/barbershop/Chair.h"
#include "game/barbershop/ManHead.h"
#include "game/barbershop/MouseBehaviour.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Materials.h"
#include "scenes/barbershop/CustomerTemplates.h"
#include "scenes/barbershop/FurnitureLooks.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes::barbershop {

namespace {

/// The see-through look of an empty slot: the model of the kind's first design in one ghost material.
art::Model Ghost(FurnitureType type) {
  art::Model model = FurnitureLook(type, 0);
  auto ghost = art::Glass(art::WithAlpha(art::Shade(art::palette::kMirror, 1.1f), 0.35f));
  ghost->smoothness = 0;
  for (auto& m : model.materials) m = ghost;
  return model;
}

/// Adds the design's model on a child "Model" of the piece.
void Show(eng::World& world, eng::SceneObject* piece, const art::Model& model) {
  art::AddModel(Child(world, "Model", piece), model);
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

Furniture* Chair(eng::World& world, eng::SceneObject* holder, int design) {
  Furniture* chair = Piece(world, holder, DesignName(FurnitureType::Chair, design), FurnitureType::Chair, design,
                           {0, 0.55f, -0.03f}, {0.7f, 1.1f, 0.76f});
  eng::SceneObject* root = chair->gameObject();
  Show(world, root, FurnitureLook(FurnitureType::Chair, design));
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

Furniture* Table(eng::World& world, eng::SceneObject* holder, int design) {
  Furniture* table = Piece(world, holder, DesignName(FurnitureType::DressingTable, design), FurnitureType::DressingTable,
                           design, {0, 0.9f, 0}, {1.2f, 1.8f, 0.45f});
  Show(world, table->gameObject(), FurnitureLook(FurnitureType::DressingTable, design));
  return table;
}

Furniture* Couch(eng::World& world, eng::SceneObject* holder, int design) {
  const int seats = CouchSeats(design);
  const float length = kCouchSeatWidth * float(seats) + 0.2f;
  Furniture* couch = Piece(world, holder, DesignName(FurnitureType::Couch, design), FurnitureType::Couch, design,
                           {0, 0.5f, -0.05f}, {length, 1.0f, 0.62f});
  Show(world, couch->gameObject(), FurnitureLook(FurnitureType::Couch, design));
  for (int i = 0; i < seats; ++i) {
    const float x = (float(i) - float(seats - 1) / 2) * kCouchSeatWidth;
    couch->sittingPoints.push_back(SitPoint(world, "SitPoint" + std::to_string(i), couch->gameObject(), x));
  }
  return couch;
}

/// An empty slot: a trigger for the look ray, and a hidden ghost of the kind's first design.
Furniture* Slot(eng::World& world, eng::SceneObject* holder, const char* name, FurnitureType type, eng::Vec3 size) {
  auto* root = Child(world, name, holder);
  root->layer = layers::kInteractable;
  auto* box = root->AddComponent<eng::BoxCollider>();
  box->SetCenter({0, size.y / 2, 0});
  box->SetSize(size);
  box->SetTrigger(true);
  auto* ghost = Child(world, "Ghost", root);
  art::AddModel(ghost, Ghost(type));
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
  for (int d = 0; d < DesignCount(FurnitureType::Chair); ++d) chairs.push_back(Chair(world, holder, d));
  for (int d = 0; d < DesignCount(FurnitureType::DressingTable); ++d) tables.push_back(Table(world, holder, d));
  for (int d = 0; d < DesignCount(FurnitureType::Couch); ++d) couches.push_back(Couch(world, holder, d));

  t.slots[size_t(FurnitureType::Chair)] = Slot(world, holder, "ChairSlot", FurnitureType::Chair, {0.8f, 1.2f, 0.8f});
  t.slots[size_t(FurnitureType::DressingTable)] =
      Slot(world, holder, "DressingTableSlot", FurnitureType::DressingTable, {1.2f, 1.8f, 0.5f});
  t.slots[size_t(FurnitureType::Couch)] = Slot(world, holder, "CouchSlot", FurnitureType::Couch, {1.6f, 1.0f, 0.7f});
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
