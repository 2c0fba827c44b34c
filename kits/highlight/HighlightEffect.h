#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace kit {

/// A renderer to draw with an outline, and the outline's colour.
struct HighlightedRenderer {
  eng::Renderer* renderer;  ///< borrowed for one frame
  eng::Color color;
};

/// Outlines one target object while highlighted: the renderer draws every active,
/// enabled renderer of the target and its active descendants a second time as a
/// rim in outlineColor. A destroyed target reads as none.
class HighlightEffect final : public eng::Component {
 public:
  bool highlighted = false;
  eng::Ref<eng::SceneObject> target;
  eng::Color outlineColor{1, 0.85f, 0.2f, 1};

  /// The target, null when empty or destroyed.
  eng::SceneObject* Target() const { return target.Get(); }
  /// The renderers this effect outlines now: none unless it is active, enabled and highlighted with a target.
  std::vector<eng::Renderer*> OutlinedRenderers() const;
  /// What every enabled effect outlines now, in the order the effects were enabled (the renderer's query).
  static std::vector<HighlightedRenderer> ActiveTargets();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kit
