#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "game/Ai_System/SampleAi.h"
#include "game/EngineTypes.h"

/// Turns a customer's static hair meshes into cuttable pieces at its start step
/// and sets the kind's target count a little below the number of pieces.
class ApplyCollideraAndScript : public eng::Component {
 public:
  eng::Ref<SampleAi> ai;
  HairType hairType = HairType::None;
  std::vector<eng::Ref<eng::MeshRenderer>> meshRenderer;
  int ingnorePercentage = 5;

  void OnStart() override;
  /// Target = _total - ingnorePercentage * (_total / 100); the record's slider, if set, runs 0 to it.
  void SetTotalQuantity(int _total);
  /// Gives the piece a trigger collider, a Hair, the tag and layer "hair"; _bakedMesh is not read.
  void Convert(const eng::MeshPtr& _bakedMesh, eng::MeshRenderer* _meshRenderer);

 private:
  void ConvertAll();
};
