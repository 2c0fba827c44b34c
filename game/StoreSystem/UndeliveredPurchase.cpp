/*
 * Ties a delivered piece to its stored count through a mark component: Track sets it, and Settle
 * lowers the count and removes it.
 */
#include "game/StoreSystem/UndeliveredPurchase.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/Scripts/Managers/Data.h"

void UndeliveredPurchase::Track(eng::SceneObject& piece, const std::string& key) {
  auto* mark = piece.GetComponent<UndeliveredPurchase>();
  if (!mark) mark = piece.AddComponent<UndeliveredPurchase>();
  mark->key = key;
}

void UndeliveredPurchase::Settle(eng::SceneObject& piece) {
  auto* mark = piece.GetComponent<UndeliveredPurchase>();
  // A mark already destroyed is passed over, so settling a piece twice lowers the count once.
  if (!mark || !mark->IsAlive()) return;
  Vesk::Data::SaveData(mark->key, std::max(0, Vesk::Data::LoadData(mark->key) - 1));
  eng::World::Current().Destroy(mark);
}
