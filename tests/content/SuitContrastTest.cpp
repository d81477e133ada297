#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ShippedShip.h"
#include "content/levels/LevelGenerator.h"
#include "content/models/ModelKit.h"
#include "content/ship/RoomLook.h"
#include "content/ship/ShipData.h"
#include "content/ship/ShipLight.h"
#include "content/ui/ColourDifference.h"
#include "content/ui/Palette.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "render/GlTestContext.h"

using namespace content;
using content::ui::ColourDifference;

namespace {

struct LabPair {
    glm::vec3 a, b;
    float difference;
};

// From the test data published with the formula (Sharma, Wu and Dalal, 2005),
// picked for the branches they take: hue across 0°, a grey, the blue region's
// rotation term, a large lightness step.
TEST(ColourDifference, MatchesThePublishedCiede2000Pairs) {
    const LabPair pairs[] = {
        {{50.0f, 2.6772f, -79.7751f}, {50.0f, 0.0f, -82.7485f}, 2.0425f},
        {{50.0f, 2.5f, 0.0f}, {50.0f, 0.0f, -2.5f}, 4.3065f},
        {{50.0f, -0.001f, 2.49f}, {50.0f, 0.0011f, -2.49f}, 4.7461f},
        {{50.0f, 0.0f, 0.0f}, {50.0f, -1.0f, 2.0f}, 2.3669f},
        {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644f},
        {{22.7233f, 20.0904f, -46.694f}, {23.0331f, 14.973f, -42.5619f}, 2.0373f},
        {{90.9257f, -0.5406f, -0.9208f}, {88.6381f, -0.8985f, -0.7239f}, 1.5381f},
        {{2.0776f, 0.0795f, -1.135f}, {0.9033f, -0.0636f, -0.5514f}, 0.9082f},
    };
    for (const LabPair& p : pairs) {
        EXPECT_NEAR(ColourDifference::Ciede2000(p.a, p.b), p.difference, 1e-3f);
        EXPECT_NEAR(ColourDifference::Ciede2000(p.b, p.a), p.difference, 1e-3f);
    }
}

TEST(ColourDifference, ReadsSrgbAsD65Lab) {
    const glm::vec3 white = ColourDifference::Lab({1, 1, 1}), black = ColourDifference::Lab({0, 0, 0});
    EXPECT_NEAR(white.x, 100.0f, 0.01f);
    EXPECT_NEAR(white.y, 0.0f, 0.01f);
    EXPECT_NEAR(white.z, 0.0f, 0.01f);
    EXPECT_NEAR(black.x, 0.0f, 0.01f);
    const glm::vec3 red = ColourDifference::Lab({1, 0, 0});  // the usual sRGB red: 53.24, 80.09, 67.20
    EXPECT_NEAR(red.x, 53.24f, 0.05f);
    EXPECT_NEAR(red.y, 80.09f, 0.05f);
    EXPECT_NEAR(red.z, 67.20f, 0.05f);
}

// Every colour a crewmate (or a body) can wear, and the killer's suit, on every
// floor of the ship at every shade the floor shows where a figure can stand.
TEST(SuitContrast, EveryCrewColourIsToldFromEveryFloorAtAGlance) {
    std::vector<glm::vec4> suits(LevelGenerator::CREW_COLOURS.begin(), LevelGenerator::CREW_COLOURS.end());
    suits.push_back(ui::Palette::KILLER);
    ASSERT_FALSE(Ship().rooms.empty());
    std::string faint;
    for (const RoomData& room : Ship().rooms)
        for (const glm::vec4& suit : suits)
            if (const float contrast = RoomLook::SuitContrast(suit, room); contrast < RoomLook::MIN_SUIT_CONTRAST) {
                char line[160];
                std::snprintf(line, sizeof line, "suit (%.2f, %.2f, %.2f) on %s: %.1f\n", suit.r, suit.g, suit.b,
                              room.name.c_str(), contrast);
                faint += line;
            }
    EXPECT_TRUE(faint.empty()) << faint;
}

TEST(SuitContrast, AFloorInTheSuitsOwnColourFails) {
    RoomData room;
    room.floorColor = LevelGenerator::CREW_COLOURS[0];
    EXPECT_LT(RoomLook::SuitContrast(LevelGenerator::CREW_COLOURS[0], room), 1.0f);
    // Its shaded corner is as hard to tell from a suit a shade darker.
    EXPECT_LT(RoomLook::SuitContrast(LevelGenerator::CREW_COLOURS[0] * RoomLook::FLOOR_DARKEST, room), 1.0f);
}

// The contrast check covers every shade the built floor shows where a figure
// stands (the tops of the tiles), and the floor does darken toward the walls.
TEST(RoomLook, FloorShadesStayWithinWhatTheContrastCheckCovers) {
    for (const std::string pattern : {"Tiles", "Stripes", "Frame", "Plates", "Planks", "Unknown"}) {
        RoomData room = Ship().rooms.front();
        room.floorPattern = pattern;
        const auto floor = RoomLook::Floor(Ship(), room);
        float darkest = 1.0f, lightest = 0.0f;
        float middle = 0.0f, middleOut = 1e9f;  // the shade of the top nearest the middle
        float corner = 0.0f, cornerIn = 0.0f;   // and of the top deepest in a corner
        for (size_t i = 0; i < floor->positions.size(); ++i) {
            const glm::vec3& p = floor->positions[i];
            if (floor->normals[i].y < 0.99f || p.y < 0.001f) continue;  // not a tile's top
            const float shade = floor->colors[i].g / room.floorColor.g;
            darkest = std::min(darkest, shade);
            lightest = std::max(lightest, shade);
            const float out = std::max(std::abs(p.x), std::abs(p.z)), in = std::min(std::abs(p.x), std::abs(p.z));
            if (out < middleOut) {
                middleOut = out;
                middle = shade;
            }
            if (in > cornerIn) {
                cornerIn = in;
                corner = shade;
            }
        }
        EXPECT_GE(darkest, RoomLook::FLOOR_DARKEST - 1e-4f) << pattern;
        EXPECT_LE(lightest, 1.0f + 1e-4f) << pattern;
        EXPECT_LT(corner, middle - 0.05f) << pattern;
    }
}

class FloorPixels : public rendertest::GlTest {};

// The contrast check's model of the light is the renderer's own: a floor tile
// seen straight from above in the hunt's daylight shows ShipLight::FaceUp.
TEST_F(FloorPixels, ShowWhatTheContrastCheckAssumes) {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(ShipLight::SUN_EULER);
    sun->AddComponent<engine::Light>(engine::LightType::Directional)->intensity = ShipLight::SUN_INTENSITY;
    // Over the middle of a tile in the stripes' first shade, far from the walls.
    MakeCamera({1.2f, 3.0f, 1.2f}, {90.0f, 0.0f, 0.0f});
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    auto* renderer = floor->AddComponent<engine::MeshRenderer>(nullptr, ModelKit::Lit());
    for (RoomData room : Ship().rooms) {
        room.floorPattern = "Stripes";
        renderer->mesh = RoomLook::Floor(Ship(), room);
        world->Step(1.0f / 60.0f);
        const auto image = render->ReadScreen();
        const glm::u8vec4 seen = image->GetPixel(image->width() / 2, image->height() / 2);
        const glm::vec3 expected = ShipLight::FaceUp(glm::vec3(room.floorColor)) * 255.0f;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], expected[c], 3.0f) << room.name << " channel " << c;
    }
}

}  // namespace
