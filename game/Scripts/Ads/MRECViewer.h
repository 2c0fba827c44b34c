#pragma once
#include "engine/core/Component.h"

/// Shows the medium-rectangle ad while its object is active.
class MRECViewer : public eng::Component {
 public:
  void OnEnable() override;
  /// Hides a medium rectangle it showed whatever the switch says by then.
  void OnDisable() override;

 private:
  bool shown = false;
};
