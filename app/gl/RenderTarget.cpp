/*
 * Manages the offscreen framebuffers for the scene and for the shadow depth. Both classes follow
 * one pattern: Ensure builds or reuses the GL objects and leaves framebuffer 0 bound,
 * BindForDrawing selects them and sets the viewport, and Release returns everything to zero. With
 * multisampling the scene goes into renderbuffers, which cannot be sampled, and a blit resolves
 * them into a texture or straight into the window. Without it, the scene is drawn directly into
 * the framebuffer that holds the texture.
 */
#include "app/gl/RenderTarget.h"

#include <string>

#include "engine/core/Log.h"

namespace app {

namespace {

// Checks whichever framebuffer is bound to GL_FRAMEBUFFER, so the caller must have it bound with
// its attachments in place.
bool Complete(const char* what) {
  GLenum status = gl::CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  eng::Log::Error(std::string(what) + ": framebuffer incomplete, status " + std::to_string(status));
  return false;
}

GLuint MakeRenderbuffer(GLenum format, int width, int height, int samples) {
  GLuint rb = 0;
  gl::GenRenderbuffers(1, &rb);
  gl::BindRenderbuffer(GL_RENDERBUFFER, rb);
  if (samples > 1) {
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    gl::RenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  return rb;
}

/// A texture of one level, filtered linearly and clamped to its edges, left bound.
GLuint MakeTexture(GLint internalFormat, int width, int height, GLenum format, GLenum type) {
  GLuint texture = 0;
  gl::GenTextures(1, &texture);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  gl::TexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
  // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
  // incomplete.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

/// Copies the colour of one framebuffer over another (stretched when sizes differ) and leaves the destination bound.
void Blit(GLuint from, GLuint to, int fromWidth, int fromHeight, int toWidth, int toHeight) {
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, from);
  gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  const bool sameSize = fromWidth == toWidth && fromHeight == toHeight;
  // At equal sizes each pixel maps to exactly one pixel, so nearest copies it unchanged; linear is
  // needed only for stretching.
  gl::BlitFramebuffer(0, 0, fromWidth, fromHeight, 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
  // Binds the destination for reading as well, undoing the split read and draw bindings.
  gl::BindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
  GLuint fbos[] = {msaaFbo, resolveFbo};
  GLuint rbs[] = {msaaColor, msaaDepth, resolveDepth};
  // GL ignores zero names in these delete calls, so a partly built target can be released too.
  gl::DeleteFramebuffers(2, fbos);
  gl::DeleteRenderbuffers(3, rbs);
  if (resolveColor) gl::DeleteTextures(1, &resolveColor);
  // Zeroing the names and sizes makes a second Release harmless and forces the next Ensure to
  // build again.
  msaaFbo = msaaColor = msaaDepth = resolveFbo = resolveColor = resolveDepth = 0;
  width = height = samples = 0;
}

bool RenderTarget::Ensure(int w, int h, int s) {
  // Done before the comparison, so that requests for 0 and 1 samples count as the same target.
  if (s < 1) s = 1;
  if (w == width && h == height && s == samples && resolveFbo) return true;
  Release();
  GLint maxSamples = 1;
  gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  if (s > maxSamples) s = maxSamples;
  width = w;
  height = h;
  samples = s;

  resolveColor = MakeTexture(GL_RGBA8, w, h, GL_RGBA, GL_UNSIGNED_BYTE);
  gl::BindTexture(GL_TEXTURE_2D, 0);
  gl::GenFramebuffers(1, &resolveFbo);
  gl::BindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor, 0);
  // With anti-aliasing the scene is drawn into the multisampled buffers: the resolve needs no depth.
  if (s == 1) {
    resolveDepth = MakeRenderbuffer(GL_DEPTH24_STENCIL8, w, h, 1);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resolveDepth);
  }
  bool ok = Complete("RenderTarget::Ensure");

  if (ok && s > 1) {
    // The resolve target is built first in either case; these buffers are added beside it, with
    // the same size and colour format, so that the samples can be resolved into it.
    msaaColor = MakeRenderbuffer(GL_RGBA8, w, h, s);
    msaaDepth = MakeRenderbuffer(GL_DEPTH24_STENCIL8, w, h, s);
    gl::GenFramebuffers(1, &msaaFbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
    ok = Complete("RenderTarget::Ensure");
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  // A failure in either framebuffer drops both, so after false no half-built target remains and
  // all names are 0.
  if (!ok) Release();
  return ok;
}

void RenderTarget::BindForDrawing() const {
  gl::BindFramebuffer(GL_FRAMEBUFFER, msaaFbo ? msaaFbo : resolveFbo);
  gl::Viewport(0, 0, width, height);
}

// The direct path bypasses resolveColor, so a caller that wants to sample ColorTexture must call
// Resolve itself.
void RenderTarget::PresentTo(GLuint windowFramebuffer, int windowWidth, int windowHeight) {
  const bool sameSize = width == windowWidth && height == windowHeight;
  // A multisampled buffer resolves straight into a window of its size, saving a full-screen copy.
  if (msaaFbo && sameSize && directResolve) {
    Blit(msaaFbo, windowFramebuffer, width, height, width, height);
    // A refused blit shows only in GL's error state. Once cleared, directResolve stays false even
    // when Ensure rebuilds the buffers, and later frames take the two-step path below.
    directResolve = gl::GetError() == GL_NO_ERROR;
    if (directResolve) return;
    eng::Log::Info("RenderTarget: the driver resolves only through a buffer of its own");
  }
  // Resolving and stretching are separate steps: a 960 x 540 target is first resolved at 960 x
  // 540, then scaled linearly to a 1920 x 1080 window.
  Resolve();
  Blit(resolveFbo, windowFramebuffer, width, height, windowWidth, windowHeight);
}

void RenderTarget::Resolve() {
  if (msaaFbo) Blit(msaaFbo, resolveFbo, width, height, width, height);
}

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Release() {
  if (fbo) gl::DeleteFramebuffers(1, &fbo);
  if (depth) gl::DeleteTextures(1, &depth);
  fbo = depth = 0;
  size = 0;
}

bool ShadowMap::Ensure(int s) {
  if (s == size && fbo) return true;
  Release();
  size = s;
  depth = MakeTexture(GL_DEPTH_COMPONENT24, s, s, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
  // These settings apply to the depth texture because MakeTexture left it bound. They make a
  // shadow sampler return a comparison rather than the depth: with 0.5 stored, a reference of 0.4
  // passes and 0.6 fails.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl::GenFramebuffers(1, &fbo);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  // A depth-only framebuffer: no colour buffer to draw to or read from.
  GLenum none = GL_NONE;
  gl::DrawBuffers(1, &none);
  gl::ReadBuffer(GL_NONE);
  bool ok = Complete("ShadowMap::Ensure");
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) Release();
  return ok;
}

void ShadowMap::BindForDrawing() const {
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl::Viewport(0, 0, size, size);
}

}  // namespace app
