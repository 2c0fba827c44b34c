/*
 * Creates a WebGL 2 context on the page's canvas and keeps its drawing buffer in step with the
 * canvas's size on the page. Fit measures the canvas and stores its size and pixel ratio; the
 * getters only repeat those values, so they are as old as the last Fit.
 */
#include "app/platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "app/gl/GlApi.h"
#include "engine/core/Log.h"

namespace app {

namespace {
constexpr const char* kCanvas = "#canvas";

void* LookUp(const char* name) { return emscripten_webgl_get_proc_address(name); }
}  // namespace

WebCanvas::~WebCanvas() {
  // Valid context handles are positive; 0 means none, and a failed creation gives 0 or a negative
  // error code.
  if (context > 0) emscripten_webgl_destroy_context(context);
}

bool WebCanvas::Open() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // The page behind never shows through, and the renderer resolves its own multisampling.
  attributes.alpha = false;
  attributes.antialias = false;
  attributes.depth = true;
  attributes.stencil = false;
  attributes.premultipliedAlpha = true;
  attributes.preserveDrawingBuffer = false;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  attributes.enableExtensionsByDefault = true;
  context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    eng::Log::Warning("WebCanvas::Open: no WebGL 2 context on " + std::string(kCanvas) + ", " +
                      std::to_string(context));
    context = 0;
    return false;
  }
  gl::isEs = true;
  if (!gl::Load(&LookUp)) return false;
  description = std::string(reinterpret_cast<const char*>(gl::GetString(GL_VERSION))) + " (" +
                reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)) + ")";
  int w = 0, h = 0;
  // The first Fit fills in the sizes, so they are usable as soon as Open succeeds.
  Fit(w, h);
  return true;
}

void WebCanvas::Fit(int& w, int& h) {
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
  // A canvas 390.4 CSS pixels wide on a 3x screen is clamped to ratio 2 and gets 781 pixels. One
  // without any size still gets 1 by 1.
  const int wantWidth = std::max(1, int(std::lround(cssWidth * ratio)));
  const int wantHeight = std::max(1, int(std::lround(cssHeight * ratio)));
  // Setting a canvas's size clears its drawing buffer even when the size is the same, so it is
  // done only on a change.
  if (wantWidth != width || wantHeight != height) {
    emscripten_set_canvas_element_size(kCanvas, wantWidth, wantHeight);
    width = wantWidth;
    height = wantHeight;
  }
  w = width;
  h = height;
}

void WebCanvas::Size(int& w, int& h) const {
  w = width;
  h = height;
}

}  // namespace app
