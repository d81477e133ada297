#pragma once
#include <unordered_map>

namespace engine {

// A linked GLSL program. A compile or link error is printed once and leaves
// the program unusable (ok() false) rather than crashing the game.
class ShaderProgram {
public:
    // `defines` ("#define LIT\n" ...) go after each source's #version line.
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines = "");
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool ok() const { return program != 0; }
    void Use() const;
    // Location of a uniform, -1 when the program has none of that name. The
    // name is a string literal: it is remembered by its address, so a lookup
    // costs no string and no allocation.
    int Uniform(const char* uniformName);

private:
    unsigned program = 0;
    std::unordered_map<const char*, int> locations;
};

}  // namespace engine
