/*
 * Prepares static hair for cutting: the target count is set from the size of the list first, then
 * each renderer's object is made cuttable with its own shared mesh. An empty list leaves the
 * customer's record untouched.
 */
#include "game/barbershop/ApplyCollideraAndScript.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/barbershop/Hair.h"

void ApplyCollideraAndScript::OnStart() { ConvertAll(); }

void ApplyCollideraAndScript::ConvertAll() {
  if (meshRenderer.empty()) return;
  SetTotalQuantity(int(meshRenderer.size()));
  for (const auto& entry : meshRenderer) Convert(nullptr, entry.Get());
}

void ApplyCollideraAndScript::SetTotalQuantity(int _total) {
  HairMachanisum* record = Hair::TargetRecord(ai, hairType);
  if (!record) return;
  // The division drops the remainder, so the allowance grows per full hundred: at 5 percent, 250
  // pieces give 250 - 5 * 2 = 240, while 80 pieces stay 80.
  record->totalHairCard = _total - ingnorePercentage * (_total / 100);
  if (auto* slider = record->hairSlider.Get()) {
    slider->SetMinValue(0);
    slider->SetValue(slider->minValue());
    slider->SetMaxValue(float(record->totalHairCard));
  }
}

void ApplyCollideraAndScript::Convert(const eng::MeshPtr&, eng::MeshRenderer* _meshRenderer) {
  // Unset list entries arrive here as null and are passed over.
  if (!_meshRenderer) return;
  eng::SceneObject& piece = *_meshRenderer->gameObject();
  auto* filter = piece.GetComponent<eng::MeshFilter>();
  if (!Vesk::RequireRef(*this, filter != nullptr, "ApplyCollideraAndScript::Convert", "mesh filter of " + piece.name)) {
    return;
  }
  Hair::MakeCuttable(*this, piece, filter->sharedMesh, hairType, _meshRenderer, ai);
}
