#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// A push button: onClick runs when a press is released over it.
class Button final : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace eng
