#pragma once
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kit {

/// What a virtual camera hands to the real camera besides its pose.
struct LensSettings {
  float fieldOfView = 60;  ///< vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
};

/// A camera position without a camera of its own: it moves its object onto the
/// object it follows, and a CameraBrain puts the real camera there while this is
/// the live virtual camera (see Live). Game code sets lens fields at any time up
/// to its own late steps; the brain reads them after those.
class VirtualCamera final : public eng::Component {
 public:
  /// After the game's late steps (which turn the target), before the brain's.
  static constexpr int kStepOrder = 990;

  /// The object followed in position and rotation; empty: the virtual camera stays where it is.
  eng::Ref<eng::Transform> follow;
  /// Added to the followed position, in the followed object's own axes.
  eng::Vec3 followOffset{0, 0, 0};
  /// The live virtual camera is the enabled one with the highest priority.
  int priority = 10;
  LensSettings lens;

  /// Moves this object onto the followed pose (nothing without a live target).
  void Follow();
  /// The enabled virtual camera on an active object with the highest priority;
  /// ties go to the one enabled most recently. Null when there is none. Borrowed for one call.
  static VirtualCamera* Live();

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override { Follow(); }
};

}  // namespace kit
