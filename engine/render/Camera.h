#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth };

/// A rectangle: normalised (0..1 of the screen) for Camera::rect, pixels for pixelRect().
struct ViewRect {
  float x = 0, y = 0, width = 1, height = 1;
};

/// A view into the scene, drawn into its viewport rect of the window. Looks
/// along its object's forward (+Z) axis with +Y up; the object's scale is ignored.
/// Screen points are pixels with the origin at the bottom left, y up; their z
/// is the distance in front of the camera along its forward axis.
class Camera final : public Component {
 public:
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// Cameras draw in increasing depth: a higher one draws later, on top.
  float depth = 0;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  /// Normalised viewport; clipped to the screen.
  ViewRect rect;
  bool orthographic = false;
  /// Half the vertical size of the view when orthographic.
  float orthographicSize = 5;

  /// The viewport in pixels of the current Screen size.
  ViewRect pixelRect() const;
  /// Viewport width / height.
  float aspect() const;
  /// World to camera space (+Z forward, left-handed), from position and rotation only.
  Mat4 ViewMatrix() const;
  /// Camera space to clip space; NDC x, y and z in -1..1 with z -1 at the near
  /// plane and +1 at the far plane, w = camera-space z (usable by GL as it is).
  Mat4 ProjectionMatrix() const;

  /// Screen point of a world point; z = its distance in front of the camera
  /// (negative behind it, where x and y are mirrored as the projection gives them).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// World point at screen (x, y) and distance z in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// Ray from the near plane through the screen point (z ignored), unit direction.
  Ray ScreenPointToRay(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const { return ScreenPointToRay(Vec3(screen, 0)); }
  /// Like ScreenToWorldPoint with x, y normalised over the viewport (0..1, origin bottom left).
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  /// The first enabled camera (in enable order) on an active object tagged "MainCamera"; null if none.
  static Camera* main();
  /// Every enabled camera on an active object, by increasing depth (ties in enable order).
  static std::vector<Camera*> allCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// World point at normalised device x, y (-1..1) and distance z in front.
  Vec3 NdcToWorld(Vec2 ndc, float z) const;
  Mat4 CameraToWorld() const;
};

}  // namespace eng
