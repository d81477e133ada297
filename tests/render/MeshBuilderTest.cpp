/*
 * Checks the geometry of generated meshes straight from their vertex and index arrays, without
 * drawing anything. Most checks walk the indices three at a time and take a triangle's direction
 * from its winding through FaceNormal, so a wrong index order fails even where the stored vertex
 * normals are right. Solids and flat shapes run as parameter tables; box face masks, ring area,
 * merging and faceting have tests of their own that compare against counts, areas or positions
 * worked out here.
 */
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace {

using engine::Mesh;
using engine::MeshBuilder;

// Cross product of two edges, left unnormalised: its direction follows the winding and its length
// is twice the triangle's area. AnnulusTest relies on that length, so callers that need a unit
// vector normalise it themselves.
glm::vec3 FaceNormal(const Mesh& m, size_t i) {
    const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
    return glm::cross(b - a, c - a);
}

glm::vec3 Centroid(const Mesh& m, size_t i) {
    return (m.positions[m.indices[i]] + m.positions[m.indices[i + 1]] + m.positions[m.indices[i + 2]]) / 3.0f;
}

// The point inside the solid that a surface point should face away from.
using Core = std::function<glm::vec3(const glm::vec3&)>;
const Core ORIGIN = [](const glm::vec3&) { return glm::vec3(0.0f); };
// A torus has a hole at the origin, so the inside point is the nearest one on the circle of radius
// 0.5 in the y = 0 plane. For p = (0.65, 0.1, 0) that is (0.5, 0, 0). The radius must match the
// first argument of the Torus case below. A point on the axis has no direction to normalise and
// gets the origin.
const Core RING = [](const glm::vec3& p) {
    const glm::vec2 xz(p.x, p.z);
    return glm::length(xz) > 1e-6f ? glm::vec3(glm::normalize(xz).x * 0.5f, 0.0f, glm::normalize(xz).y * 0.5f)
                                   : glm::vec3(0.0f);
};

struct ShapeCase {
    const char* name;
    // A factory rather than a mesh, so each test builds a fresh one.
    std::function<std::shared_ptr<Mesh>()> make;
    // Half sizes, as bounds() reports them: a box of {1, 2, 3} has {0.5, 1, 1.5}.
    glm::vec3 extents;
    Core core;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, EveryTriangleFacesOutOfTheSolid) {
    const auto mesh = GetParam().make();
    ASSERT_FALSE(mesh->indices.empty());
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const glm::vec3 c = Centroid(*mesh, i);
        // The comparison is strict, so a triangle of zero area, whose normal is the zero vector,
        // fails as well as one that faces inward.
        ASSERT_GT(glm::dot(FaceNormal(*mesh, i), c - GetParam().core(c)), 0.0f) << "triangle " << i / 3;
    }
}

TEST_P(ShapeTest, BoundsMatchTheRequestedSize) {
    const auto mesh = GetParam().make();
    const glm::vec3 e = mesh->bounds().extents;
    EXPECT_NEAR(e.x, GetParam().extents.x, 1e-4f);
    EXPECT_NEAR(e.y, GetParam().extents.y, 1e-4f);
    EXPECT_NEAR(e.z, GetParam().extents.z, 1e-4f);
    // Extents alone would also match a shape that sits off the origin.
    EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-4f);
}

TEST_P(ShapeTest, VertexNormalsAreUnitLength) {
    const auto mesh = GetParam().make();
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    for (const glm::vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"Box", [] { return MeshBuilder::Box({1, 2, 3}); }, {0.5f, 1, 1.5f}, ORIGIN},
        ShapeCase{"RoundedBox", [] { return MeshBuilder::RoundedBox({1, 2, 3}, 0.3f, 3); }, {0.5f, 1, 1.5f}, ORIGIN},
        ShapeCase{"FullyRoundedBox", [] { return MeshBuilder::RoundedBox({1, 1, 1}, 0.5f, 2); }, {0.5f, 0.5f, 0.5f}, ORIGIN},
        ShapeCase{"Sphere", [] { return MeshBuilder::Sphere(0.5f, 12, 8); }, {0.5f, 0.5f, 0.5f}, ORIGIN},
        ShapeCase{"Capsule", [] { return MeshBuilder::Capsule(0.5f, 2.0f, 12, 8); }, {0.5f, 1, 0.5f}, ORIGIN},
        ShapeCase{"Cylinder", [] { return MeshBuilder::Cylinder(0.5f, 1.0f, 12); }, {0.5f, 0.5f, 0.5f}, ORIGIN},
        ShapeCase{"Cone", [] { return MeshBuilder::Cone(0.5f, 1.0f, 12); }, {0.5f, 0.5f, 0.5f}, ORIGIN},
        ShapeCase{"Torus", [] { return MeshBuilder::Torus(0.5f, 0.15f, 16, 8); }, {0.65f, 0.15f, 0.65f}, RING}),
    [](const auto& info) { return std::string(info.param.name); });

struct FlatCase {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    glm::vec3 facing;
};

class FlatShapeTest : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatShapeTest, FacesItsDocumentedSide) {
    const Mesh& m = *GetParam().mesh;
    // Two triangles, so a second set facing the other way would fail here.
    ASSERT_EQ(m.indices.size(), 6u);
    for (size_t i = 0; i < m.indices.size(); i += 3)
        EXPECT_GT(glm::dot(glm::normalize(FaceNormal(m, i)), GetParam().facing), 0.999f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FlatShapeTest,
                         ::testing::Values(FlatCase{"PlaneFacesUp", MeshBuilder::Plane(2, 3), {0, 1, 0}},
                                           FlatCase{"QuadFacesMinusZ", MeshBuilder::Quad(2, 3), {0, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Triangles of a box by the face they belong to: the axis their normal
// leans along most, in the order of the BoxFace bits.
std::array<int, 6> TrianglesByFace(const Mesh& m) {
    std::array<int, 6> count{};
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 n = FaceNormal(m, i), a = glm::abs(n);
        // On a tie x wins over y and y over z, so each triangle is counted once.
        const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
        // Two slots per axis, positive side first: a normal of (0, -2, 0.1) gives axis 1 and slot
        // 1 * 2 + 1 = 3.
        ++count[static_cast<size_t>(axis * 2 + (n[axis] < 0.0f ? 1 : 0))];
    }
    return count;
}

TEST(BoxFacesTest, LeftOutFacesTakeTheirRimsAndNothingElse) {
    using Make = std::function<std::shared_ptr<Mesh>(uint8_t)>;
    // The last box is thinner than its rounding asks for: the radius of 0.03 is more than half the
    // height of 0.04.
    const Make boxes[] = {[](uint8_t f) { return MeshBuilder::Box({1, 2, 3}, f); },
                          [](uint8_t f) { return MeshBuilder::RoundedBox({1, 2, 3}, 0.3f, 3, f); },
                          [](uint8_t f) { return MeshBuilder::RoundedBox({2, 0.04f, 2}, 0.03f, 1, f); }};
    const uint8_t masks[] = {engine::BOX_TOP, engine::BOX_ALL & ~engine::BOX_BOTTOM,
                             engine::BOX_ALL & ~(engine::BOX_TOP | engine::BOX_BOTTOM), engine::BOX_RIGHT | engine::BOX_BACK};
    for (size_t b = 0; b < std::size(boxes); ++b) {
        const std::array<int, 6> whole = TrianglesByFace(*boxes[b](engine::BOX_ALL));
        for (const uint8_t mask : masks) {
            SCOPED_TRACE(testing::Message() << "box " << b << " faces " << int(mask));
            const std::array<int, 6> kept = TrianglesByFace(*boxes[b](mask));
            for (size_t f = 0; f < 6; ++f) {
                // Without this a face that is missing from the whole box too would compare 0 with
                // 0 and pass.
                ASSERT_GT(whole[f], 0);
                // Bit f of the mask decides: with mask 5, slots 0 and 2 must keep their full count
                // and the other four must be empty.
                EXPECT_EQ(kept[f], mask & (1 << f) ? whole[f] : 0) << "face " << f;
            }
        }
    }
}

// The polygon's own area: a ring of n segments between radii r and R.
float PolygonRingArea(float r, float big, int n) {
    // A regular n-gon of radius R covers n/2 * sin(2 pi / n) * R * R, and the hole is taken off
    // the same way. For r = 0, R = 0.5 and n = 12 that is 6 * 0.5 * 0.25 = 0.75, while the true
    // circle's 0.785 would miss the test's tolerance.
    return 0.5f * static_cast<float>(n) * std::sin(2.0f * 3.14159265f / static_cast<float>(n)) * (big * big - r * r);
}

TEST(AnnulusTest, FlatRingFacingUpCoversItsAreaOnce) {
    struct Case {
        float inner, outer;
        int segments;
    };
    // The inner radius of 0 makes a full disc, where the inner edge shrinks to a point.
    for (const Case c : {Case{0.4f, 0.6f, 24}, Case{0.0f, 0.5f, 12}, Case{1.0f, 1.05f, 72}}) {
        SCOPED_TRACE(c.inner);
        const auto mesh = MeshBuilder::Annulus(c.inner, c.outer, c.segments);
        ASSERT_FALSE(mesh->indices.empty());
        float area = 0.0f;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const glm::vec3 n = FaceNormal(*mesh, i);
            // Normalising a zero-area triangle gives NaN, which fails this check, so the disc may
            // not contain collapsed triangles at its centre.
            ASSERT_GT(glm::normalize(n).y, 0.999f) << "triangle " << i / 3;
            area += 0.5f * glm::length(n);
        }
        // All triangles face up, so an overlap would push the sum above the expected area and a
        // gap would pull it below.
        EXPECT_NEAR(area, PolygonRingArea(c.inner, c.outer, c.segments), 1e-4f);
        for (const glm::vec3& p : mesh->positions) {
            EXPECT_EQ(p.y, 0.0f);
            const float r = glm::length(glm::vec2(p.x, p.z));
            EXPECT_GE(r, c.inner - 1e-5f);
            EXPECT_LE(r, c.outer + 1e-5f);
        }
    }
}

TEST(MergeTest, PartsKeepTheirPlaceColourAndSlot) {
    const auto box = MeshBuilder::Box();
    const auto ball = MeshBuilder::Sphere(0.5f, 8, 6);
    const glm::vec4 red(1, 0, 0, 1), blue(0, 0, 1, 1);
    const auto merged = MeshBuilder::Merge({{box, MeshBuilder::Pose({2, 0, 0}), red, 0},
                                            {ball, MeshBuilder::Pose({-2, 0, 0}), blue, 1}});
    ASSERT_EQ(merged->VertexCount(), box->VertexCount() + ball->VertexCount());
    ASSERT_EQ(merged->SubMeshCount(), 2u);
    EXPECT_EQ(merged->GetSubMesh(0).indexCount, box->indices.size());
    EXPECT_EQ(merged->GetSubMesh(1).indexCount, ball->indices.size());
    // Parts are appended in list order: the first vertex comes from the box and the last from the
    // ball.
    EXPECT_EQ(merged->colors.front(), red);
    EXPECT_EQ(merged->colors.back(), blue);
    // The box ends at 2 + 0.5 and the ball at -2 - 0.5, so the half width is 2.5.
    EXPECT_NEAR(merged->bounds().extents.x, 2.5f, 1e-4f);
    EXPECT_NEAR(merged->positions.front().x, 2.0f + box->positions.front().x, 1e-5f);
}

TEST(MergeTest, MirroredPartStillFacesOutward) {
    const auto box = MeshBuilder::Box();
    // A scale of -1 on one axis reverses the winding of every triangle. Unless Merge turns the
    // index order back, the face normals point into the box.
    const auto merged = MeshBuilder::Merge({{box, MeshBuilder::Pose({3, 0, 0}, {0, 30, 0}, {-1, 1, 1})}});
    for (size_t i = 0; i < merged->indices.size(); i += 3) {
        const glm::vec3 c = Centroid(*merged, i);
        ASSERT_GT(glm::dot(FaceNormal(*merged, i), c - glm::vec3(3, 0, 0)), 0.0f);
        // The stored normals go through the pose separately from the winding, so they get their
        // own check.
        ASSERT_GT(glm::dot(merged->normals[merged->indices[i]], c - glm::vec3(3, 0, 0)), 0.0f);
    }
}

TEST(FacetedTest, EachTriangleGetsItsFaceNormal) {
    const auto sphere = MeshBuilder::Sphere(0.5f, 8, 6);
    const auto flat = MeshBuilder::Faceted(*sphere);
    ASSERT_EQ(flat->indices.size(), sphere->indices.size());
    for (size_t i = 0; i < flat->indices.size(); i += 3) {
        const glm::vec3 face = glm::normalize(FaceNormal(*flat, i));
        // Neighbouring facets need different normals at a shared corner, so a vertex used by two
        // of them would fail for at least one.
        for (size_t k = 0; k < 3; ++k) ASSERT_GT(glm::dot(flat->normals[flat->indices[i + k]], face), 0.9999f);
    }
}

}  // namespace
