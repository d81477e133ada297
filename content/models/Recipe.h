#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace content {

enum class Shape { Box, RoundBox, Cylinder, Sphere, Torus, Cone, Capsule };

// One primitive of a model: its shape fills `size` (the box around it) at
// `pos`, turned by `euler` degrees, painted with colour number `colour` of
// the recipe's palette. A torus lies flat; its tube is a tenth of its size.
struct Ingredient {
    Shape shape = Shape::Box;
    glm::vec3 pos{0.0f};
    glm::vec3 size{1.0f};
    glm::vec3 euler{0.0f};
    int colour = 0;
};

// Models as tables: a list of primitives merged into one vertex-coloured
// mesh, drawn with a single white material.
class Recipe {
public:
    static std::shared_ptr<engine::Mesh> Bake(const std::vector<Ingredient>& parts,
                                              const std::vector<glm::vec4>& palette);
    // The same, for a model that may never be drawn (a room's furniture, a
    // weapon for its icon): only its bounds stay on the CPU, the arrays are
    // baked again when the renderer first uploads it (Mesh::MakeWhenDrawn).
    static std::shared_ptr<engine::Mesh> BakeWhenDrawn(std::vector<Ingredient> parts, std::vector<glm::vec4> palette);
};

// A design table looked up by name; a name it lacks picks the design at
// `fallback` (wrapped), so every catalogue id still gets a look.
template <class Design>
const Design& FindDesign(const std::vector<Design>& designs, std::string_view name, int32_t fallback) {
    for (const Design& d : designs)
        if (d.name == name) return d;
    return designs[static_cast<size_t>(std::abs(fallback)) % designs.size()];
}

template <class Design>
bool HasDesign(const std::vector<Design>& designs, std::string_view name) {
    for (const Design& d : designs)
        if (d.name == name) return true;
    return false;
}

}  // namespace content
