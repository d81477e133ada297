/*
 * Checks that asking a renderer for its materials gives it private copies and leaves the shared
 * material as it was. Add hands the same material to several renderers; material() and materials()
 * put copies into the asking renderer's slots, and sharedMaterial() then reads back what the slot
 * holds.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

class MaterialCopyTest : public ::testing::Test {
protected:
    MeshRenderer* Add(std::shared_ptr<Material> m) {
        return engine::GameObject::Create("Crewmate")->AddComponent<MeshRenderer>(mesh, std::move(m));
    }
    // Declared first, so it is destroyed last, after the mesh and material members.
    engine::World world;
    std::shared_ptr<engine::Mesh> mesh = engine::MeshBuilder::Capsule();
    std::shared_ptr<Material> body = std::make_shared<Material>(engine::MaterialKind::Opaque, "Body");
};

TEST_F(MaterialCopyTest, TintingOneRendererLeavesTheOthersAlone) {
    body->SetColor({1, 1, 1, 1});
    MeshRenderer* a = Add(body);
    MeshRenderer* b = Add(body);
    a->materials()[0]->SetColor({1, 0, 0, 1});
    EXPECT_EQ(body->color(), glm::vec4(1, 1, 1, 1));
    // b was never asked for its own copy, so its slot still points at body itself.
    EXPECT_EQ(b->sharedMaterial(), body);
    EXPECT_NE(a->sharedMaterial(), body);
    EXPECT_EQ(a->sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
}

TEST_F(MaterialCopyTest, CopiesAreMadeOncePerAssignedMaterial) {
    MeshRenderer* a = Add(body);
    const Material* first = a->material();
    EXPECT_EQ(a->material(), first);
    auto visor = std::make_shared<Material>(engine::MaterialKind::Opaque, "Visor");
    // Slot 0 already holds a copy by now, so the next materials() call may copy slot 1 only.
    a->sharedMaterials.push_back(visor);
    auto& copies = a->materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].get(), first);
    EXPECT_NE(copies[1], visor);
    EXPECT_EQ(copies[1]->name, "Visor (Instance)");
}

TEST(MaterialTest, UnsetColourReadsWhiteAndPropertiesAreByName) {
    Material m(engine::MaterialKind::Transparent);
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1.0f));
    // Asked after the read, so it also shows that GetColor does not store the white it falls back
    // to.
    EXPECT_FALSE(m.HasProperty("_Color"));
    m.SetColor({0.2f, 0.4f, 0.6f, 0.35f});
    m.SetFloat("_Rim", 0.5f);
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FLOAT_EQ(m.GetColor("_Color").a, 0.35f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Rim"), 0.5f);
    EXPECT_EQ(m.mainTexture(), nullptr);
}

}  // namespace
