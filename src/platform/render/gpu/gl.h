#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>

#include "platform/render/display.h"

// Owners of GL objects, for the platform's .cpp files only. Making one opens the display.
namespace plummet::gl {

template <auto Make, auto Delete>
class Object {
 public:
  Object() {
    Display::Get();
    Make(1, &name_);
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // A closed display has taken its objects with it.
  ~Object() {
    if (Display::IsOpen()) Delete(1, &name_);
  }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

// Binds the buffer and replaces its content with a vector's or a span's.
template <class Items>
void Fill(GLenum target, const Buffer& buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

// Feeds a shader input from the bound array buffer: floats, or bytes that stand for 0 to 1.
void Attribute(GLuint location, int count, size_t stride, size_t offset, GLenum type = GL_FLOAT);

// A pair of shaders. The version line and high precision are put before both; a fault throws.
class Program {
 public:
  Program(std::string_view vertex, std::string_view fragment);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(name_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_ = 0;
};

}  // namespace plummet::gl
