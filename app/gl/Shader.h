#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/gl/GlApi.h"
#include "engine/core/MathUtil.h"

namespace app {

/// A linked GLSL program. Sources are written in the subset shared by GLSL
/// 3.30 core and GLSL ES 3.00, without a #version line: the prelude for the
/// current context is put in front at build time.
class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// Compiles and links; false (and the driver's message logged) on failure.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  void Use() const { gl::UseProgram(program); }
  bool Valid() const { return program != 0; }
  /// Location of a uniform, -1 when the program has none of that name (looked up once).
  GLint Uniform(const char* name);

  void Set(const char* name, int v) { gl::Uniform1i(Uniform(name), v); }
  void Set(const char* name, float v) { gl::Uniform1f(Uniform(name), v); }
  void Set(const char* name, eng::Vec2 v) { gl::Uniform2f(Uniform(name), v.x, v.y); }
  void Set(const char* name, eng::Vec3 v) { gl::Uniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, eng::Vec4 v) { gl::Uniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const eng::Mat4& m) { gl::UniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }

  /// The #version and precision lines for the current context.
  static std::string Prelude();

 private:
  GLuint program = 0;
  std::unordered_map<std::string, GLint> uniforms;
};

}  // namespace app
