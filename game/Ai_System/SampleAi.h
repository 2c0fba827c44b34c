#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/Ai_System/Ai_System.h"
#include "game/EngineTypes.h"

enum class HairType : int32_t { None = 0, Head = 1, Mustache = 2, Beard = 3 };

/// One kind of hair of a customer: its static look, its cuttable pieces and progress.
struct HairMachanisum {
  HairType hairType = HairType::None;
  eng::Ref<eng::Button> hairBtn;
  eng::Ref<eng::Slider> hairSlider;
  eng::SpritePtr hairPng;
  eng::Ref<eng::SceneObject> dummyHairs;
  eng::Ref<eng::SceneObject> realHairs;
  int totalHairCard = 0;
  int cutHairCards = 0;
};

/// The customer: walks to its seat (waypoint 0), sits, and once served (waiting
/// false) runs to target, its spawn point, and is destroyed within 1.5 of it.
/// Decides only from 3 s after its creation on.
class SampleAi : public Vesk::AI::Ai_System {
 public:
  std::vector<eng::Ref<eng::SceneObject>> offDuringSittingState;
  HairType currentHairType = HairType::None;
  int totalDoneHair = 0;
  /// In HairType order beginning with Head.
  std::vector<HairMachanisum> hairsMach;

  /// The walker's step, then (after the first 3 s) the decision, the sitting
  /// parts and the shown hair.
  void OnPhysicsStep() override;
  /// On a change: each part of offDuringSittingState shown = _status, and the collider enabled with them.
  void HandleSittingState(bool _status);
  /// On a change: the cuttable pieces and HUD selection mark of _hairType shown,
  /// the static look of every other kind.
  void HandleHairs_On_Off(HairType _hairType);

 private:
  float timeToDelay = 3;
  HairType prevHairsType = HairType::Head;
  bool objToOff = false;
};
