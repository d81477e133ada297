#pragma once
#include <memory>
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
};

}  // namespace content
