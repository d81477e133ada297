#pragma once
#include <unordered_map>

namespace engine {

// A linked GLSL program, compiled when first used: a variant no screen
// draws with costs the launch nothing. A compile or link error is printed
// once and leaves the program unusable (ok() false) rather than crashing
// the game.
class ShaderProgram {
public:
    // `defines` ("#define LIT\n" ...) go after each source's #version line.
    // The texts are kept by address until the first use (string literals).
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines = "");
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool ok() const { return Built() != 0; }
    void Use() const;
    // Location of a uniform, -1 when the program has none of that name. The
    // name is a string literal: it is remembered by its address, so a lookup
    // costs no string and no allocation.
    int Uniform(const char* uniformName);

private:
    const char* name;
    const char* sources[3];  // vertex, fragment, defines
    mutable bool built = false;
    mutable unsigned program = 0;

    unsigned Built() const;
    std::unordered_map<const char*, int> locations;
};

}  // namespace engine
