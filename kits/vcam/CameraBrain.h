#pragma once
#include "engine/core/Component.h"

namespace kit {

/// Sits beside the real eng::Camera and, after every other late step, gives it the
/// pose and lens of the live virtual camera (VirtualCamera::Live). Without a live
/// virtual camera the real camera keeps what it has.
class CameraBrain final : public eng::Component {
 public:
  /// After the game's late steps and the virtual cameras' own follow step.
  static constexpr int kStepOrder = 1000;

  void OnStart() override;
  void OnLateFrame() override;
};

}  // namespace kit
