#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "kits/indicator/OffscreenMarker.h"

namespace kit {

/// One marker as the indicator showed it at its last late step.
struct IndicatorPointer {
  eng::Ref<OffscreenMarker> marker;
  bool onScreen = false;  ///< icon over the target; false: arrow at the edge
  eng::Vec2 screen{0, 0};  ///< centre of the widget, screen pixels
  float angle = 0;         ///< arrows: degrees counter-clockwise from +x towards the target
  eng::Ref<eng::SceneObject> widget;
};

/// Points at every enabled OffscreenMarker, seen through its camera. Sits on an
/// object under a canvas that covers the screen; its widgets (UI images that do
/// not take the pointer) are pooled as children of that object. Each late step a
/// target in front of the camera and inside its viewport gets an icon over it;
/// any other target gets an arrow on the viewport's edge (edgeMargin inside it),
/// turned towards the target, the direction mirrored when the target is behind.
///
/// Camera: the camera field, or, while it is empty, what cameraProvider returns at
/// a late step; the step that takes a camera draws nothing. The indicator keeps a
/// camera it has, even while that camera is disabled.
class OffscreenIndicator final : public eng::Component {
 public:
  /// After the camera rigs posed the camera (the virtual-camera brain runs at 1000).
  static constexpr int kStepOrder = 1100;

  eng::Ref<eng::Camera> camera;
  /// Asked at each late step while there is no camera; null means none yet.
  std::function<eng::Camera*()> cameraProvider;
  /// Shown unturned pointing right (+x); turned about the screen normal towards the target.
  eng::SpritePtr arrowSprite;
  /// The icon of markers without their own.
  eng::SpritePtr defaultIcon;
  eng::Vec2 iconSize{40, 40};   ///< canvas units
  eng::Vec2 arrowSize{40, 40};  ///< canvas units
  /// Canvas units from an arrow's centre to the viewport's edge.
  float edgeMargin = 40;

  /// What the last late step showed, in marker enable order; borrowed until the next late step.
  const std::vector<IndicatorPointer>& Pointers() const { return pointers; }

  void OnStart() override;
  void OnLateFrame() override;

 private:
  /// Where and how a marker shows; false when it shows nothing.
  bool Place(const eng::Camera& cam, const OffscreenMarker& marker, eng::Vec2 marginPixels, IndicatorPointer& out) const;
  /// The pooled widget at index (made when the pool is short), active.
  eng::SceneObject* WidgetAt(size_t index);
  /// Deactivates the pooled widgets from index on.
  void HideFrom(size_t index);

  std::vector<eng::Ref<eng::SceneObject>> pool;
  std::vector<IndicatorPointer> pointers;
};

}  // namespace kit
