/*
 * Turns GLSL text into a linked GL program on first demand and caches both the program and its
 * uniform locations. ok(), Use and Uniform all go through Built, which compiles the two stages,
 * links them and remembers the outcome, failure included. The GL calls act on the current context,
 * so one must be current at the first use and when a built program is destroyed.
 */
#include "engine/render/ShaderProgram.h"

#include <cstring>

#include <epoxy/gl.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

GLuint Compile(const char* name, GLenum stage, const char* source, const char* defines) {
    const GLuint shader = glCreateShader(stage);
    // The version line must come first; the defines follow it.
    const char* rest = std::strchr(source, '\n');
    // For a source starting "#version 330 core\n" the first part is 18 characters, newline
    // included. A source without a newline becomes the first part whole, and the rest is empty.
    rest = rest ? rest + 1 : source + std::strlen(source);
    const char* parts[3] = {source, defines, rest};
    // A length of -1 tells GL that the string ends at its null; the version line has none, so its
    // length is given.
    const GLint lengths[3] = {static_cast<GLint>(rest - source), -1, -1};
    glShaderSource(shader, 3, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::LogWarning("shader %s (%s) does not compile: %s", name,
                      stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* programName, const char* vertexSource, const char* fragmentSource,
                             const char* defines)
    : name(programName), sources{vertexSource, fragmentSource, defines} {}

unsigned ShaderProgram::Built() const {
    if (built) return program;
    // Set before compiling, so a failed build is not tried, or warned about, again; program then
    // stays 0.
    built = true;
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, sources[0], sources[2]);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, sources[1], sources[2]);
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char log[2048] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            Debug::LogWarning("shader %s does not link: %s", name, log);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A shader still attached is only marked here and goes with its program. If one stage failed,
    // this frees the other.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return program;
}

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

void ShaderProgram::Use() const { glUseProgram(Built()); }

int ShaderProgram::Uniform(const char* uniformName) {
    const auto it = locations.find(uniformName);
    if (it != locations.end()) return it->second;
    // A failed build is remembered as -1 too, a location that glUniform calls silently ignore.
    const int location = Built() ? glGetUniformLocation(program, uniformName) : -1;
    locations.emplace(uniformName, location);
    return location;
}

}  // namespace engine
