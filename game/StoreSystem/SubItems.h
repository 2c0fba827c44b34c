#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"

/// One good of the store's catalogue.
struct SubItems {
  /// The row picture; the store's emptySprite when null.
  eng::SpritePtr subItemSprite;
  std::string subItemName;
  /// Seed of the item's price key: above 0 coins, below 0 one rewarded video, 0 owned.
  int subItemPrice = 0;
  /// A purchase marks it owned (its key becomes 0); otherwise it can be bought again.
  bool nonConsumable = false;
  /// Cloned at the delivery point when bought; may be empty.
  eng::Ref<eng::SceneObject> subItemObject;
};
