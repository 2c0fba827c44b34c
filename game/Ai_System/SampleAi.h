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

/// The customer: walks to its seat, sits, and once served runs home and is removed.
class SampleAi : public Vesk::AI::Ai_System {
 public:
  std::vector<eng::Ref<eng::SceneObject>> offDuringSittingState;
  HairType currentHairType = HairType::None;
  int totalDoneHair = 0;
  std::vector<HairMachanisum> hairsMach;

  void OnPhysicsStep() override;
  void HandleSittingState(bool _status);
  void HandleHairs_On_Off(HairType _hairType);

 private:
  float timeToDelay = 3;
  HairType prevHairsType = HairType::Head;
  bool objToOff = false;
};
