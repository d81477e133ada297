/*
 * Checks how renderers in a world are sorted into a camera's opaque, transparent and shadow blob
 * lists. Tests add boxes along the camera's line of sight, then Build makes a list from the
 * camera's mask and matrices as they are at that moment. Results are read back as depths, index
 * ranges or blob positions.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

namespace {

using engine::Material;
using engine::MaterialKind;
using engine::MeshBuilder;
using engine::MeshRenderer;

// What a camera draws and in which order is decided on the CPU, so it is
// checked here without a GPU.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        // Left at the origin looking along +z, so a box's z is also its depth.
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    }
    MeshRenderer* Add(float z, const std::shared_ptr<Material>& m, int layer = 0) {
        engine::GameObject* o = engine::GameObject::Create("Box");
        o->transform()->SetPosition({0, 0, z});
        o->layer = layer;
        return o->AddComponent<MeshRenderer>(box, m);
    }
    engine::DrawList Build() {
        engine::DrawList list;
        const glm::mat4 view = camera->worldToCameraMatrix();
        // The view is applied first and the projection second; the view also goes in alone, as its
        // own argument.
        list.Build(camera->cullingMask, view, camera->projectionMatrix() * view);
        return list;
    }
    static std::vector<float> Depths(const std::vector<engine::DrawList::Item>& items) {
        std::vector<float> out;
        for (const auto& i : items) out.push_back(i.depth);
        return out;
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Mesh> box = MeshBuilder::Box();
    // The material's kind decides which list a draw goes into.
    std::shared_ptr<Material> solid = std::make_shared<Material>(MaterialKind::Opaque);
    std::shared_ptr<Material> glass = std::make_shared<Material>(MaterialKind::Transparent);
};

TEST_F(DrawListTest, OpaqueFrontToBackTransparentBackToFront) {
    Add(6, solid);
    Add(2, solid);
    Add(4, solid);
    Add(3, glass);
    Add(5, glass);
    const engine::DrawList list = Build();
    // Near first lets the depth test skip hidden pixels; glass must go far first, so that each
    // pane blends over what is behind it.
    EXPECT_EQ(Depths(list.opaque), (std::vector<float>{2, 4, 6}));
    EXPECT_EQ(Depths(list.transparent), (std::vector<float>{5, 3}));
}

TEST_F(DrawListTest, LeavesOutWhatTheCameraCannotSee) {
    Add(-3, solid);                  // behind
    Add(2000, solid);                // past the far plane
    Add(5, solid, 8)->gameObject();  // on a layer the camera skips
    // Clears bit 8 only, so the other boxes have to be left out for their own reasons.
    camera->cullingMask = ~(1u << 8);
    MeshRenderer* off = Add(5, solid);
    off->SetEnabled(false);
    Add(5, solid)->transform()->SetPosition({50, 0, 5});  // far to the side
    EXPECT_TRUE(Build().opaque.empty());
}

TEST_F(DrawListTest, EachSubMeshDrawsWithItsSlotsMaterial) {
    // The last number of each part is its sub-mesh, which in turn picks the entry in
    // sharedMaterials.
    const auto merged = MeshBuilder::Merge({{box, glm::mat4(1.0f), glm::vec4(1.0f), 0},
                                            {box, MeshBuilder::Pose({0, 1, 0}), glm::vec4(1.0f), 1}});
    MeshRenderer* r = Add(5, solid);
    r->mesh = merged;
    r->sharedMaterials = {solid, glass};
    const engine::DrawList list = Build();
    // One renderer gives two draws, one in each list, because its two materials differ in kind.
    ASSERT_EQ(list.opaque.size(), 1u);
    ASSERT_EQ(list.transparent.size(), 1u);
    EXPECT_EQ(list.opaque[0].subMesh.indexStart, 0u);
    // The second box's indices follow the first's in the shared mesh, so its draw must not start
    // at 0.
    EXPECT_EQ(list.transparent[0].subMesh.indexStart, merged->GetSubMesh(1).indexStart);
}

TEST_F(DrawListTest, ShadowBlobSitsUnderTheBounds) {
    MeshRenderer* r = Add(5, solid);
    r->transform()->SetPosition({1, 0.5f, 5});
    r->shadowBlob = true;
    const engine::DrawList list = Build();
    ASSERT_EQ(list.blobs.size(), 1u);
    // The box's centre is at 0.5 and it reaches 0.5 down, so the blob lies at 0.5 - 0.5 = 0, still
    // at the box's x of 1.
    EXPECT_NEAR(list.blobs[0].center.y, 0.0f, 1e-5f);
    EXPECT_NEAR(list.blobs[0].center.x, 1.0f, 1e-5f);
    // Wider than half the box, so that the shadow shows around its foot.
    EXPECT_GT(list.blobs[0].radius, 0.5f);
}

}  // namespace
