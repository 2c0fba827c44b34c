/*
 * Answers text queries about the running game with JSON. fs_web_probe picks the helper by the
 * query's first word; a missing world or an unknown query comes back as an error object, and a
 * name that is not found as "found": false.
 */
#include "app/platform/web/WebProbe.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/platform/web/WebCanvas.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

// Not owned; while it is null, widget queries answer "found": false.
const WebCanvas* probeCanvas = nullptr;

nlohmann::json Widget(eng::World& world, std::string_view name) {
  auto* ui = world.GetSystem<eng::UiSystem>();
  eng::SceneObject* widget = ui ? ui->FindWidget(name) : nullptr;
  const std::optional<eng::UiFrame> frame = widget ? eng::UiFrame::Of(*widget) : std::nullopt;
  if (!frame || !probeCanvas) return {{"found", false}};
  const eng::ScreenRect r = frame->rect();
  const double ratio = probeCanvas->PixelRatio();
  const double height = probeCanvas->CssHeight();
  // Screen pixels count up from the bottom, CSS pixels down from the top, so the top edge comes
  // from max.y. With ratio 2, a CSS height of 600 and max.y of 1000, top is 600 - 500 = 100.
  return {{"found", true},
          {"left", r.min.x / ratio},
          {"top", height - r.max.y / ratio},
          {"width", r.size().x / ratio},
          {"height", r.size().y / ratio}};
}

nlohmann::json Object(eng::World& world, std::string_view name) {
  eng::SceneObject* o = world.FindObject(name);
  if (!o) return {{"found", false}};
  const eng::Vec3 p = o->transform()->position();
  const eng::Vec3 e = o->transform()->eulerAngles();
  return {{"found", true}, {"position", {p.x, p.y, p.z}}, {"angles", {e.x, e.y, e.z}}};
}

}  // namespace

void SetProbeCanvas(const WebCanvas* canvas) { probeCanvas = canvas; }

}  // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE const char* fs_web_probe(const char* query) {
  // Static so that the returned pointer outlives the call; the next query overwrites it, so the
  // caller must copy the text first.
  static std::string answer;
  const std::string_view q = query;
  nlohmann::json out = {{"error", "no world"}};
  if (eng::World::HasCurrent()) {
    eng::World& world = eng::World::Current();
    if (q.starts_with("widget ")) {
      // Both prefixes are seven characters long with their space, and the name is everything
      // after, spaces included.
      out = app::Widget(world, q.substr(7));
    } else if (q.starts_with("object ")) {
      out = app::Object(world, q.substr(7));
    } else if (q == "clock") {
      out = {{"time", world.clock().scaledTime}, {"frames", world.clock().frameCount}, {"held", world.AppPaused()}};
    } else {
      out = {{"error", "unknown query"}};
    }
  }
  answer = out.dump();
  return answer.c_str();
}
