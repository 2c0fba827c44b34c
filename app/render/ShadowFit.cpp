#include "app/render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/render/SceneRenderer.h"

namespace app {

namespace {

/// Centre (along the view's axis) and radius of the smallest sphere holding the apex and the cap of
/// a cone of half-angle theta cut at distance: sqrt(max(c^2, d^2 - 2 d c cos(theta) + c^2, (d - c)^2)).
eng::Vec2 ConeSphere(float distance, float cosTheta) {
  const float c = std::min(distance, distance / (2 * std::max(cosTheta, 1e-3f)));
  const float rim = distance * distance - 2 * distance * c * cosTheta + c * c;
  return {c, std::sqrt(std::max({c * c, rim, (distance - c) * (distance - c)}))};
}

}  // namespace

ShadowFit FitShadow(const ViewItem& view, eng::Vec3 lightDirection, float distance, int mapSize) {
  // The view's widest ray runs to a corner of its far rectangle: tan = sqrt(tx^2 + ty^2), where a
  // perspective projection holds 1 / tx and 1 / ty on its diagonal; an orthographic one (w = 1)
  // sees a box, which the cone of a right angle covers near enough.
  const bool perspective = view.projection[3][3] == 0;
  const float tx = perspective ? 1 / view.projection[0][0] : 1, ty = perspective ? 1 / view.projection[1][1] : 1;
  const float cosTheta = 1 / std::sqrt(1 + tx * tx + ty * ty);
  const eng::Vec2 sphere = ConeSphere(distance, cosTheta);
  const float radius = sphere.y;

  const eng::Vec3 dir = eng::Normalize(lightDirection);
  const eng::Vec3 up = std::abs(dir.y) > 0.99f ? eng::Vectors::Forward : eng::Vectors::Up;
  const eng::Mat4 rotation = glm::mat4_cast(eng::LookRotation(dir, up));
  eng::Vec3 center = view.position + view.forward * sphere.x;
  ShadowFit fit;
  fit.texel = 2 * radius / float(std::max(mapSize, 1));
  eng::Vec3 local = eng::Vec3(glm::transpose(rotation) * eng::Vec4(center, 0));
  local.x = std::floor(local.x / fit.texel) * fit.texel;
  local.y = std::floor(local.y / fit.texel) * fit.texel;
  center = eng::Vec3(rotation * eng::Vec4(local, 0));
  const float reach = radius + 25;  // towards the light: casters up to about 18 m above the ground
  const eng::Mat4 lightToWorld = glm::translate(eng::Mat4(1), center - dir * reach) * rotation;
  const eng::Mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, reach + radius);
  fit.lightViewProjection = projection * SceneRenderer::EngineToGl() * glm::inverse(lightToWorld);
  return fit;
}

}  // namespace app
