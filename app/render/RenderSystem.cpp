#include "app/render/RenderSystem.h"

#include "app/render/QualityProfile.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiPainter.h"

namespace app {

void RenderSystem::SetSurfaceSize(int w, int h) {
  width = w > 0 ? w : 1;
  height = h > 0 ? h : 1;
}

int RenderSystem::LastDrawCalls() const { return scene.LastStats().drawCalls; }

void RenderSystem::Render() {
  collector.Collect(frame);
  const int level = eng::QualitySettings::GetQualityLevel();
  scene.Draw(frame, ProfileFor(level, eng::QualitySettings::Current()), width, height);
  ui.Begin(width, height);
  ui.End();
}

}  // namespace app
