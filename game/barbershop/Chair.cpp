/*
 * Keeps the chair head's sampleAi pointing at the waiting customer inside the seat's trigger.
 * Enter and stay run the same binding, so a customer who begins to wait only after stepping in is
 * still picked up.
 */
#include "game/barbershop/Chair.h"

#include "engine/physics/Collider.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/barbershop/ManHead.h"

namespace {

SampleAi* CustomerOf(eng::Collider& other) {
  eng::SceneObject* object = other.gameObject();
  return object->CompareTag("Ai") ? object->GetComponent<SampleAi>() : nullptr;
}

}  // namespace

void Chair::OnTriggerEnter(eng::Collider& other) { Bind(other); }

void Chair::OnTriggerStay(eng::Collider& other) { Bind(other); }

void Chair::Bind(eng::Collider& other) {
  SampleAi* customer = CustomerOf(other);
  // A served customer passing the seat on its way out is not bound again.
  if (!customer || !customer->waiting) return;
  if (Vesk::RequireRef(*this, head, "Chair::Bind", "head")) head->sampleAi = customer;
}

void Chair::OnTriggerExit(eng::Collider& other) {
  SampleAi* customer = CustomerOf(other);
  if (!customer) return;
  // Another customer may have been bound in the meantime, so a leaving one clears the link only if
  // it is its own.
  if (Vesk::RequireRef(*this, head, "Chair::OnTriggerExit", "head") && head->sampleAi == customer) {
    head->sampleAi = nullptr;
  }
}
