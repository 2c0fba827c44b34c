#pragma once
#include "app/render/FrameCollector.h"
#include "app/render/RenderFrame.h"
#include "engine/core/WorldSystem.h"

namespace app {

class SceneRenderer;
class UiPainter;

/// The render step of the frame: collects what the world shows, draws the
/// scene at the current quality level, then the widget layer on top, into the
/// window's framebuffer (the caller swaps). Add it last, with a GL context current.
class RenderSystem : public eng::WorldSystem {
 public:
  RenderSystem(SceneRenderer& scene, UiPainter& ui) : scene(scene), ui(ui) {}
  /// The drawable's size in pixels, set by the main loop every frame.
  void SetSurfaceSize(int width, int height);
  void Render() override;
  const RenderFrame& LastFrame() const { return frame; }
  /// Draw calls of the last frame's scene (shadow pass included), without the widget layer.
  int LastDrawCalls() const;

 private:
  SceneRenderer& scene;
  UiPainter& ui;
  FrameCollector collector;
  RenderFrame frame;
  int width = 1, height = 1;
};

}  // namespace app
