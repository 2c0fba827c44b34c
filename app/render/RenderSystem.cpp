/*
 * Runs a frame in fixed order: collect the world into the reused frame, draw the scene, then paint
 * the widgets over it with the scene's own cache.
 */
#include "app/render/RenderSystem.h"

#include "app/render/QualityProfile.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiPainter.h"
#include "app/render/WidgetLayer.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace app {

void RenderSystem::SetSurfaceSize(int w, int h) {
  // Zero or negative sizes become 1, because the renderer divides by the window's size.
  width = w > 0 ? w : 1;
  height = h > 0 ? h : 1;
}

int RenderSystem::LastDrawCalls() const { return scene.LastStats().drawCalls; }

void RenderSystem::Render() {
  collector.Collect(frame);
  const int level = eng::QualitySettings::GetQualityLevel();
  scene.Draw(frame, ProfileFor(level, eng::QualitySettings::Current()), width, height);
  ui.Begin(width, height);
  if (const auto* widgets = eng::World::Current().GetSystem<eng::UiSystem>()) {
    WidgetLayer::Draw(widgets->BuildDrawList(), ui, scene.Cache(), height);
  }
  ui.End();
}

}  // namespace app
