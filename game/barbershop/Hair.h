#pragma once
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "game/Ai_System/SampleAi.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Trigger/TriggerSystem.h"

/// One cuttable hair piece: counts down its contact time with the clipper, then
/// vanishes and advances its customer's record of its kind.
class Hair : public TriggerSystem {
 public:
  eng::Ref<SampleAi> ai;
  HairType hairType = HairType::None;
  eng::Ref<eng::MeshRenderer> meshRenderer;

  void OnTriggerEntered() override;
  void OnTriggerExited() override;

  /// Makes the object a cuttable piece of the converter's kind and customer: a
  /// trigger collider (convex mesh for more than 3 vertices, else a box around
  /// the mesh), a Hair, the tag "hair" and the layer "hair".
  static Hair* MakeCuttable(const eng::Component& converter, eng::SceneObject& piece, const eng::MeshPtr& mesh,
                            HairType hairType, eng::MeshRenderer* renderer, const eng::Ref<SampleAi>& ai);
  /// The first record of the kind in the customer's hairsMach; null (and the
  /// error "ai not found...." or "Hairs array is empty...") when there is none.
  static HairMachanisum* TargetRecord(const eng::Ref<SampleAi>& ai, HairType hairType);

 private:
  void FinishKind(SampleAi& customer, HairMachanisum& record);
  float count = 1.2f;
};
