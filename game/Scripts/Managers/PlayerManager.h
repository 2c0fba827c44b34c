/*
 * Feeds gameplay from the player's ray and trigger overlaps. While usingRaycast is set, each
 * physics step casts from rayCam and stores a found IHit in obj, which PerformTask later acts on.
 * Trigger callbacks meet in TriggerEntered, which keeps a found volume in cache until the exit
 * removes it. CuttingAnim sends the current tool to a point and back.
 */
#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Interaction/IHit.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/barbershop/FurnitureType.h"

class ITriggerable;
class ManHead;
class Bin;

namespace Vesk {

/// The player's state and senses: look ray, action button target, trigger
/// dispatch, tool strokes, and what the player carries.
class PlayerManager : public eng::Component {
 public:
  static constexpr int kStepOrder = -90;

  eng::Ref<eng::Camera> playerCamera;
  eng::Ref<eng::Transform> camRoot;
  eng::Ref<eng::Camera> rayCam;
  eng::RaycastHit hit;
  uint32_t layerMask = 0;
  float range = 10;
  bool usingRaycast = false;
  eng::Ref<eng::Transform> pickedPoint;
  eng::Ref<eng::Transform> furniturePickedPoint;
  bool pickedObject = false;
  // A ray that misses does not clear this; the old target is only told Hit_Activity(false).
  eng::Ref<IHit> obj;
  FurnitureType objectFurnitureType = FurnitureType::none;
  Tools currentTool;
  bool beingBarber = false;
  // Lies 0.1 units short of the hit, on the tool's side.
  eng::Vec3 hitPoint{0, 0, 0};
  eng::Vec3 direction{0, 0, 0};
  std::vector<eng::Ref<eng::Transform>> newWaypoints;
  eng::Ref<ManHead> currentChair;
  eng::Ref<eng::Transform> binPlace;
  eng::Ref<Bin> bin;
  bool haveBin = false;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  void PerformTask();
  void CuttingAnim(eng::Vec3 _hitPoint, std::function<void()> _action);

 private:
  void TriggerEntered(eng::Collider& other);
  std::unordered_map<eng::Ref<eng::Collider>, eng::Ref<ITriggerable>> cache;
  eng::Ref<eng::SceneObject> tool;
};

}  // namespace Vesk
