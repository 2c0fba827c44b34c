/*
 * Ends a pedestrian's life by a timer set on enabling; the timer and an outside destruction share
 * one slot.
 */
#include "game/Traffic/HumanTraffic.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

void HumanTraffic::OnEnable() { Invoke(&HumanTraffic::OnDes, float(eng::Random::Range(12, 20))); }

void HumanTraffic::OnDes() {
  slot.Free(*this, TM, &TrafficManager::currentPublic, "HumanTraffic::OnDes");
  eng::Destroy(gameObject(), 0.5f);
}

void HumanTraffic::OnDestroy() { slot.Free(*this, TM, &TrafficManager::currentPublic, "HumanTraffic::OnDestroy", true); }
