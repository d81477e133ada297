#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// One piece of a merged mesh: a mesh placed by a transform and tinted
// through its vertex colours. Parts with the same subMesh share a material slot.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 transform{1.0f};
    glm::vec4 color{1.0f};
    uint32_t subMesh = 0;
};

// Faces of a box, as bits: a box can leave out those nobody ever sees (the
// bottom of a tile on the floor, the top of a wall under its cap).
enum BoxFace : uint8_t {
    BOX_RIGHT = 1,  // +x
    BOX_LEFT = 2,
    BOX_TOP = 4,  // +y
    BOX_BOTTOM = 8,
    BOX_FRONT = 16,  // +z
    BOX_BACK = 32,
    BOX_ALL = 63,
};

// The procedural toolkit all content is made of. Every shape is centred on
// the origin; round shapes stand along +y. Low segment counts keep the
// flat, chunky look and the vertex counts small.
class MeshBuilder {
public:
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f), uint8_t faces = BOX_ALL);
    // A box whose edges and corners are rounded with the given radius; a face
    // left out takes its share of the rounded borders with it.
    static std::shared_ptr<Mesh> RoundedBox(const glm::vec3& size, float radius, int segments = 3,
                                            uint8_t faces = BOX_ALL);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 10);
    // height is the full length, caps included (at least 2 × radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                                         int rings = 8);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
    // A ring lying in the x-z plane; radius to the tube's centre line.
    static std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tube = 0.15f, int segments = 24,
                                       int sides = 10);
    // A flat ring in the x-z plane facing +y, between two radii (inner 0: a
    // disc). Markers on the floor: no underside or rim that nobody sees.
    static std::shared_ptr<Mesh> Annulus(float inner, float outer, int segments = 24);
    // A floor piece in the x-z plane, facing +y.
    static std::shared_ptr<Mesh> Plane(float width = 1.0f, float depth = 1.0f);
    // A card in the x-y plane facing -z, toward a camera behind it (billboards).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

    static std::shared_ptr<Mesh> Merge(const std::vector<MeshPart>& parts);
    // The same surface with every triangle on its own vertices and normal.
    static std::shared_ptr<Mesh> Faceted(const Mesh& mesh);

    // A transform for MeshPart: translate, rotate by Euler degrees, scale.
    static glm::mat4 Pose(const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.0f),
                          const glm::vec3& scale = glm::vec3(1.0f));
};

}  // namespace engine
