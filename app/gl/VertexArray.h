#pragma once
#include <cstddef>
#include <initializer_list>

#include "app/gl/GlApi.h"

namespace app {

/// A vertex array with its vertex and index buffers: meshes fill it once,
/// CPU-built geometry (sprites, lines, particles, the widget layer) before
/// every draw. Moves, never copies (it owns GL names).
class VertexArray {
 public:
  struct Attribute {
    GLuint index;
    GLint size;
    GLenum type;
    bool normalized;
    size_t offset;
  };
  VertexArray() = default;
  ~VertexArray();
  VertexArray(VertexArray&& other) noexcept;
  VertexArray& operator=(VertexArray&& other) noexcept;
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  /// Makes the buffers for vertices of stride bytes with the given layout.
  void Init(GLsizei stride, std::initializer_list<Attribute> attributes);
  bool Initialised() const { return vao != 0; }
  /// Replaces the buffers' contents (usage: GL_STATIC_DRAW or GL_STREAM_DRAW) and
  /// leaves the vertex array bound for the draw calls that follow.
  void Fill(const void* vertices, size_t vertexBytes, const void* indices, size_t indexBytes, GLenum usage);
  void Bind() const { gl::BindVertexArray(vao); }

 private:
  void Release();
  GLuint vao = 0, vbo = 0, ibo = 0;
};

}  // namespace app
