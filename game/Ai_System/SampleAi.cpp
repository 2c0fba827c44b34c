/*
 * Lets the base step refresh dis, then picks the walker's next state from it. While waiting is
 * true dis refers to the waypoint, afterwards to target. The chosen state is acted on by the base
 * step of the following physics step, while the matching shown or hidden flag goes to
 * HandleSittingState at once.
 */
#include "game/Ai_System/SampleAi.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"

using Vesk::RequireRef;
using Vesk::AI::States;

void SampleAi::OnPhysicsStep() {
  Ai_System::OnPhysicsStep();
  timeToDelay -= eng::Time::DeltaTime();
  if (timeToDelay > 0) return;

  bool status;
  if (waiting) {
    if (dis < 1.0f) {
      currentState = States::Sitting;
      status = false;
    } else {
      currentState = States::Patrolling;
      status = true;
    }
  } else if (dis < 1.5f) {
    eng::Destroy(gameObject());
    status = currentState != States::Sitting;
  } else {
    currentState = States::Chase;
    status = true;
  }
  // Holds the expired timer at 0 instead of letting it sink further; 0 no longer triggers the
  // early return, so decisions go on.
  timeToDelay = std::clamp(timeToDelay, 0.0f, 3.0f);
  HandleSittingState(status);
  HandleHairs_On_Off(currentHairType);
}

void SampleAi::HandleSittingState(bool _status) {
  if (_status == objToOff) return;
  constexpr std::string_view where = "SampleAi::HandleSittingState";
  for (size_t i = 0; i < offDuringSittingState.size(); ++i) {
    const eng::Ref<eng::SceneObject>& part = offDuringSittingState[i];
    if (RequireRef(*this, part, where, "offDuringSittingState[" + std::to_string(i) + "]")) part->SetActive(_status);
    if (RequireRef(*this, m_Collider, where, "m_Collider")) m_Collider->SetEnabled(_status);
  }
  objToOff = _status;
}

void SampleAi::HandleHairs_On_Off(HairType _hairType) {
  if (hairsMach.empty() || _hairType == prevHairsType) return;
  // Stored before the loop, so a missing reference is not tried again while the kind stays the
  // same.
  prevHairsType = _hairType;
  constexpr std::string_view where = "SampleAi::HandleHairs_On_Off";
  for (size_t i = 0; i < hairsMach.size(); ++i) {
    const HairMachanisum& record = hairsMach[i];
    // With Beard chosen, the Beard record shows realHairs and hides dummyHairs; records of another
    // kind do the reverse.
    bool match = record.hairType == _hairType;
    if (record.realHairs) record.realHairs->SetActive(match);
    if (record.dummyHairs) record.dummyHairs->SetActive(!match);

    if (!RequireRef(*this, GM, where, "GM") || !RequireRef(*this, GM->UI, where, "GM.UI")) continue;
    const auto& buttons = GM->UI->hairTypeBTN;
    std::string name = "GM.UI.hairTypeBTN[" + std::to_string(i) + "]";
    // Button i belongs to record i, so both lists must keep the same order; a shorter button list
    // gives null here instead of an out-of-range read.
    eng::Button* button = i < buttons.size() ? buttons[i].Get() : nullptr;
    if (!RequireRef(*this, button != nullptr, where, name)) continue;
    eng::Transform* mark = button->transform()->GetChild(2);
    if (!RequireRef(*this, mark != nullptr, where, name + " child 2")) continue;
    mark->gameObject()->SetActive(match);
  }
}
