/*
 * Draws small scenes through the whole render path and judges them by the pixels read back. Each
 * test builds cameras, lights and shapes in the fixture's world, calls Frame to step the world
 * once and fetch the image, and then samples a few pixels whose colour can be predicted. Render
 * settings and queued overlay quads are shared by the whole program: the base fixture resets the
 * settings around each test, and a frame uses up the quads. Lit surfaces get wide limits and unlit
 * ones narrow limits, since only the unlit colours follow directly from the material.
 */
#include <memory>

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"

namespace {

using engine::Camera;
using engine::CameraClearFlags;
using engine::GameObject;
using engine::Light;
using engine::LightType;
using engine::Material;
using engine::MaterialKind;
using engine::MeshBuilder;
using engine::MeshRenderer;
using engine::Texture;
using rendertest::HEIGHT;
using rendertest::Luminance;
using rendertest::WIDTH;

const glm::vec4 RED{0.93f, 0.22f, 0.24f, 1.0f};
const glm::vec4 WHITE{0.96f, 0.96f, 0.94f, 1.0f};

std::shared_ptr<Material> Make(MaterialKind kind, const glm::vec4& colour) {
    auto m = std::make_shared<Material>(kind);
    m->SetColor(colour);
    return m;
}

MeshRenderer* AddShape(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material,
                       const glm::vec3& position) {
    GameObject* o = GameObject::Create("Shape");
    o->transform()->SetPosition(position);
    return o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

// The light points down and towards +z, so it reaches the box faces seen by a camera at negative
// z. LightOffTest finds the object by this name, so the two must stay the same.
Light* AddSun() {
    GameObject* o = GameObject::Create("Directional Light");
    o->transform()->SetEulerAngles({30.0f, 20.0f, 0.0f});
    return o->AddComponent<Light>(LightType::Directional);
}

class RenderPixelTest : public rendertest::GlTest {
protected:
    // Steps one frame through the Render hook and reads back what it drew.
    std::shared_ptr<Texture> Frame() {
        // Drawing happens inside the step, so changes made to the scene after this call show up in
        // the next frame only.
        world->Step(1.0f / 60.0f);
        return render->ReadScreen();
    }
    // On the 96 by 128 window this is pixel (48, 64), where a camera aimed at the origin sees it.
    glm::u8vec4 Centre(const Texture& t) { return t.GetPixel(t.width() / 2, t.height() / 2); }
};

TEST_F(RenderPixelTest, LitRedBoxIsRedInTheMiddleWithSkyInTheCorner) {
    MakeCamera({0, 0, -4});
    AddSun();
    AddShape(MeshBuilder::Box(), Make(MaterialKind::Opaque, RED), {0, 0, 0});
    const auto image = Frame();
    const glm::u8vec4 middle = Centre(*image);
    EXPECT_GT(middle.r, 180);
    EXPECT_LT(middle.g, 110);
    EXPECT_LT(middle.b, 110);
    // The box does not reach the corner, so only the sky can colour this pixel.
    const glm::u8vec4 corner = image->GetPixel(0, HEIGHT - 1);
    EXPECT_GT(corner.b, corner.r);
    EXPECT_GT(Luminance(corner), 150.0f);
}

// A mesh kept only on the GPU is still drawn frame after frame, and still culled by its bounds.
TEST_F(RenderPixelTest, MeshFreedAfterUploadKeepsBeingDrawn) {
    MakeCamera({0, 0, -4});
    AddSun();
    const auto box = MeshBuilder::Box();
    // Has to be set before the first frame, because that is when the mesh is uploaded and its
    // arrays can go.
    box->keepOnCpu = false;
    // Taken now, since the array is empty once the mesh has been drawn.
    const size_t indices = box->indices.size();
    AddShape(box, Make(MaterialKind::Opaque, RED), {0, 0, 0});
    EXPECT_GT(Centre(*Frame()).r, 180);
    // Capacity, not size: clearing a vector empties it but keeps its memory, and this checks that
    // the memory is gone.
    EXPECT_EQ(box->positions.capacity(), 0u);
    EXPECT_EQ(box->indices.capacity(), 0u);
    EXPECT_EQ(box->IndexCount(), indices);
    EXPECT_GT(box->bounds().extents.x, 0.0f);
    // The second frame has no arrays left to upload from, so it must draw from the GPU buffers.
    EXPECT_GT(Centre(*Frame()).r, 180);
}

// One made only when first drawn holds no arrays before or after, yet draws.
TEST_F(RenderPixelTest, MeshMadeWhenDrawnIsDrawnAndHeldOnlyByTheGpu) {
    MakeCamera({0, 0, -4});
    AddSun();
    const auto box = MeshBuilder::Box();
    const size_t indices = box->indices.size();
    int made = 0;
    // The counter is captured by reference, so the maker has to run while this test body is still
    // active; both frames below are.
    box->MakeWhenDrawn([&made] {
        ++made;
        return MeshBuilder::Box();
    });
    // The arrays go as soon as the maker is set, while the index count stays known before anything
    // is made.
    EXPECT_TRUE(box->positions.empty());
    EXPECT_EQ(box->IndexCount(), indices);
    AddShape(box, Make(MaterialKind::Opaque, RED), {0, 0, 0});
    EXPECT_GT(Centre(*Frame()).r, 180);
    // Drawing again must not call the maker a second time, which the count below confirms.
    EXPECT_GT(Centre(*Frame()).r, 180);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(box->positions.capacity(), 0u);
    EXPECT_EQ(box->IndexCount(), indices);
}

// An image painted later is painted for its first draw and then held by the GPU alone.
TEST_F(RenderPixelTest, TexturePaintedLaterShowsAndIsPaintedForItsFirstDrawOnly) {
    MakeCamera({0, 0, -4});
    AddSun();
    const auto image = std::make_shared<Texture>(4, 4);
    int painted = 0;
    image->PaintLater([&](std::vector<uint8_t>& bytes) {
        ++painted;
        // Four bytes per pixel: offset 1 is green and offset 3 is alpha. Red is not written, and
        // the check for low red below relies on it arriving as zero.
        for (size_t i = 0; i < bytes.size(); i += 4) bytes[i + 1] = bytes[i + 3] = 255;
    });
    // White leaves the image's own colour as the only tint.
    const auto material = Make(MaterialKind::Opaque, glm::vec4(1.0f));
    material->SetMainTexture(image);
    AddShape(MeshBuilder::Box(), material, {0, 0, 0});
    // The first pass paints and uploads the image, and the second must show the same from the GPU
    // copy.
    for (int frame = 0; frame < 2; ++frame) {
        const glm::u8vec4 middle = Centre(*Frame());
        EXPECT_GT(middle.g, 150);
        EXPECT_LT(middle.r, 110);
    }
    EXPECT_EQ(painted, 1);
}

TEST_F(RenderPixelTest, SkyLooksDifferBetweenLightsOnAndOff) {
    MakeCamera({0, 0, 0});
    engine::RenderSettings::skybox = engine::Sky::LightsOn();
    const float on = Luminance(Frame()->GetPixel(0, HEIGHT - 1));
    // Swapped between two frames of the same world, so the sky has to be read anew for each frame.
    engine::RenderSettings::skybox = engine::Sky::LightsOff();
    const float off = Luminance(Frame()->GetPixel(0, HEIGHT - 1));
    EXPECT_GT(on, 150.0f);
    EXPECT_LT(off, 40.0f);
}

struct TransparencyCase {
    const char* name;
    MaterialKind quadKind;
    // The camera is at z = -4 and looks towards +z, so -1 puts the quad in front of the box and 1
    // puts it behind.
    float quadZ;  // the black box spans z -0.5..0.5
    // Limits for the middle pixel on the 0 to 255 scale.
    int minGrey, maxGrey;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class TransparencyTest : public RenderPixelTest, public ::testing::WithParamInterface<TransparencyCase> {};

TEST_P(TransparencyTest, WhiteQuadAtAlpha035OverBlackBox) {
    const TransparencyCase& c = GetParam();
    MakeCamera({0, 0, -4});
    AddSun();
    AddShape(MeshBuilder::Box(), Make(MaterialKind::Unlit, {0, 0, 0, 1}), {0, 0, 0});
    AddShape(MeshBuilder::Quad(2.0f, 2.0f), Make(c.quadKind, {1, 1, 1, 0.35f}), {0, 0, c.quadZ});
    const glm::u8vec4 middle = Centre(*Frame());
    EXPECT_GE(middle.g, c.minGrey);
    EXPECT_LE(middle.g, c.maxGrey);
    // White over black has to stay neutral whatever its brightness.
    EXPECT_NEAR(middle.r, middle.b, 4);
}

// Unlit white at alpha 0.35 over black gives 0.35 * 255 = 89, inside 83 to 96. The lit quad's
// brightness depends on the light, so its range only rules out fully clear and fully solid. Behind
// the box the depth test hides the quad, and the pixel stays black.
INSTANTIATE_TEST_SUITE_P(Cases, TransparencyTest,
                         ::testing::Values(TransparencyCase{"UnlitInFront", MaterialKind::UnlitTransparent, -1.0f, 83, 96},
                                           TransparencyCase{"LitInFront", MaterialKind::Transparent, -1.0f, 30, 220},
                                           TransparencyCase{"BehindTheBox", MaterialKind::UnlitTransparent, 1.0f, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BillboardCase {
    const char* name;
    float facing;  // +1: forward along the camera's forward, -1: turned away
    bool visible;
};

class BillboardTest : public RenderPixelTest, public ::testing::WithParamInterface<BillboardCase> {};

TEST_P(BillboardTest, QuadShowsAtItsProjectedPointWhenFacingTheCamera) {
    Camera* camera = MakeCamera({0, 6, -6}, {45, 15, 0});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    // Away from the middle of the view, so a projection that is mirrored or upside down would
    // sample the background instead of the card.
    const glm::vec3 where(1.2f, 0.5f, 1.5f);
    MeshRenderer* card = AddShape(MeshBuilder::Quad(0.8f, 0.8f), Make(MaterialKind::Unlit, {0, 1, 0, 1}), where);
    // Quad faces its own -z, so a forward equal to the camera's turns the visible side towards the
    // camera. The opposite forward shows its back, which is not drawn.
    card->transform()->SetForward(camera->transform()->Forward() * GetParam().facing);
    // The point is used as a pixel position below, so WorldToScreenPoint and the image read back
    // must count pixels from the same corner.
    const glm::vec3 screen = camera->WorldToScreenPoint(where);
    const glm::u8vec4 pixel = Frame()->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (GetParam().visible) {
        EXPECT_GT(pixel.g, 240);
        EXPECT_LT(pixel.r, 10);
    } else {
        // The black background shows through where the card would be.
        EXPECT_LT(pixel.g, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BillboardTest,
                         ::testing::Values(BillboardCase{"FacingCamera", 1.0f, true},
                                           BillboardCase{"TurnedAway", -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LightOffCase {
    const char* name;
    bool deactivateObject;  // else disable the Light component
};

class LightOffTest : public RenderPixelTest, public ::testing::WithParamInterface<LightOffCase> {};

// Compares two frames of one scene in which nothing but the light changes. Disabling the component
// and deactivating its object must both take the light out of the next frame.
TEST_P(LightOffTest, SwitchingOffTheDirectionalLightDarkensALitBox) {
    MakeCamera({0, 0, -4});
    Light* sun = AddSun();
    AddShape(MeshBuilder::Box(), Make(MaterialKind::Opaque, WHITE), {0, 0, 0});
    const float lit = Luminance(Centre(*Frame()));
    if (GetParam().deactivateObject)
        GameObject::Find("Directional Light")->SetActive(false);
    else
        sun->SetEnabled(false);
    const float dark = Luminance(Centre(*Frame()));
    EXPECT_LT(dark, lit * 0.7f);
    EXPECT_GT(dark, 40.0f);  // the ambient term keeps it in sight
}

INSTANTIATE_TEST_SUITE_P(Cases, LightOffTest,
                         ::testing::Values(LightOffCase{"DisableComponent", false}, LightOffCase{"DeactivateObject", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderPixelTest, PointLightLightsOnlyWithinItsRange) {
    // Both ambient colours are black, so any brightness on the box must come from the lamp.
    engine::RenderSettings::ambientLight = {0, 0, 0, 1};
    engine::RenderSettings::ambientGroundColor = {0, 0, 0, 1};
    MakeCamera({0, 0, -4});
    AddShape(MeshBuilder::Box(), Make(MaterialKind::Opaque, WHITE), {0, 0, 0});
    GameObject* lamp = GameObject::Create("Lamp");
    // The box's front face is at z = -0.5, so the lamp is 1 unit away, within its range of 3.
    // Moved to z = -9 it is 8.5 away and must add nothing.
    lamp->transform()->SetPosition({0, 0, -1.5f});
    Light* point = lamp->AddComponent<Light>(LightType::Point);
    point->range = 3.0f;
    EXPECT_GT(Luminance(Centre(*Frame())), 60.0f);
    lamp->transform()->SetPosition({0, 0, -9.0f});
    EXPECT_LT(Luminance(Centre(*Frame())), 8.0f);
}

// With no sun, a face turned up shows the sky's ambient and one turned down
// the ground's; the same colour twice is a flat ambient again.
TEST_F(RenderPixelTest, AmbientComesFromTheSkyAboveAndTheGroundBelow) {
    engine::RenderSettings::ambientLight = {0.6f, 0.6f, 0.6f, 1};
    engine::RenderSettings::ambientGroundColor = {0.2f, 0.2f, 0.2f, 1};
    // A pitch of 90 degrees looks straight down from above.
    Camera* eye = MakeCamera({0, 3, 0}, {90, 0, 0});
    MeshRenderer* card = AddShape(MeshBuilder::Plane(8, 8), Make(MaterialKind::Opaque, glm::vec4(1.0f)), {0, 0, 0});
    // Rim light would add to the ambient term and spoil the exact comparison below.
    card->material()->SetFloat("_Rim", 0.0f);
    const float up = Luminance(Centre(*Frame()));
    eye->transform()->SetPosition({0, -3, 0});
    eye->transform()->SetEulerAngles({-90, 0, 0});
    // The plane shows on one side only, so it is turned over to face down at the camera, which is
    // now underneath.
    card->transform()->SetEulerAngles({180, 0, 0});
    const float down = Luminance(Centre(*Frame()));
    // No light is in the scene and the card is white, so the pixel is the ambient colour itself:
    // 0.6 * 255 = 153 from the sky and 0.2 * 255 = 51 from the ground.
    EXPECT_NEAR(up, 0.6f * 255, 3.0f);
    EXPECT_NEAR(down, 0.2f * 255, 3.0f);
    engine::RenderSettings::ambientGroundColor = engine::RenderSettings::ambientLight;
    // The camera is still below the card, so the downward side must now match the brightness
    // measured from above.
    EXPECT_NEAR(Luminance(Centre(*Frame())), up, 2.0f);
}

struct CameraOrderCase {
    const char* name;
    float rightCameraDepth;  // the left camera draws at depth 0
    bool boxShows;
};

class CameraOrderTest : public RenderPixelTest, public ::testing::WithParamInterface<CameraOrderCase> {};

TEST_P(CameraOrderTest, CamerasDrawInDepthOrder) {
    // The depth-only camera on the right half is made first, so order comes from depth alone.
    Camera* right = MakeCamera({0, 0, -4});
    // Clears depth but keeps the colours already there, so what lies around or under its shapes
    // depends on which cameras drew before it.
    right->clearFlags = CameraClearFlags::Depth;
    right->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    right->depth = GetParam().rightCameraDepth;
    Camera* full = MakeCamera({0, 0, -4});
    full->clearFlags = CameraClearFlags::SolidColor;
    full->backgroundColor = {0, 0, 1, 1};
    // Draws no layer at all: this camera only fills the whole screen with blue.
    full->cullingMask = 0;
    AddShape(MeshBuilder::Box(glm::vec3(3.0f)), Make(MaterialKind::Unlit, {0, 1, 0, 1}), {0, 0, 0});
    const auto image = Frame();
    // The samples are at x = 12, in the left half, and x = 72, the middle of the right camera's
    // half.
    const glm::u8vec4 left = image->GetPixel(WIDTH / 8, HEIGHT / 2);
    const glm::u8vec4 rightMiddle = image->GetPixel(WIDTH * 3 / 4, HEIGHT / 2);
    EXPECT_GT(left.b, 240);
    if (GetParam().boxShows) {
        EXPECT_GT(rightMiddle.g, 240);
    } else {
        // The full-screen camera came later and its blue clear wiped out the box.
        EXPECT_GT(rightMiddle.b, 240);
        EXPECT_LT(rightMiddle.g, 10);
    }
}

// At depth 1 the right camera follows the clear and its box stays; at -1 it comes first and is
// painted over.
INSTANTIATE_TEST_SUITE_P(Cases, CameraOrderTest,
                         ::testing::Values(CameraOrderCase{"DepthOnlyCameraLast", 1.0f, true},
                                           CameraOrderCase{"DepthOnlyCameraFirst", -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderPixelTest, CullingMaskLeavesOutOtherLayers) {
    Camera* camera = MakeCamera({0, 0, -4});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    MeshRenderer* box = AddShape(MeshBuilder::Box(), Make(MaterialKind::Unlit, {1, 1, 1, 1}), {0, 0, 0});
    box->gameObject()->layer = 5;
    // A mask has one bit per layer, so layer 5 is 1 << 5 = 32. The second mask is the exact
    // opposite: every layer but this one.
    camera->cullingMask = 1u << 5;
    EXPECT_GT(Centre(*Frame()).r, 240);
    camera->cullingMask = ~(1u << 5);
    // The box is skipped, so the black clear colour remains.
    EXPECT_LT(Centre(*Frame()).r, 10);
}

TEST_F(RenderPixelTest, ShadowBlobDarkensTheFloorUnderACharacter) {
    Camera* camera = MakeCamera({0, 8, 0}, {90, 0, 0});
    camera->clearFlags = CameraClearFlags::SolidColor;
    AddShape(MeshBuilder::Plane(20, 20), Make(MaterialKind::Unlit, {1, 1, 1, 1}), {0, 0, 0});
    MeshRenderer* figure = AddShape(MeshBuilder::Box({0.4f, 1, 0.4f}), Make(MaterialKind::Unlit, {1, 0, 0, 1}), {0, 0.5f, 0});
    figure->shadowBlob = true;
    figure->shadowBlobRadius = 1.0f;
    // The point must lie outside the box as seen from above but inside the blob. The box's top
    // edge at x = 0.2, y = 1 covers the floor up to 0.2 * 8 / 7 = 0.23 from a camera at height 8,
    // so 0.45 is in view and well within the radius of 1. The other point, at 2.5, is beyond the
    // blob.
    const glm::vec3 nearFeet = camera->WorldToScreenPoint({0.45f, 0, 0});
    const glm::vec3 farAway = camera->WorldToScreenPoint({2.5f, 0, 0});
    const auto image = Frame();
    const float shaded = Luminance(image->GetPixel(static_cast<int>(nearFeet.x), static_cast<int>(nearFeet.y)));
    const float open = Luminance(image->GetPixel(static_cast<int>(farAway.x), static_cast<int>(farAway.y)));
    // The floor is unlit white, so it stays near 255 wherever no blob falls.
    EXPECT_GT(open, 245.0f);
    EXPECT_LT(shaded, open - 40.0f);
}

TEST_F(RenderPixelTest, ChangedTexturePixelsReachTheScreen) {
    MakeCamera({0, 0, -2});
    auto texture = std::make_shared<Texture>(1, 1, "Swatch");
    texture->SetPixel(0, 0, {255, 0, 0, 255});
    auto material = Make(MaterialKind::Unlit, {1, 1, 1, 1});
    material->SetMainTexture(texture);
    AddShape(MeshBuilder::Quad(3, 3), material, {0, 0, 0});
    EXPECT_GT(Centre(*Frame()).r, 240);
    // The texture has already been uploaded for the first frame, so this write must cause another
    // upload or the quad stays red.
    texture->SetPixel(0, 0, {0, 255, 0, 255});
    const glm::u8vec4 after = Centre(*Frame());
    EXPECT_LT(after.r, 10);
    EXPECT_GT(after.g, 240);
}

TEST_F(RenderPixelTest, CoverageTextureDrawsAsWhiteWithItsAlpha) {
    MakeCamera({0, 0, -2});
    auto texture = std::make_shared<Texture>(2, 1, "Coverage", engine::TextureFormat::Coverage);
    // The colour given is black, but this format keeps coverage only. If the zeros were used as
    // colour, the quad would come out black.
    texture->Fill({0, 0, 0, 255});
    // The middle of the screen falls between the two texels; both are the same, so either one
    // gives the same result.
    texture->filterMode = engine::FilterMode::Point;
    auto material = Make(MaterialKind::Unlit, {0.2f, 0.6f, 1.0f, 1.0f});
    material->SetMainTexture(texture);
    AddShape(MeshBuilder::Quad(3, 3), material, {0, 0, 0});
    const glm::u8vec4 middle = Centre(*Frame());
    // Full coverage leaves the material's colour unchanged: 0.2 * 255 = 51 and 0.6 * 255 = 153.
    EXPECT_NEAR(middle.r, 51, 3);
    EXPECT_NEAR(middle.g, 153, 3);
    EXPECT_GT(middle.b, 250);
}

TEST_F(RenderPixelTest, OverlayDrawsInOrderWithinClipsAfterTheCameras) {
    Camera* camera = MakeCamera({0, 0, -4});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    // Corners and texture coordinates go round in the same order, so rect must list its corners to
    // match.
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto rect = [](float x0, float y0, float x1, float y1) {
        return std::array<glm::vec2, 4>{glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1), glm::vec2(x0, y1)};
    };
    const auto left = rect(0, 0, 48, 64);
    engine::Overlay2D::Quad(left.data(), uv, {1, 0, 0, 1}, nullptr);
    const auto over = rect(32, 32, 64, 64);
    engine::Overlay2D::Quad(over.data(), uv, {0, 0, 1, 0.5f}, nullptr);
    // Position and size, not two corners: x runs from 64 to 96 and y from 96 to 128.
    engine::Overlay2D::PushClip({64, 96, 32, 32});
    const auto clipped = rect(0, 0, WIDTH, HEIGHT);
    engine::Overlay2D::Quad(clipped.data(), uv, {0, 1, 0, 1}, nullptr);
    // The clip is popped before anything is drawn, so the quad must carry the clip that was active
    // when it was queued.
    engine::Overlay2D::PopClip();

    const auto image = Frame();
    EXPECT_GT(image->GetPixel(10, 10).r, 240);
    // Pixel (40, 40) lies in both quads. Blue at half alpha over red gives about 128 of each, and
    // only in this order: red drawn last would hide the blue.
    const glm::u8vec4 blend = image->GetPixel(40, 40);
    EXPECT_NEAR(blend.r, 128, 6);
    EXPECT_NEAR(blend.b, 128, 6);
    EXPECT_GT(image->GetPixel(80, 110).g, 240);
    // Inside the full-screen green quad but below the clip's lower edge of 96.
    EXPECT_LT(image->GetPixel(80, 80).g, 10);
    // The frame empties the queue, so whoever wants a quad on every frame has to queue it every
    // time.
    EXPECT_TRUE(engine::Overlay2D::Quads().empty());
}

TEST_F(RenderPixelTest, RenderToTextureKeepsUnclearedBackgroundTransparent) {
    Camera* camera = MakeCamera({0, 0, -4});
    camera->clearFlags = CameraClearFlags::SolidColor;
    // Alpha 0 marks the pixels no shape covers.
    camera->backgroundColor = {0, 0, 0, 0};
    AddSun();
    AddShape(MeshBuilder::Sphere(), Make(MaterialKind::Opaque, RED), {0, 0, 0});
    // Draws this one camera directly, without a world step, at a size with a different shape from
    // the window's.
    const auto icon = render->RenderToTexture(*camera, 40, 30);
    ASSERT_EQ(icon->width(), 40);
    ASSERT_EQ(icon->height(), 30);
    // The opaque sphere writes full alpha in the middle, and the corner keeps the clear colour's
    // 0.
    EXPECT_EQ(icon->GetPixel(20, 15).a, 255);
    EXPECT_GT(icon->GetPixel(20, 15).r, 150);
    EXPECT_EQ(icon->GetPixel(0, 0).a, 0);
}

}  // namespace

// The warm-up's draws reach no pixel and leave no state behind: each frame
// it runs in draws just what the same scene draws without it.
TEST_F(RenderPixelTest, WarmingUpTheShadersLeavesEveryFrameAsItWas) {
    // Looking down onto the origin, over what the frame's start left: no sky
    // or clear hides a stray draw.
    MakeCamera({0, 3, -4}, {35, 0, 0})->clearFlags = CameraClearFlags::Depth;
    // The scene mixes opaque, unlit, transparent, shadow blob and overlay drawing, so state left
    // over from the warm-up has several kinds of draw to disturb.
    AddSun();
    AddShape(MeshBuilder::Box(), Make(MaterialKind::Opaque, RED), {-0.6f, 0, 0});
    AddShape(MeshBuilder::Quad(1, 1), Make(MaterialKind::UnlitTransparent, {1, 1, 1, 0.5f}), {0.6f, 0, -0.5f});
    MeshRenderer* figure = AddShape(MeshBuilder::Box({0.4f, 1, 0.4f}), Make(MaterialKind::Unlit, WHITE), {0.6f, 0, 0});
    figure->shadowBlob = true;
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const glm::vec2 corners[4] = {{4, 4}, {40, 4}, {40, 20}, {4, 20}};
    auto frame = [&] {
        // Queued again for each frame, because drawing uses the quad up.
        engine::Overlay2D::Quad(corners, uv, {0, 0, 1, 0.5f}, nullptr);
        return Frame();
    };
    // The reference image must be taken before WarmUp is called.
    const auto plain = frame();
    render->WarmUp();
    for (int i = 0; i < 24; ++i) {  // past the warm-up's last step
        const auto warming = frame();
        // Every pixel must match exactly. A tolerance could let a faint stray draw through, and
        // nothing in the scene moves between frames.
        ASSERT_EQ(warming->Pixels(), plain->Pixels()) << "frame " << i;
    }
}
