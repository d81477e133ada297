#include "content/models/Recipe.h"

#include <algorithm>

#include "engine/render/MeshBuilder.h"

namespace content {

namespace {

using engine::MeshBuilder;

constexpr float SMALL_ROUNDING = 0.1f;

// Unit shapes filling the box [-0.5, 0.5]^3, scaled to each part's size.
const std::shared_ptr<engine::Mesh>& Unit(Shape shape) {
    static const std::shared_ptr<engine::Mesh> box = MeshBuilder::Box(glm::vec3(1.0f));
    static const std::shared_ptr<engine::Mesh> cylinder = MeshBuilder::Cylinder(0.5f, 1.0f, 14);
    static const std::shared_ptr<engine::Mesh> sphere = MeshBuilder::Sphere(0.5f, 14, 9);
    static const std::shared_ptr<engine::Mesh> torus = MeshBuilder::Torus(0.45f, 0.05f, 18, 8);
    static const std::shared_ptr<engine::Mesh> cone = MeshBuilder::Cone(0.5f, 1.0f, 14);
    switch (shape) {
        case Shape::Cylinder: return cylinder;
        case Shape::Sphere: return sphere;
        case Shape::Torus: return torus;
        case Shape::Cone: return cone;
        default: return box;
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> Recipe::Bake(const std::vector<Ingredient>& parts, const std::vector<glm::vec4>& palette) {
    std::vector<engine::MeshPart> pieces;
    pieces.reserve(parts.size());
    for (const Ingredient& p : parts) {
        const glm::vec4 colour = palette.empty() ? glm::vec4(1.0f) : palette[static_cast<size_t>(p.colour) % palette.size()];
        if (p.shape == Shape::RoundBox) {
            // Rounded at its real size, so the corners stay round. A small rounding
            // spans a few pixels at the game's sizes: one step through it reads as round.
            const float radius = std::min({p.size.x, p.size.y, p.size.z}) * 0.25f;
            const int steps = radius < SMALL_ROUNDING ? 1 : 2;
            pieces.push_back({MeshBuilder::RoundedBox(p.size, radius, steps), MeshBuilder::Pose(p.pos, p.euler), colour});
        } else if (p.shape == Shape::Capsule) {
            const float radius = std::min(p.size.x, p.size.z) * 0.5f;
            pieces.push_back({MeshBuilder::Capsule(radius, std::max(p.size.y, 2.0f * radius), 12, 6),
                              MeshBuilder::Pose(p.pos, p.euler), colour});
        } else {
            pieces.push_back({Unit(p.shape), MeshBuilder::Pose(p.pos, p.euler, p.size), colour});
        }
    }
    return MeshBuilder::Merge(pieces);
}

std::shared_ptr<engine::Mesh> Recipe::BakeWhenDrawn(std::vector<Ingredient> parts, std::vector<glm::vec4> palette) {
    auto mesh = Bake(parts, palette);
    mesh->MakeWhenDrawn([parts = std::move(parts), palette = std::move(palette)] { return Bake(parts, palette); });
    return mesh;
}

}  // namespace content
