#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "game/Ai_System/SampleAi.h"
#include "game/EngineTypes.h"

/// Bakes a customer's skinned hair pieces into static cuttable pieces (each in
/// a mesh of its own) at its start step, then moves itself under parent.
class SkinnedToMeshRenderer : public eng::Component {
 public:
  eng::Ref<SampleAi> ai;
  eng::Ref<eng::Transform> parent;
  std::vector<eng::Ref<eng::SkinnedMeshRenderer>> skinnedMeshRenderer;
  HairType hairType = HairType::None;

  void OnStart() override;
  /// Target = _total - _total / 10; no slider is touched.
  void SetTotalQuantity(int _total);
  /// Bakes the piece's pose into _bakedMesh on a new object "<name>_Converted"
  /// under this object, makes that cuttable and hides the skinned piece.
  void Convert(const eng::MeshPtr& _bakedMesh, eng::SkinnedMeshRenderer* _skinMesh);

 private:
  void ConvertAll();
};
