#pragma once
#include <cstddef>
#include <initializer_list>

#include "app/gl/GlApi.h"

namespace app {

/// A vertex (and index) buffer refilled for every draw: CPU-built geometry
/// such as sprites, lines, particles and the widget layer.
class StreamBuffer {
 public:
  struct Attribute {
    GLuint index;
    GLint size;
    GLenum type;
    bool normalized;
    size_t offset;
  };
  StreamBuffer() = default;
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  /// Makes the buffers for vertices of stride bytes with the given layout.
  void Init(GLsizei stride, std::initializer_list<Attribute> attributes);
  /// Uploads and binds; the vertex array stays bound for the draw calls that follow.
  void Fill(const void* vertices, size_t vertexBytes, const void* indices = nullptr, size_t indexBytes = 0);

 private:
  GLuint vao = 0, vbo = 0, ibo = 0;
};

}  // namespace app
