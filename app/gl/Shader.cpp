/*
 * Compiles two stages, links them into a program and caches its uniform locations by name. Build
 * may be called again on the same object: the new program replaces the old one only once it has
 * linked. Uniform values go to the program in use, so Use must come before Set.
 */
#include "app/gl/Shader.h"

#include <vector>

#include "engine/core/Log.h"

namespace app {

namespace {

GLuint Compile(std::string_view name, GLenum stage, std::string_view body) {
  // The prelude goes first because #version must precede the rest of the source. The joined string
  // is also null-terminated, which the null length array below relies on and a string_view does
  // not promise.
  std::string source = Shader::Prelude();
  source += body;
  GLuint shader = gl::CreateShader(stage);
  const char* text = source.c_str();
  gl::ShaderSource(shader, 1, &text, nullptr);
  gl::CompileShader(shader);
  GLint ok = 0;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so that log.data() is a valid empty string when the driver has no
    // message.
    std::vector<char> log(size_t(length > 1 ? length : 1));
    gl::GetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    eng::Log::Error("Shader::Build: " + std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                    " stage does not compile, " + log.data());
    gl::DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Shader::~Shader() {
  if (program) gl::DeleteProgram(program);
}

std::string Shader::Prelude() {
  // GLSL ES has no default precision for floats in fragment shaders, nor for shadow samplers.
  if (gl::isEs) return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
  return "#version 330 core\n";
}

bool Shader::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Tested after both stages have compiled, so errors in both are logged in one run.
  if (!vs || !fs) {
    if (vs) gl::DeleteShader(vs);
    if (fs) gl::DeleteShader(fs);
    return false;
  }
  GLuint p = gl::CreateProgram();
  gl::AttachShader(p, vs);
  gl::AttachShader(p, fs);
  gl::LinkProgram(p);
  // A shader still attached is only marked for deletion and goes away with its program.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl::GetProgramInfoLog(p, sizeof log, nullptr, log);
    eng::Log::Error("Shader::Build: " + std::string(name) + " does not link, " + log);
    gl::DeleteProgram(p);
    return false;
  }
  if (program) gl::DeleteProgram(program);
  program = p;
  // Locations belong to one linked program and may differ in the next.
  uniforms.clear();
  return true;
}

GLint Shader::Uniform(const char* name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  GLint location = gl::GetUniformLocation(program, name);
  // A result of -1 is cached too; GL silently ignores values set at that location.
  uniforms.emplace(name, location);
  return location;
}

}  // namespace app
