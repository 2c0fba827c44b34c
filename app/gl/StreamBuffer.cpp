/*
 * Holds GPU storage for geometry that is rebuilt often. Init must run once before the first Fill,
 * since it creates the buffers and records the layout in the vertex array; Fill then only replaces
 * the contents.
 */
#include "app/gl/StreamBuffer.h"

namespace app {

StreamBuffer::~StreamBuffer() {
  if (vao) gl::DeleteVertexArrays(1, &vao);
  if (vbo) gl::DeleteBuffers(1, &vbo);
  if (ibo) gl::DeleteBuffers(1, &ibo);
}

void StreamBuffer::Init(GLsizei stride, std::initializer_list<Attribute> attributes) {
  gl::GenVertexArrays(1, &vao);
  gl::GenBuffers(1, &vbo);
  gl::GenBuffers(1, &ibo);
  gl::BindVertexArray(vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
  // The vertex array remembers this binding, so Fill gets the index buffer back just by binding
  // the array.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  for (const Attribute& a : attributes) {
    gl::EnableVertexAttribArray(a.index);
    gl::VertexAttribPointer(a.index, a.size, a.type, a.normalized ? GL_TRUE : GL_FALSE, stride,
                            reinterpret_cast<void*>(a.offset));
  }
  gl::BindVertexArray(0);
}

void StreamBuffer::Fill(const void* vertices, size_t vertexBytes, const void* indices, size_t indexBytes) {
  gl::BindVertexArray(vao);
  // The array buffer binding is not part of the vertex array and must be set again before writing.
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
  // Orphaning the old storage lets the driver keep drawing from it while we write the new one.
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), nullptr, GL_STREAM_DRAW);
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes), vertices);
  // Without indices the index buffer keeps its former contents.
  if (indices) {
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexBytes), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indexBytes), indices);
  }
}

}  // namespace app
