/*
 * Owns a vertex array with its two buffers and passes that ownership on by move. Init records the
 * layout, and Fill replaces the data as often as needed without touching it. A zero name means
 * nothing is owned, which the destructor, the moves and Initialised all rely on.
 */
#include "app/gl/VertexArray.h"

#include <utility>

namespace app {

VertexArray::~VertexArray() { Release(); }

// The members start at 0 through their default initialisers, so the Release inside the assignment
// finds nothing to delete.
VertexArray::VertexArray(VertexArray&& other) noexcept { *this = std::move(other); }

VertexArray& VertexArray::operator=(VertexArray&& other) noexcept {
  if (this != &other) {
    Release();
    // Zeroing the source keeps its destructor from deleting names that now belong here.
    vao = std::exchange(other.vao, 0);
    vbo = std::exchange(other.vbo, 0);
    ibo = std::exchange(other.ibo, 0);
  }
  return *this;
}

void VertexArray::Release() {
  if (vao) gl::DeleteVertexArrays(1, &vao);
  if (vbo) gl::DeleteBuffers(1, &vbo);
  if (ibo) gl::DeleteBuffers(1, &ibo);
  vao = vbo = ibo = 0;
}

void VertexArray::Init(GLsizei stride, std::initializer_list<Attribute> attributes) {
  gl::GenVertexArrays(1, &vao);
  gl::GenBuffers(1, &vbo);
  gl::GenBuffers(1, &ibo);
  gl::BindVertexArray(vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
  // Bound while the vertex array is, so the array records it; each attribute pointer likewise
  // records the vertex buffer bound at that moment.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  for (const Attribute& a : attributes) {
    gl::EnableVertexAttribArray(a.index);
    gl::VertexAttribPointer(a.index, a.size, a.type, a.normalized ? GL_TRUE : GL_FALSE, stride,
                            reinterpret_cast<void*>(a.offset));
  }
  gl::BindVertexArray(0);
}

void VertexArray::Fill(const void* vertices, size_t vertexBytes, const void* indices, size_t indexBytes, GLenum usage) {
  gl::BindVertexArray(vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
  // Orphaning the old storage lets the driver keep drawing from it while we write the new one.
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), nullptr, usage);
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes), vertices);
  if (indices) {
    // Reaches this object's index buffer through the vertex array bound above.
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexBytes), nullptr, usage);
    gl::BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indexBytes), indices);
  }
}

}  // namespace app
