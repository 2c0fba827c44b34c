/*
 * Gathers a frame's lighting into one set of values, which is then uploaded to one program after
 * another. Of starts from the struct's defaults, which stand for no room, no sun and no fog, and
 * overwrites them only where the frame has such a thing.
 */
#include "app/render/SceneLighting.h"

#include <cmath>

#include "app/render/ColorSpace.h"

namespace app {

namespace {

struct Hemisphere {
  eng::Vec3 sky, equator, ground;
};

Hemisphere Linear(const eng::SkyLight& light, float exposure) {
  const float scale = light.intensity * exposure;
  return {LinearOf(light.sky) * scale, LinearOf(light.equator) * scale, LinearOf(light.ground) * scale};
}

}  // namespace

SceneLighting SceneLighting::Of(const RenderFrame& frame) {
  const eng::Environment& env = frame.environment;
  SceneLighting out;
  out.skyZenith = {env.skyZenith.r, env.skyZenith.g, env.skyZenith.b};
  out.skyHorizon = {env.skyHorizon.r, env.skyHorizon.g, env.skyHorizon.b};
  out.skyGround = {env.skyGround.r, env.skyGround.g, env.skyGround.b};
  const Hemisphere ambient = Linear(env.ambient, env.exposure);
  out.ambientSky = ambient.sky;
  out.ambientEquator = ambient.equator;
  out.ambientGround = ambient.ground;
  const eng::Vec3 roomSize = env.room.box.size();
  // A box that is flat on any axis counts as no room: the default bounds, min above max, stay and
  // contain no point.
  if (roomSize.x > 0 && roomSize.y > 0 && roomSize.z > 0) {
    out.roomMin = env.room.box.min();
    out.roomMax = env.room.box.max();
    const Hemisphere room = Linear(env.room.light, env.exposure);
    out.roomSky = room.sky;
    out.roomEquator = room.equator;
    out.roomGround = room.ground;
  }
  const LightItem& light = frame.light;
  if (light.present) {
    out.lightDirection = eng::Normalize(light.direction);
    out.lightColor = LinearOf(light.color) * (light.intensity * env.exposure);
    if (env.sunSize > 0) {
      // sunSize is the disc's full angle in degrees: 10 gives a radius of 5, so the outer cosine
      // is 0.9962 and the inner one, at 3.5 degrees, 0.9981.
      const float radius = glm::radians(env.sunSize) * 0.5f;
      out.sunColor = {light.color.r, light.color.g, light.color.b};
      out.sunDisc = {std::cos(radius), std::cos(radius * 0.7f)};
    }
  }
  // Start 50 and end 250 give {50, 0.005}. Equal or reversed distances keep the default, which
  // also avoids a division by zero.
  if (env.fogEnd > env.fogStart) out.fog = {env.fogStart, 1.0f / (env.fogEnd - env.fogStart)};
  return out;
}

void SceneLighting::SetSky(Shader& program) const {
  program.Set("uSkyZenith", skyZenith);
  program.Set("uSkyHorizon", skyHorizon);
  program.Set("uSkyGround", skyGround);
}

// The sun disc's values are not sent here; the sky pass sets them itself.
void SceneLighting::SetLit(Shader& program) const {
  SetSky(program);
  program.Set("uAmbientSky", ambientSky);
  program.Set("uAmbientEquator", ambientEquator);
  program.Set("uAmbientGround", ambientGround);
  program.Set("uRoomMin", roomMin);
  program.Set("uRoomMax", roomMax);
  program.Set("uRoomSky", roomSky);
  program.Set("uRoomEquator", roomEquator);
  program.Set("uRoomGround", roomGround);
  program.Set("uLightDirection", lightDirection);
  program.Set("uLightColor", lightColor);
  program.Set("uFog", fog);
}

}  // namespace app
