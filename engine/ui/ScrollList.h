#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class Scrollbar;

/// Lays out the active children of its object as a list from the top, each by its
/// UiRect height plus spacing, and scrolls it with the scrollbar: value 1 shows the
/// first rows, 0 the last. The scrollbar's handle size follows the share of the list
/// that fits in viewportHeight (canvas units); a row not wholly inside the viewport is
/// hidden and passes the pointer through (a canvas group on the row, added when missing).
/// The wheel and drags move it too (see UiSystem), through the scrollbar.
class ScrollList final : public Component {
 public:
  Ref<Scrollbar> scrollbar;
  float viewportHeight = 400;
  float spacing = 8;

  /// Lays the rows out now (the late step does it every frame).
  void Layout();
  void OnLateFrame() override { Layout(); }
  /// Moves the rows up by canvas units (down when negative), within the list's ends.
  void ScrollBy(float units);
  /// As ScrollBy, in screen pixels of the list's canvas: the rows follow a dragging finger.
  void ScrollByPixels(float pixels);

 private:
  /// Total height of the rows beyond the viewport, in canvas units.
  float Overflow() const;
};

}  // namespace eng
