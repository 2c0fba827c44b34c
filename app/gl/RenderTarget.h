#pragma once
#include "app/gl/GlApi.h"

namespace app {

/// The offscreen colour and depth buffers the scene is drawn into: multisampled
/// when asked, resolved into a single-sample colour buffer, then stretched
/// onto the window (this is how resolution scale and anti-aliasing are done).
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// (Re)creates the buffers when size or sample count changed; samples <= 1 means no MSAA.
  /// Returns false (logged) when the driver rejects the framebuffer.
  bool Ensure(int width, int height, int samples);
  /// Binds the framebuffer to draw the scene into.
  void BindForDrawing() const;
  /// Resolves the samples and stretches the picture over the window's framebuffer.
  void PresentTo(GLuint windowFramebuffer, int windowWidth, int windowHeight);
  /// Resolves the samples into ColorTexture() (a no-op without multisampling).
  void Resolve();
  /// The single-sample picture as a texture (linear filtering, clamped to its edges).
  GLuint ColorTexture() const { return resolveColor; }
  int Width() const { return width; }
  int Height() const { return height; }
  int Samples() const { return samples; }

 private:
  void Release();
  int width = 0, height = 0, samples = 0;
  GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
  GLuint resolveFbo = 0, resolveColor = 0, resolveDepth = 0;  // resolveColor: a texture
  /// Cleared when the driver refuses to resolve into the window (formats that differ, as GLES demands).
  bool directResolve = true;
};

/// Depth texture the directional light's shadow pass writes and the lit shader samples.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Creates or resizes the map (square, size texels); false (logged) on failure.
  bool Ensure(int size);
  void BindForDrawing() const;
  GLuint Texture() const { return depth; }
  int Size() const { return size; }

 private:
  void Release();
  int size = 0;
  GLuint fbo = 0, depth = 0;
};

}  // namespace app
