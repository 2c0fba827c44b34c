/*
 * Creates the window and its GL context together, trying desktop OpenGL first and OpenGL ES
 * second, then loads the entry points and sets the sync. The other methods hand the window to SDL
 * as it is, so they need an Open that succeeded. Whatever Open leaves in the members, the
 * destructor releases.
 */
#include "app/platform/SdlWindow.h"

#include <SDL.h>

#include "app/gl/GlApi.h"
#include "engine/core/Log.h"

namespace app {

namespace {

void* LookUp(const char* name) { return SDL_GL_GetProcAddress(name); }

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void RequestContext(bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

SdlWindow::~SdlWindow() {
  // The context goes before the window it was made for. When Open found no context it has already
  // shut video down and left both members null, so the last line does not do so twice.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (window || context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const WindowConfig& config) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    eng::Log::Warning(std::string("SdlWindow::Open: no video, ") + SDL_GetError());
    return false;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  for (bool es : {false, true}) {
    // With openGlEs set the desktop attempt is skipped, so the only choice is ES 3.0.
    if (config.openGlEs && !es) continue;
    RequestContext(es);
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                              config.height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) {
      gl::isEs = es;
      break;
    }
    // The window was made for the attributes of this attempt, so the next one starts with a new
    // window.
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
  }
  if (!context) {
    eng::Log::Warning(std::string("SdlWindow::Open: no OpenGL 3.3 or ES 3.0 context, ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Looking up entry points needs a current context; SDL_GL_CreateContext has just made this one
  // current.
  if (!gl::Load(&LookUp)) return false;
  SetVsync(config.vsync);
  description = std::string(gl::isEs ? "OpenGL ES " : "OpenGL ") +
                reinterpret_cast<const char*>(gl::GetString(GL_VERSION)) + " (" +
                reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)) + ")";
  return true;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window); }

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window, &width, &height); }

void SdlWindow::SetFullscreen(bool on) { SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void SdlWindow::SetVsync(bool on) {
  // Adaptive sync first where the driver has it; plain vsync otherwise.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

}  // namespace app
