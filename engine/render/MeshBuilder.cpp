/*
 * Builds meshes from shape parameters. Round shapes describe a profile that Lathe turns around the
 * y axis, boxes sample each face on a grid that BoxFace bends round the borders, and Plane and
 * Quad list their corners directly. All of these feed a Builder, whose Finish settles the winding
 * from the normals, so a shape must supply outward normals but may list its corners either way
 * round. Merge and Faceted rework existing meshes into a new one instead, and rely on the winding
 * those already have.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;

// Collects vertices and triangles; Finish() turns every triangle's front to
// the side its vertex normals point to, so no shape has to get the winding
// right by hand, and drops triangles without area (poles, seams, caps).
class Builder {
public:
    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(n);
        mesh->uvs.push_back(uv);
        return static_cast<uint32_t>(mesh->positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { mesh->indices.insert(mesh->indices.end(), {a, b, c}); }
    // Corners in order around the quad.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Finish(const char* name) {
        std::vector<uint32_t> kept;
        kept.reserve(mesh->indices.size());
        const auto& p = mesh->positions;
        const auto& n = mesh->normals;
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
            const glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
            // `face` is as long as twice the triangle's area, so this drops areas below about
            // 5e-8.
            if (glm::dot(face, face) < 1e-14f) continue;
            // The cross product points out of the front, so a negative dot means the triangle
            // faces away from its normals. A Plane of 2 by 2 starts with face (0, -4, 0) against a
            // normal sum of (0, 3, 0): the dot is -12, and b and c trade places.
            if (glm::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
            kept.insert(kept.end(), {a, b, c});
        }
        mesh->indices = std::move(kept);
        mesh->name = name;
        mesh->Changed();
        // The member is handed over, which leaves the builder without a mesh: Finish is the last
        // call on it.
        return std::move(mesh);
    }

private:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

// A point of a profile turned around the y axis.
struct ProfilePoint {
    // Distance from the y axis; at 0 the whole ring falls on one point, and one triangle of each
    // quad there has no area.
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up) in the plane of the profile
    float v;
};

// Surfaces of revolution: spheres, capsules, cylinders, cones, tori. Two
// profile points at one place with different normals make a hard edge.
std::shared_ptr<Mesh> Lathe(const std::vector<ProfilePoint>& profile, int segments, const char* name) {
    segments = std::max(segments, 3);
    Builder b;
    const int columns = segments + 1;  // the seam is doubled for its texture coordinates
    for (const ProfilePoint& pp : profile) {
        for (int j = 0; j < columns; ++j) {
            const float u = static_cast<float>(j) / segments;
            const float a = u * 2.0f * PI;
            const float c = std::cos(a), s = std::sin(a);
            const glm::vec3 n = glm::normalize(glm::vec3(pp.normal.x * c, pp.normal.y, pp.normal.x * s));
            b.Vertex({pp.radius * c, pp.y, pp.radius * s}, n, {u, pp.v});
        }
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < segments; ++j) {
            // Vertices lie row by row in a builder that started empty, so the index follows from
            // the position: with 4 segments there are 5 columns, and row 1, column 2 is vertex 7.
            const auto at = [&](size_t row, int col) { return static_cast<uint32_t>(row * columns + col); };
            b.Quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
        }
    }
    return b.Finish(name);
}

// Flat discs closing a lathe at height y, facing up or down.
void AddCap(std::vector<ProfilePoint>& profile, float radius, float y, float up, bool fromCentre) {
    const ProfilePoint centre{0.0f, y, {0.0f, up}, up > 0 ? 1.0f : 0.0f};
    const ProfilePoint rim{radius, y, {0.0f, up}, up > 0 ? 1.0f : 0.0f};
    // The order has to carry on the profile: a cap that opens it runs from the centre out to the
    // rim, one that closes it from the rim in. The other way round, the neighbouring band would
    // start from the centre.
    if (fromCentre) {
        profile.push_back(centre);
        profile.push_back(rim);
    } else {
        profile.push_back(rim);
        profile.push_back(centre);
    }
}

// One face of a (rounded) box: a grid over the face whose samples (in
// [-1, 1] of the half sizes along u and v) run through the rounded border.
void BoxFace(Builder& b, const glm::vec3& half, float radius, const glm::vec3& normal, const glm::vec3& uAxis,
             const glm::vec3& vAxis, const std::vector<float>& su, const std::vector<float>& sv) {
    const glm::vec3 inner = half - glm::vec3(radius);
    // The axes are unit vectors along x, y or z, so the dot with their absolute value picks out
    // the half size on that axis.
    const float hu = glm::dot(glm::abs(uAxis), half), hv = glm::dot(glm::abs(vAxis), half);
    const float hn = glm::dot(glm::abs(normal), half);
    const int cu = static_cast<int>(su.size()), cv = static_cast<int>(sv.size());
    uint32_t base = 0;
    for (int j = 0; j < cv; ++j)
        for (int i = 0; i < cu; ++i) {
            const glm::vec3 onBox = normal * hn + uAxis * (su[i] * hu) + vAxis * (sv[j] * hv);
            // `core` is the nearest point of the box shrunk by the radius, and the vertex sits one
            // radius from it towards the sample. With half sizes 1 and radius 0.5, the corner (1,
            // 1, 1) has core (0.5, 0.5, 0.5) and lands at about 0.79 on each axis. With radius 0
            // the two points coincide, and the face normal stands in for the direction.
            const glm::vec3 core = glm::clamp(onBox, -inner, inner);
            const glm::vec3 out = onBox - core;
            const glm::vec3 n = glm::dot(out, out) > 1e-12f ? glm::normalize(out) : normal;
            const uint32_t index = b.Vertex(core + n * radius, n, {(su[i] + 1.0f) * 0.5f, (sv[j] + 1.0f) * 0.5f});
            if (i == 0 && j == 0) base = index;
        }
    for (int j = 0; j + 1 < cv; ++j)
        for (int i = 0; i + 1 < cu; ++i) {
            const uint32_t a = base + j * cu + i;
            b.Quad(a, a + 1, a + 1 + cu, a + cu);
        }
}

// Sample positions along one face axis, as fractions of the half size:
// `segments` steps through each rounded border (even angles), one across the flat middle.
std::vector<float> BorderSteps(float half, float radius, int segments) {
    std::vector<float> lower;
    // Each face covers 45 degrees of a rounded edge and its neighbour the rest. The tangent places
    // the samples on the flat face so that the directions from the core are evenly spaced. Half 1,
    // radius 0.5 and one segment give -1 and -0.5, mirrored below to 0.5 and 1.
    for (int k = segments; k >= 0; --k) {
        const float angle = (PI / 4.0f) * static_cast<float>(k) / segments;
        lower.push_back(-(half - radius + radius * std::tan(angle)) / half);
    }
    std::vector<float> steps = lower;
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) steps.push_back(-*it);
    return steps;
}

std::shared_ptr<Mesh> BoxShape(const glm::vec3& size, float radius, int segments, uint8_t keep, const char* name) {
    // A size of zero still gets a little thickness, which keeps BorderSteps from dividing by zero.
    const glm::vec3 half = glm::max(size * 0.5f, glm::vec3(1e-4f));
    // Beyond the smallest half size, the borders of opposite sides would overlap.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    Builder b;
    struct Face {
        glm::vec3 n, u, v;
    };
    // In each row cross(u, v) is -n, so images on the faces all have the same handedness. The
    // quads therefore start out facing inwards, and Finish turns them.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (int i = 0; i < 6; ++i) {
        // Bit i keeps row i of the table: a mask of 4 builds the +y face alone, and 0 leaves the
        // mesh empty.
        if (!(keep & (1 << i))) continue;
        const Face& f = faces[i];
        // The borders are sampled per axis, as the face's sides may differ.
        const float hu = glm::dot(glm::abs(f.u), half), hv = glm::dot(glm::abs(f.v), half);
        const std::vector<float> su = radius > 0.0f && segments > 0 ? BorderSteps(hu, radius, segments)
                                                                    : std::vector<float>{-1.0f, 1.0f};
        const std::vector<float> sv = radius > 0.0f && segments > 0 ? BorderSteps(hv, radius, segments)
                                                                    : std::vector<float>{-1.0f, 1.0f};
        BoxFace(b, half, radius, f.n, f.u, f.v, su, sv);
    }
    return b.Finish(name);
}

}  // namespace

// With no segments each face is just its four corners, unshared with the other faces, so the edges
// stay hard.
std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size, uint8_t faces) {
    return BoxShape(size, 0.0f, 0, faces, "Box");
}

std::shared_ptr<Mesh> MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments, uint8_t faces) {
    return BoxShape(size, radius, std::max(segments, 1), faces, "RoundedBox");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    // Runs from the top pole to the bottom one, both included, so there are rings + 1 rows and v
    // falls from 1 to 0.
    for (int i = 0; i <= rings; ++i) {
        const float t = PI * static_cast<float>(i) / rings;
        profile.push_back({radius * std::sin(t), radius * std::cos(t), {std::sin(t), std::cos(t)},
                           1.0f - static_cast<float>(i) / rings});
    }
    return Lathe(profile, segments, "Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int rings) {
    const int half = std::max(rings / 2, 1);
    // `height` counts the round ends: radius 0.5 and height 2 put the half spheres' centres at y =
    // 0.5 and -0.5. A height under twice the radius gives a plain sphere.
    const float offset = std::max(height * 0.5f - radius, 0.0f);
    const float total = 2.0f * half + 1.0f;
    std::vector<ProfilePoint> profile;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i <= half; ++i) {
            // Both sides have a row at the equator, and the band between those two is the straight
            // wall. With 4 rings, v steps evenly through 1, 0.8, 0.6 on the upper half and 0.4,
            // 0.2, 0 on the lower.
            const float t = PI * 0.5f * static_cast<float>(side * half + i) / half;
            const float y = radius * std::cos(t) + (side == 0 ? offset : -offset);
            const float v = 1.0f - static_cast<float>(side * (half + 1) + i) / total;
            profile.push_back({radius * std::sin(t), y, {std::sin(t), std::cos(t)}, v});
        }
    }
    return Lathe(profile, segments, "Capsule");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    std::vector<ProfilePoint> profile;
    AddCap(profile, radius, h, 1.0f, true);
    // The rim's place is repeated with an outward normal for a hard edge. The band between the two
    // copies has no area, so Finish drops it; 8 segments leave 32 triangles.
    profile.push_back({radius, h, {1.0f, 0.0f}, 1.0f});
    profile.push_back({radius, -h, {1.0f, 0.0f}, 0.0f});
    AddCap(profile, radius, -h, -1.0f, false);
    return Lathe(profile, segments, "Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // Perpendicular to the side in the profile's plane: radius 3 and height 4 give (0.8, 0.6), and
    // the side runs along (3, -4), so the dot is 0.
    const glm::vec2 slope = glm::normalize(glm::vec2(height, radius));
    std::vector<ProfilePoint> profile;
    profile.push_back({0.0f, h, slope, 1.0f});
    profile.push_back({radius, -h, slope, 0.0f});
    AddCap(profile, radius, -h, -1.0f, false);
    return Lathe(profile, segments, "Cone");
}

std::shared_ptr<Mesh> MeshBuilder::Torus(float radius, float tube, int segments, int sides) {
    sides = std::max(sides, 3);
    std::vector<ProfilePoint> profile;
    // The last point repeats the first one's place with v = 1, so the texture closes around the
    // tube.
    for (int i = 0; i <= sides; ++i) {
        const float t = 2.0f * PI * static_cast<float>(i) / sides;
        profile.push_back({radius + tube * std::cos(t), tube * std::sin(t), {std::cos(t), std::sin(t)},
                           static_cast<float>(i) / sides});
    }
    return Lathe(profile, segments, "Torus");
}

std::shared_ptr<Mesh> MeshBuilder::Annulus(float inner, float outer, int segments) {
    const glm::vec2 up(0.0f, 1.0f);
    return Lathe({{inner, 0.0f, up, 0.0f}, {outer, 0.0f, up, 1.0f}}, segments, "Annulus");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth) {
    const float x = width * 0.5f, z = depth * 0.5f;
    const glm::vec3 up(0, 1, 0);
    Builder b;
    // C++ does not fix the order in which these arguments are evaluated. That only changes which
    // index a corner gets; Quad still receives the corners in order around the face.
    b.Quad(b.Vertex({-x, 0, -z}, up, {0, 0}), b.Vertex({x, 0, -z}, up, {1, 0}), b.Vertex({x, 0, z}, up, {1, 1}),
           b.Vertex({-x, 0, z}, up, {0, 1}));
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    const float x = width * 0.5f, y = height * 0.5f;
    // The front looks towards -z, so it is seen by a viewer looking along +z.
    const glm::vec3 back(0, 0, -1);
    Builder b;
    b.Quad(b.Vertex({-x, -y, 0}, back, {0, 0}), b.Vertex({x, -y, 0}, back, {1, 0}),
           b.Vertex({x, y, 0}, back, {1, 1}), b.Vertex({-x, y, 0}, back, {0, 1}));
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Merge(const std::vector<MeshPart>& parts) {
    auto out = std::make_shared<Mesh>();
    out->name = "Merged";
    uint32_t slots = 0;
    size_t vertices = 0;
    for (const MeshPart& part : parts)
        if (part.mesh) {
            // The highest slot decides the count: parts in slots 0 and 2 make three sub-meshes,
            // the middle one empty, so that sub-mesh numbers still match the slots asked for.
            slots = std::max(slots, part.subMesh + 1);
            vertices += part.mesh->positions.size();
        }
    // Sized once: a room's merge runs to thousands of corners.
    out->positions.reserve(vertices);
    out->normals.reserve(vertices);
    out->uvs.reserve(vertices);
    out->colors.reserve(vertices);
    std::vector<std::vector<uint32_t>> bySlot(slots);
    for (const MeshPart& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        const uint32_t base = static_cast<uint32_t>(out->positions.size());
        // The inverse transpose keeps normals perpendicular under uneven scale. Scaling x by 2
        // takes the tangent (1, -1, 0) to (2, -1, 0) and the normal (1, 1, 0) to (0.5, 1, 0), and
        // their dot is still 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (size_t i = 0; i < m.positions.size(); ++i) {
            out->positions.push_back(glm::vec3(part.transform * glm::vec4(m.positions[i], 1.0f)));
            const glm::vec3 n = normalMatrix * (i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0));
            out->normals.push_back(glm::dot(n, n) > 1e-12f ? glm::normalize(n) : glm::vec3(0, 1, 0));
            out->uvs.push_back(i < m.uvs.size() ? m.uvs[i] : glm::vec2(0.0f));
            out->colors.push_back(part.color * (i < m.colors.size() ? m.colors[i] : glm::vec4(1.0f)));
        }
        // A mirroring transform turns faces inside out unless the winding flips too.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
        std::vector<uint32_t>& target = bySlot[part.subMesh];
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            target.push_back(base + m.indices[i]);
            target.push_back(base + m.indices[i + (mirrored ? 2 : 1)]);
            target.push_back(base + m.indices[i + (mirrored ? 1 : 2)]);
        }
    }
    size_t indices = 0;
    for (const auto& slot : bySlot) indices += slot.size();
    out->indices.reserve(indices);
    for (const auto& slot : bySlot) {
        // The start is read before the slot's indices are appended, so each run begins where the
        // last one ended.
        out->subMeshes.push_back({static_cast<uint32_t>(out->indices.size()), static_cast<uint32_t>(slot.size())});
        out->indices.insert(out->indices.end(), slot.begin(), slot.end());
    }
    // An empty list already means one sub-mesh over all indices.
    if (out->subMeshes.size() == 1) out->subMeshes.clear();
    out->Changed();
    return out;
}

// Gives each triangle three corners of its own, so that they can share its flat normal. The normal
// follows the winding, not the source's normals, and the source's arrays must still be on the CPU.
std::shared_ptr<Mesh> MeshBuilder::Faceted(const Mesh& mesh) {
    auto out = std::make_shared<Mesh>();
    out->name = mesh.name;
    for (size_t s = 0; s < mesh.SubMeshCount(); ++s) {
        const SubMesh sub = mesh.GetSubMesh(s);
        const uint32_t start = static_cast<uint32_t>(out->indices.size());
        for (uint32_t i = sub.indexStart; i + 2 < sub.indexStart + sub.indexCount; i += 3) {
            const uint32_t tri[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
            const glm::vec3 face = glm::cross(mesh.positions[tri[1]] - mesh.positions[tri[0]],
                                              mesh.positions[tri[2]] - mesh.positions[tri[0]]);
            // A triangle without area is kept with a normal pointing up, so the sub-meshes keep
            // their number of triangles.
            const glm::vec3 n = glm::dot(face, face) > 1e-14f ? glm::normalize(face) : glm::vec3(0, 1, 0);
            for (uint32_t v : tri) {
                out->indices.push_back(static_cast<uint32_t>(out->positions.size()));
                out->positions.push_back(mesh.positions[v]);
                out->normals.push_back(n);
                out->uvs.push_back(v < mesh.uvs.size() ? mesh.uvs[v] : glm::vec2(0.0f));
                // No bounds check here: Changed() on the source has made its colours either empty
                // or one per vertex.
                if (!mesh.colors.empty()) out->colors.push_back(mesh.colors[v]);
            }
        }
        if (!mesh.subMeshes.empty())
            out->subMeshes.push_back({start, static_cast<uint32_t>(out->indices.size()) - start});
    }
    out->Changed();
    return out;
}

glm::mat4 MeshBuilder::Pose(const glm::vec3& position, const glm::vec3& euler, const glm::vec3& scale) {
    // Read from right to left: scale, then rotate, then move. With no rotation, scale 2 and
    // position (1, 0, 0), the point (1, 0, 0) goes to (2, 0, 0) and then to (3, 0, 0).
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Transform::FromEuler(euler)) *
           glm::scale(glm::mat4(1.0f), scale);
}

}  // namespace engine
