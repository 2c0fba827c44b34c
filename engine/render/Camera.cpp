/*
 * Converts between world, screen and viewport points for a camera placed by its object's position
 * and rotation. The way to the screen goes through the view and projection matrices; the way back
 * rebuilds a camera-space point from the visible half-height at the given depth, so both must use
 * the same field of view and aspect. Enabling and disabling keep the render list that main and
 * allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"

namespace eng {

ViewRect Camera::pixelRect() const {
  float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
  // Both edges are clamped, not the size: x = -0.25 with width 1 gives edges 0 and 0.75, so the
  // visible width is 0.75.
  float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
  float w = float(Screen::width()), h = float(Screen::height());
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  ViewRect p = pixelRect();
  // An empty viewport counts as square, which avoids a division by zero.
  return p.width > 0 && p.height > 0 ? p.width / p.height : 1.0f;
}

Mat4 Camera::CameraToWorld() const {
  Transform* t = transform();
  return glm::translate(Mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
}

Mat4 Camera::ViewMatrix() const { return glm::inverse(CameraToWorld()); }

Mat4 Camera::ProjectionMatrix() const {
  float a = aspect();
  if (orthographic) {
    float s = orthographicSize;
    return glm::orthoLH_NO(-s * a, s * a, -s, s, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec4 view = ViewMatrix() * Vec4(world, 1);
  Vec4 clip = ProjectionMatrix() * view;
  float w = std::abs(clip.w) < 1e-7f ? std::copysign(1e-7f, clip.w) : clip.w;
  ViewRect p = pixelRect();
  return {p.x + (clip.x / w + 1) * 0.5f * p.width, p.y + (clip.y / w + 1) * 0.5f * p.height, view.z};
}

Vec3 Camera::NdcToWorld(Vec2 ndc, float z) const {
  // Perspective view height grows with z: at 60 degrees and z = 10 it is tan(30°) * 10, about
  // 5.77. Orthographic height ignores z.
  float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * z;
  Vec3 local{ndc.x * halfHeight * aspect(), ndc.y * halfHeight, z};
  return Vec3(CameraToWorld() * Vec4(local, 1));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  ViewRect p = pixelRect();
  // On an axis where the viewport has no size, the centre (0) is used.
  Vec2 ndc{p.width > 0 ? (screen.x - p.x) / p.width * 2 - 1 : 0, p.height > 0 ? (screen.y - p.y) / p.height * 2 - 1 : 0};
  return NdcToWorld(ndc, screen.z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return NdcToWorld(Vec2(viewport) * 2.0f - 1.0f, viewport.z);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
  Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // At least one unit beyond the near plane, so the two points stay apart and give a direction.
  Vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, std::max(farClipPlane, nearClipPlane + 1)});
  Vec3 direction = Normalize(farPoint - nearPoint);
  return {nearPoint, direction == Vec3(0) ? transform()->forward() : direction};
}

Camera* Camera::main() {
  for (Camera* c : RenderList<Camera>::Live()) {
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = RenderList<Camera>::Live();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

void Camera::OnEnable() { RenderList<Camera>::Add(this); }
void Camera::OnDisable() { RenderList<Camera>::Remove(this); }

}  // namespace eng
