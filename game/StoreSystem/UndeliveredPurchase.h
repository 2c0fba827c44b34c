#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

/// Marks a bought piece that is not yet placed: its key counts such pieces in the
/// preference store, and the store delivers that many again when the scene starts.
class UndeliveredPurchase : public eng::Component {
 public:
  std::string key;

  /// Puts the mark on a delivered piece; the count under key is the caller's.
  static void Track(eng::SceneObject& piece, const std::string& key);
  /// The piece was placed or thrown away: one fewer under its key (never below 0), and
  /// the mark goes. Nothing for an unmarked object.
  static void Settle(eng::SceneObject& piece);
};
