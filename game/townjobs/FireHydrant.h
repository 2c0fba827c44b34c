#pragma once
#include "engine/core/Component.h"
#include "game/Scripts/Managers/Data.h"

/// The fire-hydrant repair job. Only its announcement entry point exists so far.
class FireHydrant : public eng::Component, public Vesk::IMiniGame {
 public:
  /// Announces nothing yet: logs that the job is not built.
  void Init(int _time) override;
};
