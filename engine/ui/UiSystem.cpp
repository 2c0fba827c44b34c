/*
 * Turns input into widget events and the scene into a draw list, both from the same flat node
 * list. CollectNodes rebuilds that list on each call, back to front; BuildDrawList reads it
 * forwards and HitTest backwards, so what is drawn on top is also hit first. BeforeFrame handles
 * the touches, then hover and wheel, then typed text. Presses, list drags, hover and focus are
 * kept between frames as Refs, since the widgets may be destroyed or disabled in the meantime.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

/// Finger id of presses made by PressWidget.
constexpr int kScriptFinger = -1;

/// Narrows an image's rectangle and texture coordinates to its filled part; false when nothing is filled.
bool ApplyFill(const Image& image, UiDrawItem& item) {
  if (image.type != ImageType::Filled) return true;
  float f = Clamp01(image.fillAmount);
  if (f <= 0) return false;
  float width = item.rect.size().x * f;
  float du = (item.uvMax.x - item.uvMin.x) * f;
  if (image.fillOrigin == FillOrigin::Left) {
    item.rect.max.x = item.rect.min.x + width;
    item.uvMax.x = item.uvMin.x + du;
  } else {
    // Any origin but Left fills from the right: with x from 100 to 300 and an amount of 0.25, the
    // rectangle becomes 250 to 300 and texture coordinates 0 to 1 become 0.75 to 1, so the sprite
    // is cut, not squeezed.
    item.rect.min.x = item.rect.max.x - width;
    item.uvMin.x = item.uvMax.x - du;
  }
  return true;
}

}  // namespace

void UiSystem::BeforeFrame() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    PointerEvent e{t.fingerId, t.position, t.deltaPosition};
    switch (t.phase) {
      case TouchPhase::Began: {
        const Hit hit = HitTest(t.position);
        Selectable* widget = hit.widget;
        // Recorded before Press runs, so IsPressed already holds inside OnPointerDown. A widget
        // that is not interactable is not recorded and gets no drag or release.
        if (widget && widget->IsInteractable()) presses[t.fingerId] = Ref<Selectable>(widget);
        // A list's own scrollbar drags itself.
        if (ScrollList* list = ListAbove(hit.object); list && !dynamic_cast<Scrollbar*>(widget)) {
          listDrags[t.fingerId] = {Ref<ScrollList>(list), t.position, false};
        }
        Press(widget, e);
        break;
      }
      case TouchPhase::Moved:
        if (DragList(t.fingerId, e)) break;
        if (Selectable* w = PressedBy(t.fingerId); w && w->IsInteractable()) w->OnDrag(e);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        listDrags.erase(t.fingerId);
        Ref<Selectable> widget(PressedBy(t.fingerId));
        presses.erase(t.fingerId);
        // The hit test runs before OnPointerUp can change the layout; a cancelled touch skips it
        // and so never clicks.
        if (widget) Release(widget, e, t.phase == TouchPhase::Ended && HitTest(t.position).widget == widget.Get());
        break;
      }
    }
  }

  const Hit over = HitTest(Input::mousePosition());
  hovered = (over.widget && over.widget->IsInteractable()) ? over.widget : nullptr;
  if (const float wheel = Input::mouseScrollDelta().y; wheel != 0) {
    if (ScrollList* list = ListAbove(over.object)) list->ScrollBy(-wheel * kWheelStep);
  }

  // Comes after the touches, so typed text follows any focus change made by this frame's presses.
  if (InputField* field = focused.Get()) {
    if (!field->isActiveAndEnabled() || !field->IsInteractable()) {
      focused = nullptr;
    } else if (!Input::inputString().empty()) {
      field->ApplyTyped(Input::inputString());
    }
  }
}

ScrollList* UiSystem::ListAbove(SceneObject* object) {
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    if (auto* list = t->gameObject()->GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) return list;
  }
  return nullptr;
}

bool UiSystem::DragList(int fingerId, const PointerEvent& e) {
  auto it = listDrags.find(fingerId);
  if (it == listDrags.end()) return false;
  ListDrag& drag = it->second;
  ScrollList* list = drag.list.Get();
  if (!list || !list->isActiveAndEnabled()) {
    listDrags.erase(it);
    return false;
  }
  if (!drag.dragging) {
    // The distance is measured from the first touch, so slow moves add up. Until it reaches the
    // threshold, returning false lets the pressed widget go on receiving drags.
    if (glm::length(e.position - drag.start) < kDragThreshold) return false;
    drag.dragging = true;
    // The list takes the finger: what it pressed is let go, with no click.
    Ref<Selectable> widget(PressedBy(fingerId));
    // Erased before OnPointerUp, so the finger's later end finds no press and cannot click.
    presses.erase(fingerId);
    if (widget) widget->OnPointerUp(e);
    // Catches up with the whole way moved so far: from y 100 to 115 scrolls 15 pixels at once, and
    // later moves add only their own delta.
    list->ScrollByPixels(e.position.y - drag.start.y);
    return true;
  }
  list->ScrollByPixels(e.delta.y);
  return true;
}

void UiSystem::Press(Selectable* widget, const PointerEvent& e) {
  if (InputField* field = focused.Get(); field && field != widget) field->DeactivateInputField();
  if (widget && widget->IsInteractable()) widget->OnPointerDown(e);
}

void UiSystem::Release(const Ref<Selectable>& widget, const PointerEvent& e, bool overIt) {
  widget->OnPointerUp(e);
  // OnPointerUp may have destroyed or disabled the widget, so everything is checked again before
  // the click. On entry the widget must be live.
  if (overIt && widget && widget->isActiveAndEnabled() && widget->IsInteractable()) widget->OnPointerClick(e);
}

Selectable* UiSystem::PressedBy(int fingerId) {
  auto it = presses.find(fingerId);
  if (it == presses.end()) return nullptr;
  Selectable* w = it->second.Get();
  // Forgets the press of a widget that is gone or disabled, so enabling it again under a held
  // finger does not resume the press.
  if (!w || !w->isActiveAndEnabled()) {
    presses.erase(it);
    return nullptr;
  }
  return w;
}

SelectableState UiSystem::StateOf(const Selectable& widget, bool interactable) const {
  // The order sets the priority: disabled wins over pressed, and pressed over hovered.
  if (!interactable) return SelectableState::Disabled;
  if (IsPressed(&widget)) return SelectableState::Pressed;
  if (hovered.Get() == &widget) return SelectableState::Highlighted;
  return SelectableState::Normal;
}

bool UiSystem::IsPressed(const Selectable* widget) const {
  if (!widget) return false;
  return std::any_of(presses.begin(), presses.end(), [&](const auto& p) { return p.second.Get() == widget; });
}

InputField* UiSystem::focusedField() const { return focused.Get(); }

void UiSystem::SetFocus(InputField* field) { focused = field; }

std::vector<UiSystem::Node> UiSystem::CollectNodes() const {
  std::vector<Node> nodes;
  for (Canvas* c : Canvas::RootsInDrawOrder()) {
    std::vector<Deferred> modals;
    CollectSubtree(*c->gameObject(), UiFrame::ForCanvas(*c), true, {}, nodes, modals);
    // Each modal panel (and the modals it opens in turn) comes after the rest of its canvas.
    for (size_t i = 0; i < modals.size(); ++i) {
      // Copied and read by index because CollectSubtree may append to modals, which can move its
      // elements.
      const Deferred d = modals[i];
      CollectSubtree(*d.object, d.parentFrame, false, d.group, nodes, modals, true);
    }
  }
  return nodes;
}

void UiSystem::CollectSubtree(SceneObject& object, const UiFrame& parentFrame, bool isRoot, GroupState group,
                              std::vector<Node>& out, std::vector<Deferred>& modals, bool modalTop) const {
  UiParts parts = UiParts::Of(object);
  const bool blocksScreen = parts.group && parts.group->enabled() && parts.group->blocksScreen;
  if (blocksScreen && !isRoot && !modalTop) {
    // Stores the parent's frame and group state, as the second visit applies the panel's own. That
    // visit passes modalTop, without which the panel would be put off again without end.
    modals.push_back({&object, parentFrame, group});
    return;
  }
  UiFrame frame = isRoot ? parentFrame : parentFrame.Child(object, parts.rect);
  group = group.Under(parts.group);
  out.push_back({&object, frame, group, parts.graphic, parts.widget, blocksScreen});
  Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* child = t->GetChild(i);
    if (!child || !child->gameObject()->activeInHierarchy()) continue;
    // modalTop is not passed on, so a modal inside a modal is put off in turn and lands above it.
    CollectSubtree(*child->gameObject(), frame, false, group, out, modals);
  }
}

UiSystem::Hit UiSystem::HitTest(Vec2 screen) const {
  auto nodes = CollectNodes();
  // Back to front: an object's descendants and everything drawn after it come before it.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    // This skips the modal check below as well: a panel whose groups let raycasts through holds
    // nothing back.
    if (!it->group.blocksRaycasts) continue;
    const Graphic* g = it->graphic;
    if (g && g->isActiveAndEnabled() && g->raycastTarget && it->frame.rect().Contains(screen)) {
      for (Transform* t = it->object->transform(); t; t = t->parent()) {
        if (Selectable* w = UiParts::Of(*t->gameObject()).widget) return {true, w, it->object};
      }
      return {true, nullptr, it->object};
    }
    // Reached only after the panel's descendants, which come earlier in this order, and its own
    // graphic were missed; returning here shields everything behind it.
    if (it->blocksScreen) return {true, nullptr, it->object};
  }
  return {};
}

bool UiSystem::IsPointerOverUi() const { return IsPointerOverUi(Input::mousePosition()); }

bool UiSystem::IsPointerOverUi(Vec2 screen) const { return HitTest(screen).any; }

SceneObject* UiSystem::FindWidget(std::string_view name) const {
  for (const Node& n : CollectNodes()) {
    if (MatchesPath(*n.object, name)) return n.object;
  }
  return nullptr;
}

bool UiSystem::PressWidget(std::string_view name) {
  SceneObject* o = FindWidget(name);
  Selectable* w = o ? o->GetComponent<Selectable>() : nullptr;
  if (!w) {
    Log::Error("UiSystem::PressWidget: no widget, " + std::string(name));
    return false;
  }
  if (!w->isActiveAndEnabled() || !w->IsInteractable()) {
    Log::Warning("UiSystem::PressWidget: not interactable, " + std::string(name));
    return false;
  }
  PointerEvent e{kScriptFinger, w->screenRect().center(), {0, 0}};
  // Held by Ref because OnPointerDown may destroy the widget. Nothing is added to presses, so a
  // scripted press does not make IsPressed true.
  Ref<Selectable> widget(w);
  Press(w, e);
  if (widget) Release(widget, e, true);
  return true;
}

bool UiSystem::SetSlider(std::string_view name, float value) {
  auto* slider = FindWidget<Slider>(name);
  if (!slider) {
    Log::Error("UiSystem::SetSlider: no slider, " + std::string(name));
    return false;
  }
  slider->SetValue(value);
  return true;
}

std::vector<UiDrawItem> UiSystem::BuildDrawList() const {
  auto nodes = CollectNodes();
  std::map<const Graphic*, TargetLook> targets;
  // A separate first pass, because a widget's target graphic may sit on another object, such as a
  // slider's knob, anywhere in the list. If widgets share a target, the last one decides its look.
  for (const Node& n : nodes) {
    if (n.widget && n.widget->targetGraphic) {
      SelectableState state = StateOf(*n.widget, n.widget->interactable && n.group.interactable);
      targets[n.widget->targetGraphic.Get()] = {state, n.widget->colors.For(state), n.widget->colors.disabledFill};
    }
  }
  std::vector<UiDrawItem> items;
  items.reserve(nodes.size());
  for (const Node& n : nodes) AddItem(n, targets, items);
  return items;
}

void UiSystem::AddItem(const Node& node, const std::map<const Graphic*, TargetLook>& targets,
                       std::vector<UiDrawItem>& out) const {
  const Graphic* g = node.graphic;
  if (!g || !g->isActiveAndEnabled()) return;
  UiDrawItem item;
  item.object = node.object;
  item.rect = node.frame.rect();
  if (const SceneObject* o = node.object; o && o->transform()->localRotation() != IdentityQuat()) {
    float z = o->transform()->localEulerAngles().z;
    // Angles past 180 become negative turns: 350 gives -10.
    item.rotation = z > 180 ? z - 360 : z;
  }
  Color tint = Colors::White;
  if (auto it = targets.find(g); it != targets.end()) {
    item.state = it->second.state;
    tint = it->second.tint;
  }
  float alpha = node.group.alpha;
  auto finish = [&](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha}; };
  item.color = finish(g->color);
  // Text and corners follow the smaller scale, so a box squeezed by a shake never rewraps its text.
  const float scale = std::min(std::abs(node.frame.scale.x), std::abs(node.frame.scale.y));
  if (g->role() == UiRole::Image) {
    const auto& image = static_cast<const Image&>(*g);
    if (item.state == SelectableState::Disabled) {
      // Replaces the graphic's colour instead of multiplying it, keeping the graphic's alpha and
      // the groups' fade; the tint plays no part.
      if (auto it = targets.find(g); it != targets.end() && it->second.disabledFill.a > 0) {
        const Color fill = it->second.disabledFill;
        item.color = {fill.r, fill.g, fill.b, fill.a * g->color.a * alpha};
      }
    }
    item.shape = image.shape;
    item.shape.cornerRadius *= scale;
    item.shape.shadow *= scale;
    item.shape.dimBehind *= alpha;
    if (const Sprite* s = image.sprite.get(); s && s->texture) {
      item.texture = s->texture;
      Vec2 texSize(float(s->texture->width()), float(s->texture->height()));
      item.uvMin = Vec2(s->x, s->y) / texSize;
      item.uvMax = Vec2(s->x + s->width, s->y + s->height) / texSize;
    }
    // Must follow the texture coordinates, which ApplyFill narrows along with the rectangle. An
    // image dropped here is only left undrawn: HitTest can still find it.
    if (!ApplyFill(image, item) || item.color.a <= 0) return;
  } else {
    // Whatever is not an Image is cast to Text, so a further kind of graphic needs its own branch.
    const auto& text = static_cast<const Text&>(*g);
    item.kind = UiDrawKind::Text;
    item.runs = text.Runs();
    for (auto& run : item.runs) run.color = finish(run.color);
    item.fontPixels = text.fontSize * scale;
    item.alignment = text.alignment;
    item.face = text.face;
    if (!text.layoutText.empty()) {
      // The texts are compared without markup: with "Hel" shown of "Hello" the item carries
      // "Hello", while a shown text that is not its start leaves the item's layoutText empty.
      std::string shown, whole;
      for (const auto& run : item.runs) shown += run.text;
      for (const auto& run : text.richText ? ParseRichText(text.layoutText, text.color)
                                           : std::vector<TextRun>{{text.layoutText, text.color}}) {
        whole += run.text;
      }
      if (whole.starts_with(shown)) item.layoutText = std::move(whole);
    }
    if (InputField* field = focused.Get(); field && field->textComponent.Get() == &text) {
      item.caretIndex = field->caretPosition();
    }
    // An empty text with the caret in it is still drawn. Only the fade shared by all runs is
    // tested, not each run's own alpha.
    if ((item.runs.empty() && item.caretIndex < 0) || tint.a * alpha <= 0) return;
  }
  out.push_back(std::move(item));
}

}  // namespace eng
