#include "content/models/Recipe.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace content {

namespace {

using engine::MeshBuilder;

constexpr float SMALL_ROUNDING = 0.1f;

float RoundBoxRadius(const glm::vec3& size) { return std::min({size.x, size.y, size.z}) * 0.25f; }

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

// A closed box of the recipe, in its own frame: the points whose distance
// from `core` is at most `reach` lie inside it. A round box counts only well
// inside its faceted rounding.
struct Solid {
    glm::mat4 toLocal;
    glm::vec3 core;
    float reach;
};

constexpr float INSIDE_MARGIN = 1e-3f;

std::vector<Solid> Solids(const std::vector<Ingredient>& parts) {
    std::vector<Solid> solids;
    for (const Ingredient& p : parts) {
        const glm::mat4 toLocal = glm::inverse(MeshBuilder::Pose(p.pos, p.euler));
        if (p.shape == Shape::Box) solids.push_back({toLocal, p.size * 0.5f - INSIDE_MARGIN, 0.0f});
        if (p.shape == Shape::RoundBox) {
            const float radius = RoundBoxRadius(p.size);
            solids.push_back({toLocal, p.size * 0.5f - radius, radius * 0.5f - INSIDE_MARGIN});
        }
    }
    return solids;
}

bool Inside(const Solid& s, const glm::vec3& point) {
    const glm::vec3 local(s.toLocal * glm::vec4(point, 1.0f));
    return glm::length(glm::max(glm::abs(local) - s.core, glm::vec3(0.0f))) <= s.reach;
}

// Parts sink into each other (a cabinet into its plinth, a knob into a
// panel): a triangle with every corner inside one closed convex box of the
// recipe can never be seen, so it is not drawn.
void DropBuried(engine::Mesh& mesh, const std::vector<Solid>& solids) {
    std::vector<uint32_t> kept;
    kept.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const bool buried = std::any_of(solids.begin(), solids.end(), [&](const Solid& s) {
            return Inside(s, mesh.positions[mesh.indices[i]]) && Inside(s, mesh.positions[mesh.indices[i + 1]]) &&
                   Inside(s, mesh.positions[mesh.indices[i + 2]]);
        });
        if (!buried) kept.insert(kept.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(i),
                                 mesh.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    mesh.indices = std::move(kept);
    mesh.Changed();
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
            const float radius = RoundBoxRadius(p.size);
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
    auto mesh = MeshBuilder::Merge(pieces);
    DropBuried(*mesh, Solids(parts));
    return mesh;
}

std::shared_ptr<engine::Mesh> Recipe::BakeWhenDrawn(std::vector<Ingredient> parts, std::vector<glm::vec4> palette) {
    auto mesh = Bake(parts, palette);
    mesh->MakeWhenDrawn([parts = std::move(parts), palette = std::move(palette)] { return Bake(parts, palette); });
    return mesh;
}

}  // namespace content
