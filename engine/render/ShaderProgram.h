#pragma once
#include <string>
#include <unordered_map>

namespace engine {

// A linked GLSL program. A compile or link error is printed once and leaves
// the program unusable (ok() false) rather than crashing the game.
class ShaderProgram {
public:
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool ok() const { return program != 0; }
    void Use() const;
    // Location of a uniform, -1 when the program has none of that name.
    int Uniform(const char* uniformName);

private:
    unsigned program = 0;
    std::unordered_map<std::string, int> locations;
};

}  // namespace engine
