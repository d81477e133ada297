/*
 * Bakes small lists of shapes and counts the triangles that remain, to pin down which ones are
 * left out as hidden. A part wholly inside a box must add none, one that reaches out keeps each
 * triangle that shows, and boxes that only touch lose nothing.
 */
#include <vector>

#include <gtest/gtest.h>

#include "content/models/Recipe.h"

namespace {

using content::Ingredient;
using content::Recipe;
using content::Shape;

// Three indices make one triangle, so this counts what would be drawn, not the vertices stored.
size_t Triangles(const std::vector<Ingredient>& parts) { return Recipe::Bake(parts, {})->indices.size() / 3; }

struct BuriedCase {
    const char* name;
    Ingredient solid;
    // In the turned case the ball's centre is 0.85 along the diagonal; with its radius of 0.15 it
    // ends just inside the box's half length of 1.
    Ingredient inside;
};

class BuriedTest : public ::testing::TestWithParam<BuriedCase> {};

TEST_P(BuriedTest, APartWhollyInsideABoxIsNotDrawnAndTheBoxStaysWhole) {
    const BuriedCase& c = GetParam();
    EXPECT_EQ(Triangles({c.solid, c.inside}), Triangles({c.solid}));
}

// The ball sits where only the turned box reaches, and well inside the round
// box's rounding only away from its corners.
INSTANTIATE_TEST_SUITE_P(
    Recipes, BuriedTest,
    ::testing::Values(
        BuriedCase{"Box", {Shape::Box, {0, 0.5f, 0}, {1, 1, 1}}, {Shape::Sphere, {0.1f, 0.4f, 0}, {0.6f, 0.6f, 0.6f}}},
        BuriedCase{"TurnedBox", {Shape::Box, {0, 0, 0}, {2, 0.4f, 0.4f}, {0, 45, 0}},
                   {Shape::Sphere, {0.6f, 0, -0.6f}, {0.3f, 0.3f, 0.3f}}},
        BuriedCase{"RoundBox", {Shape::RoundBox, {0, 0, 0}, {1, 1, 1}}, {Shape::Cylinder, {0, 0, 0}, {0.6f, 0.6f, 0.6f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Buried, APartReachingOutKeepsEveryTriangleThatShows) {
    const Ingredient box{Shape::Box, {0, 0, 0}, {1, 1, 1}};
    const Ingredient ball{Shape::Sphere, {0, 0.5f, 0}, {0.6f, 0.6f, 0.6f}};  // half above the top
    const auto alone = Recipe::Bake({ball}, {});
    size_t reaching = 0;
    for (size_t i = 0; i < alone->indices.size(); i += 3) {
        bool out = false;
        // The box's top is at y = 0.5. One corner above 0.499 is enough, so triangles crossing the
        // top count as reaching out.
        for (size_t k = 0; k < 3; ++k) out = out || alone->positions[alone->indices[i + k]].y > 0.499f;
        reaching += out;
    }
    ASSERT_GT(reaching, 0u);
    // Some triangles must also lie wholly below the top, or the test could not show that any were
    // removed.
    ASSERT_LT(reaching, alone->indices.size() / 3);
    EXPECT_EQ(Triangles({box, ball}), Triangles({box}) + reaching);
}

TEST(Buried, TwoBoxesSideBySideKeepEveryFace) {
    // Each box is 1 wide and centred 0.5 from the origin, so they meet at x = 0 without
    // overlapping.
    const Ingredient a{Shape::RoundBox, {-0.5f, 0, 0}, {1, 1, 1}}, b{Shape::Box, {0.5f, 0, 0}, {1, 1, 1}};
    EXPECT_EQ(Triangles({a, b}), Triangles({a}) + Triangles({b}));
}

}  // namespace
