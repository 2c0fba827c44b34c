/*
 * Keeps the shop supplied with customers through a chain of routines: once the game manager
 * exists, each pass waits, starts its successor and ends, handing on the last customer and spawn
 * index. A customer's place in currentAi_s decides its seat, both when Spawn adds it and when
 * ReSetupWaypoints deals the seats out again.
 */
#include "game/Ai_System/Ai_Manager.h"

#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"

using Vesk::Data;
using Vesk::RequireRef;

void Ai_Manager::OnCreate() {
  if (!instance) instance = this;
}

void Ai_Manager::OnStart() { StartRoutine(StartUp()); }

eng::Routine Ai_Manager::StartUp() {
  while (!GM) {
    GM = Vesk::GameManager::instance;
    co_await Data::wait1;
  }
  StartRoutine(SpawningAi({}, 0));
}

eng::Routine Ai_Manager::SpawningAi(eng::Ref<SampleAi> _customer, int _index) {
  constexpr std::string_view where = "Ai_Manager::SpawningAi";
  // Every path waits before it starts the next pass, so a pass never starts another at once.
  if (!RequireRef(*this, GM, where, "GM") || !GM->shopOpen) {
    co_await Data::wait3;
    StartRoutine(SpawningAi(_customer, _index));
    co_return;
  }
  // Without seats the shop's toggle is switched off. The references are checked after the wait
  // because the scene can change while the routine is suspended; seats filed meanwhile are counted
  // below in this same pass.
  if (wayPoints.empty()) {
    co_await Data::wait3;
    if (RequireRef(*this, GM, where, "GM") && RequireRef(*this, GM->UI, where, "GM.UI") &&
        RequireRef(*this, GM->UI->shopToggleBTN, where, "GM.UI.shopToggleBTN")) {
      GM->UI->shopToggleBTN->SetIsOn(false);
    }
  }
  int present = int(currentAi_s.size());
  int seats = int(wayPoints.size());
  // With 5 seats and maxCustomers 3, a third customer may spawn but not a fourth. Requiring a seat
  // also keeps the modulo in Spawn from dividing by zero.
  if (present < seats && seats > 0 && present < maxCustomers) Spawn(_customer, _index);
  co_await Data::wait3;
  StartRoutine(SpawningAi(_customer, _index));
}

// Writes to the pass's own arguments only on success; an early return leaves them as they were.
void Ai_Manager::Spawn(eng::Ref<SampleAi>& _customer, int& _index) {
  constexpr std::string_view where = "Ai_Manager::SpawningAi";
  if (!RequireRef(*this, !spawnPoints.empty(), where, "spawnPoints") ||
      !RequireRef(*this, !customers.empty(), where, "customers")) {
    return;
  }
  int point = eng::Random::Range(0, int(spawnPoints.size()));
  int pick = eng::Random::Range(0, int(customers.size()));
  eng::Transform* spawn = spawnPoints[size_t(point)].Get();
  SampleAi* model = customers[size_t(pick)].Get();
  if (!RequireRef(*this, spawn != nullptr, where, "spawnPoints[" + std::to_string(point) + "]") ||
      !RequireRef(*this, model != nullptr, where, "customers[" + std::to_string(pick) + "]")) {
    return;
  }
  eng::SceneObject* clone =
      eng::Clone(*model->gameObject(), {.parent = ai_Parent.Get(), .position = spawn->position(),
                                        .rotation = spawn->rotation()});
  SampleAi* customer = clone ? clone->GetComponent<SampleAi>() : nullptr;
  if (!customer) return;
  // Templates wait inactive in the scene; the customer starts with its clone.
  clone->SetActive(true);
  eng::Tweens::ShakeScale(clone->transform(), 1, 1, 10, 90, true);
  // The queue length before joining is the seat index: with 2 present and 4 seats, 2 % 4 picks
  // wayPoints[2]. Enqueueing first would shift it.
  customer->waypoints->push_back(wayPoints[currentAi_s.size() % wayPoints.size()]);
  customer->target = spawn;
  Vesk::GameManager::Enqueue(currentAi_s, eng::Ref<SampleAi>(customer));
  _customer = customer;
  _index = point;
}

void Ai_Manager::ReSetupWaypoints() {
  constexpr std::string_view where = "Ai_Manager::ReSetupWaypoints";
  for (size_t i = 0; i < currentAi_s.size(); ++i) {
    SampleAi* customer = currentAi_s[i].Get();
    if (!RequireRef(*this, customer != nullptr, where, "currentAi_s[" + std::to_string(i) + "]")) continue;
    if (!RequireRef(*this, i < wayPoints.size(), where, "wayPoints[" + std::to_string(i) + "]")) continue;
    customer->waypoints->assign(1, wayPoints[i]);
    // Ai_System::Walking tests dis before the step measures it again, so an old small value would
    // pass for arrival at the new seat.
    customer->dis = std::numeric_limits<float>::infinity();
    const auto& gm = Vesk::GameManager::instance;
    // With 3 current chairs, customers 0 to 2 keep their flag and later ones lose it.
    if (RequireRef(*this, gm, where, "GameManager.instance") && int(i) >= gm->currentChairs) {
      customer->isSitting = false;
    }
  }
}
