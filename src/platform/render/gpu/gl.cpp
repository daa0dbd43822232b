/*
 * Builds shader programs and describes vertex inputs to GL. A program compiles its two stages,
 * gathers their remarks and links them; only the link's result is tested, since a stage that fails
 * to compile makes the link fail too. The remarks then go into the exception.
 */
#include "platform/render/gpu/gl.h"

#include <stdexcept>
#include <string>

namespace plummet::gl {
namespace {

// A software renderer's mediump is 16 bits wide, which is too coarse for depth.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// Answers with the compiler's remarks.
std::string AttachShader(GLuint program, GLenum kind, std::string_view body) {
  const std::string source = std::string(kPreamble).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char remarks[1024] = "";
  glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion, so it lives until its program goes.
  glDeleteShader(shader);
  return remarks;
}

}  // namespace

void Attribute(GLuint location, int count, size_t stride, size_t offset, GLenum type) {
  glEnableVertexAttribArray(location);
  // Types other than floats are normalized: a byte of 255 arrives as 1. The offset counts from the
  // start of the bound array buffer.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

Program::Program(std::string_view vertex, std::string_view fragment) {
  // GL calls need the open display's context, so this comes first.
  Display::Get();
  name_ = glCreateProgram();
  std::string remarks = AttachShader(name_, GL_VERTEX_SHADER, vertex);
  remarks += AttachShader(name_, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char linkRemarks[1024] = "";
  glGetProgramInfoLog(name_, sizeof linkRemarks, nullptr, linkRemarks);
  // A constructor that throws gets no destructor call, so the name is freed here.
  glDeleteProgram(name_);
  throw std::runtime_error("A shader does not build: " + remarks + linkRemarks);
}

Program::~Program() {
  if (Display::IsOpen()) glDeleteProgram(name_);
}

}  // namespace plummet::gl
