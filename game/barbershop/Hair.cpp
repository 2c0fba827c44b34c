/*
 * Turns contact time with the clipper into haircut progress. Each contact step drains a piece's
 * count; at zero the piece hides and adds one to the customer's record of its kind. The piece that
 * fills the record closes the kind and moves the customer on, or fires the UI's done event after
 * the last kind. That progress lives in the customer, shared by all of its pieces.
 */
#include "game/barbershop/Hair.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"

namespace {

// The result points into hairsMach, so it must not be kept across a change in that vector's size.
HairMachanisum* FindRecord(SampleAi& customer, HairType hairType) {
  for (auto& record : customer.hairsMach) {
    if (record.hairType == hairType) return &record;
  }
  return nullptr;
}

}  // namespace

HairMachanisum* Hair::TargetRecord(const eng::Ref<SampleAi>& ai, HairType hairType) {
  SampleAi* customer = ai.Get();
  if (!customer) {
    eng::Log::Error("ai not found....");
    return nullptr;
  }
  if (customer->hairsMach.empty()) {
    eng::Log::Error("Hairs array is empty...");
    return nullptr;
  }
  return FindRecord(*customer, hairType);
}

Hair* Hair::MakeCuttable(const eng::Component& converter, eng::SceneObject& piece, const eng::MeshPtr& mesh,
                         HairType hairType, eng::MeshRenderer* renderer, const eng::Ref<SampleAi>& ai) {
  eng::Collider* collider = nullptr;
  // A convex hull with volume needs at least four points, so smaller meshes get a box; with no
  // mesh or an empty one the box keeps its default size.
  if (mesh && mesh->vertices.size() > 3) {
    collider = piece.AddComponent<eng::MeshCollider>(mesh, true);
  } else {
    auto* box = piece.AddComponent<eng::BoxCollider>();
    if (mesh && !mesh->Empty()) {
      box->SetCenter((mesh->BoundsMin() + mesh->BoundsMax()) * 0.5f);
      box->SetSize(mesh->BoundsMax() - mesh->BoundsMin());
    }
    collider = box;
  }
  collider->SetTrigger(true);

  auto* hair = piece.AddComponent<Hair>();
  hair->hairType = hairType;
  hair->meshRenderer = renderer;
  hair->ai = ai;

  piece.tag = Vesk::Data::hair;
  int layer = eng::Layers::NameToLayer(Vesk::Data::hair);
  // If the layer is unknown, the piece keeps the one it had.
  if (Vesk::RequireRef(converter, layer >= 0, "Hair::MakeCuttable", "layer " + Vesk::Data::hair)) piece.layer = layer;
  return hair;
}

void Hair::OnTriggerEntered() {
  TriggerSystem::OnTriggerEntered();
  // At 0.02 s per call, the initial 1.2 takes about 60 calls. Nothing resets the count when
  // contact ends, so separate touches add up.
  count -= eng::Time::DeltaTime();
  if (count > 0) return;
  count = 0;

  // A piece without a customer or without a record of its kind simply vanishes.
  SampleAi* customer = ai.Get();
  if (HairMachanisum* record = customer ? FindRecord(*customer, hairType) : nullptr) {
    record->cutHairCards += 1;
    // The HUD gives the record its slider and button only in barber mode.
    if (auto* slider = record->hairSlider.Get()) slider->SetValue(float(record->cutHairCards));
    // With a totalHairCard of 40, the 40th vanished piece finishes the kind.
    if (record->cutHairCards >= record->totalHairCard) FinishKind(*customer, *record);
  }
  gameObject()->SetActive(false);
}

void Hair::OnTriggerExited() {}

void Hair::FinishKind(SampleAi& customer, HairMachanisum& record) {
  if (auto* button = record.hairBtn.Get()) button->gameObject()->SetActive(false);
  if (auto* look = record.dummyHairs.Get()) {
    if (auto* skinned = look->GetComponent<eng::SkinnedMeshRenderer>()) skinned->SetEnabled(false);
    if (auto* plain = look->GetComponent<eng::MeshRenderer>()) plain->SetEnabled(false);
  }
  // Hiding the parent hides the kind's remaining pieces; the physics step then
  // gives them no further contact in this step, so the kind finishes once.
  if (auto* pieces = record.realHairs.Get()) pieces->SetActive(false);

  customer.totalDoneHair += 1;
  if (customer.totalDoneHair < int(customer.hairsMach.size())) {
    // The next kind follows from the number finished, not from the order of the records: with
    // three records and one done it is HairType(2), and at three done the cut is over.
    customer.currentHairType = HairType(customer.totalDoneHair + 1);
    return;
  }
  // Without a known game manager the base step has already logged it.
  auto* gm = GM.Get();
  if (!gm) return;
  if (Vesk::RequireRef(*this, gm->UI, "Hair::OnTriggerEntered", "GM.UI")) gm->UI->doneCuttingEvent.Invoke();
}
