#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFrame.h"

namespace eng {

class InputField;
class ScrollList;
class Selectable;

/// Runs the widgets: at the start of each frame it sends every finger's events
/// (the pointer is finger 0) to the widgets, tracks the pointer's hover, and
/// feeds typed text to the focused input field; on request it hands the renderer
/// the draw list. Add it after the InputSystem, whose state it reads.
///
/// Draw order: root canvases by sort order, then each canvas's objects depth
/// first in child order, so later siblings draw on top. The pointer hits the
/// top-most active, enabled graphic with raycastTarget on whose canvas groups
/// block raycasts; the hit goes to the nearest widget on that graphic's object or
/// above it, and does something only when that widget is interactable. So a panel
/// on top takes the press even when it has no widget, and a shown object whose
/// canvas group has blocksScreen takes every press that nothing above it took.
/// Such a modal panel also draws after the rest of its canvas, wherever it sits
/// among its siblings: a panel is always above what it covers.
///
/// Lists: the mouse wheel over a ScrollList (or anything below its object)
/// scrolls it, and a finger that drags more than kDragThreshold pixels over it
/// scrolls it too; the widget it pressed is then let go without a click.
class UiSystem final : public WorldSystem {
 public:
  /// Pixels a finger moves over a list before the list takes it.
  static constexpr float kDragThreshold = 12;
  /// Canvas units one wheel step scrolls a list.
  static constexpr float kWheelStep = 60;

  void BeforeFrame() override;

  /// Every visible graphic, in draw order.
  std::vector<UiDrawItem> BuildDrawList() const;
  /// Whether the pointer position is over a graphic that takes the pointer.
  bool IsPointerOverUi() const;
  bool IsPointerOverUi(Vec2 screen) const;

  /// An active object under a canvas with this name (first in draw order), null if none.
  /// "Parent/Name" (any depth) also asks for the names of its direct ancestors.
  SceneObject* FindWidget(std::string_view name) const;
  template <class T>
  T* FindWidget(std::string_view name) const {
    SceneObject* o = FindWidget(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  /// Clicks the named widget as the pointer would (down, up and click at its
  /// centre), without asking whether something covers it. False, and logged, when
  /// there is no such widget or it is not interactable.
  bool PressWidget(std::string_view name);
  /// Sets the named slider's value (its listeners run when it changes); false, and logged, when there is none.
  bool SetSlider(std::string_view name, float value);

  bool IsPressed(const Selectable* widget) const;
  /// A widget's state for drawing, given whether it is interactable (see Selectable::state).
  SelectableState StateOf(const Selectable& widget, bool interactable) const;
  InputField* focusedField() const;
  /// Sets the focused field without running any event (InputField's activation does that).
  void SetFocus(InputField* field);

 private:
  struct Node {
    SceneObject* object;
    UiFrame frame;
    GroupState group;
    Graphic* graphic;
    Selectable* widget;
    bool blocksScreen;  ///< its own enabled group holds the whole screen
  };
  struct Hit {
    bool any = false;
    Selectable* widget = nullptr;
    SceneObject* object = nullptr;  ///< the graphic (or modal panel) hit
  };
  /// A modal panel put off until the rest of its canvas is collected.
  struct Deferred {
    SceneObject* object;
    UiFrame parentFrame;
    GroupState group;
  };
  /// A finger's press that may turn into dragging a list.
  struct ListDrag {
    Ref<ScrollList> list;
    Vec2 start{0, 0};
    bool dragging = false;
  };

  std::vector<Node> CollectNodes() const;
  /// Adds the object and its active descendants; a root's frame is the canvas frame itself.
  /// Modal descendants go to modals instead (the object itself too, unless modalTop).
  void CollectSubtree(SceneObject& object, const UiFrame& parentFrame, bool isRoot, GroupState group,
                      std::vector<Node>& out, std::vector<Deferred>& modals, bool modalTop = false) const;
  /// The nearest enabled list on the object or above it, null if none.
  static ScrollList* ListAbove(SceneObject* object);
  /// Moves a finger's list once it has dragged far enough; true while the list has the finger.
  bool DragList(int fingerId, const PointerEvent& e);
  Hit HitTest(Vec2 screen) const;
  Selectable* PressedBy(int fingerId);
  /// A press: ends the editing of another field, then tells the widget if it is interactable.
  void Press(Selectable* widget, const PointerEvent& e);
  /// A release, with a click when it happened over the pressed widget.
  void Release(const Ref<Selectable>& widget, const PointerEvent& e, bool overIt);
  /// How a widget's target graphic looks in its state.
  struct TargetLook {
    SelectableState state;
    Color tint;
    Color disabledFill;
  };
  void AddItem(const Node& node, const std::map<const Graphic*, TargetLook>& targets,
               std::vector<UiDrawItem>& out) const;

  std::map<int, Ref<Selectable>> presses;
  std::map<int, ListDrag> listDrags;
  Ref<Selectable> hovered;
  Ref<InputField> focused;
};

}  // namespace eng
