/*
 * Builds a program from two shader bodies under the same defines. Compile errors don't stop it at
 * once: their messages are collected, and only a failed link throws them, together with the
 * linker's own.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

/// Compiles a shader into the program and returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version must come first in the source, ahead of any define.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source.append(defines).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> messages{};
    glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here and lives on until its program is deleted.
    glDeleteShader(shader);
    return messages.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id(glCreateProgram()) {
    std::string messages = Attach(id, GL_VERTEX_SHADER, defines, vertexSource);
    messages += Attach(id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    std::array<char, 2048> linker{};
    glGetProgramInfoLog(id, linker.size(), nullptr, linker.data());
    // A constructor that throws never reaches the destructor, so the program is released here,
    // once its log is read.
    glDeleteProgram(id);
    throw std::runtime_error("The graphics driver refused a shader: " + messages + linker.data());
}

}  // namespace engine
