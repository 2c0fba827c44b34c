#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

/// Where bought furniture is put down: spots in a row through the delivery point along
/// its forward axis (the scene turns the point along free floor), so that pieces bought
/// one after the other lie apart and the look ray tells them apart.
class DeliverySpots {
 public:
  /// Rows apart: deeper than any piece (chairs and couches lie side on, under 0.8 deep).
  static constexpr float kSpacing = 1.2f;
  /// The spots, in the order they are taken, as rows from the point: the point first.
  static constexpr int kRows[] = {0, -1, 1, 2};

  /// Moves piece, a clone just made at the delivery point, to the first spot that no
  /// other piece waiting there (a Furniture not yet picked up, under the point) takes;
  /// with every spot taken, to the first of those with the fewest pieces on them.
  static void PutDown(eng::Transform& point, eng::SceneObject& piece);
};
