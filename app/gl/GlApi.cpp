/*
 * Fills the pointers declared in the header by asking the caller's lookup for each name. A missing
 * one is logged and the loop goes on, so one log lists them all.
 */
#include "app/gl/GlApi.h"

#include <string>

#include "engine/core/Log.h"

namespace gl {

bool Load(ProcLookup lookup) {
  bool ok = true;
#define FS_GL_LOAD(upper, name)                                                \
  name = reinterpret_cast<PFNGL##upper##PROC>(lookup("gl" #name));            \
  if (!name) {                                                                 \
    eng::Log::Error(std::string("gl::Load: missing entry point, gl") + #name); \
    ok = false;                                                                \
  }
  FS_GL_FUNCTIONS(FS_GL_LOAD)
#undef FS_GL_LOAD
  return ok;
}

}  // namespace gl
