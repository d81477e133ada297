/*
 * Checks how a death object colours its renderers, swaps to its settled look and spreads its
 * blood, and how a body offers the broom button to a player. The objects are built and wired in
 * code, then time is moved on by single frames or by seconds, and the state is read back from
 * renderers, transforms and active flags. Fields have to be set before the first frame runs, since
 * that is when a component meets its wiring. Two further tests leave one reference empty and
 * expect the component to turn itself off with a logged reason.
 */
#include "CrewTest.h"
#include "DebugLines.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Constant.h"
#include "game/crew/Body.h"
#include "game/crew/DieObj.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/Player.h"

namespace {

constexpr glm::vec4 WHITE{1.0f};
constexpr glm::vec4 RED{0.9f, 0.1f, 0.1f, 1.0f};

class DeathTest : public CrewTest {
protected:
    // Wires a complete death object, so a test can clear one reference and know that nothing else
    // is amiss. The active flag is set before the component is added: false suits a death shown
    // later through Active, true a body already lying in the level. The blood starts at an uneven
    // scale so that growth by a factor can be told from growth to a fixed size.
    game::DieObj* MakeDeathObject(bool active) {
        engine::GameObject* root = engine::GameObject::Create("DieObj");
        root->SetActive(active);
        auto* death = root->AddComponent<game::DieObj>();
        death->bodyRender = Renderer("Body", root->transform(), 2);
        death->bodyRender_1 = Renderer("Body_1", root->transform());
        death->backPack = Renderer("BackPack", root->transform());
        death->backPack_1 = Renderer("BackPack_1", root->transform());
        engine::GameObject* blood = engine::GameObject::Create("Blood", root->transform());
        blood->transform()->SetLocalScale({2.0f, 1.0f, 2.0f});
        death->blood = blood;
        return death;
    }

    // Reads the renderer's current material list at each call, so it sees a material swapped in
    // after setup. A slot out of range throws through at() and fails the test.
    static glm::vec4 Tint(const engine::Ref<engine::MeshRenderer>& r, size_t slot = 0) {
        return r->sharedMaterials.at(slot)->color();
    }
};

// A crewmate's death object shown by its death, and one placed in the level
// as a body lying there from the start, look the same from then on.
TEST_F(DeathTest, BodyShowsInItsColourThenSettlesAndTheBloodSpreads) {
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "placed in the level" : "shown by a death");
        game::DieObj* death = MakeDeathObject(placed);
        // A copy of the list from before colouring. It keeps hold of the original materials, so
        // the check below can tell a tinted copy from a tinted original.
        const auto shared = death->bodyRender->sharedMaterials;
        if (placed) {
            // Set before the first frame, because in this case nothing calls Active and the fields
            // are all the object has to go by.
            death->isActive = true;
            death->color = RED;
        }
        Step();
        if (!placed) {
            EXPECT_FALSE(death->gameObject()->activeSelf());
            // No frame runs between this call and the checks, so the showing and the tinting must
            // happen inside Active itself.
            death->Active(RED);
        }
        EXPECT_TRUE(death->gameObject()->activeInHierarchy());
        EXPECT_EQ(death->color, RED);
        EXPECT_EQ(Tint(death->bodyRender, 0), RED);
        // Only the first slot takes the crew colour; the second keeps its own.
        EXPECT_EQ(Tint(death->bodyRender, 1), WHITE);
        EXPECT_EQ(shared[0]->color(), WHITE) << "the shared material stays untouched";
        EXPECT_EQ(Tint(death->bodyRender_1), RED);
        EXPECT_EQ(Tint(death->backPack), RED);
        EXPECT_EQ(Tint(death->backPack_1), RED);
        EXPECT_TRUE(death->bodyRender->gameObject()->activeSelf());
        EXPECT_TRUE(death->backPack_1->gameObject()->activeSelf());

        Seconds(0.25f);
        // The pairs are crossed: the body goes together with BackPack_1, while Body_1 stays
        // together with BackPack.
        EXPECT_FALSE(death->bodyRender->gameObject()->activeSelf());
        EXPECT_FALSE(death->backPack_1->gameObject()->activeSelf());
        EXPECT_TRUE(death->bodyRender_1->gameObject()->activeSelf());
        EXPECT_TRUE(death->backPack->gameObject()->activeSelf());

        Seconds(1.0f);
        // By now 1.25 seconds have passed and each axis has grown by 1.3 over its starting scale:
        // 2.0 becomes 2.6 and 1.0 becomes 1.3.
        const glm::vec3 scale = death->blood->transform()->LocalScale();
        EXPECT_NEAR(scale.x, 2.6f, 1e-4f);
        EXPECT_NEAR(scale.y, 1.3f, 1e-4f);
        EXPECT_NEAR(scale.z, 2.6f, 1e-4f);
        engine::Destroy(death->gameObject());
        Step();
    }
}

TEST_F(DeathTest, BroomButtonTargetsTheBodyOnlyWhileShown) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    // The camera is pitched and the body below is turned by 120 degrees, so a HUD that merely kept
    // its parent's rotation would fail the facing check.
    camera->transform()->SetEulerAngles({31.5f, 0.0f, 0.0f});

    engine::GameObject* object = engine::GameObject::Create("Body");
    object->tag = game::Constant::TAG_BODY;
    object->AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* body = object->AddComponent<game::Body>();
    engine::GameObject* hud = engine::GameObject::Create("CanvasHUD", object->transform());
    hud->SetActive(false);
    body->canvasHUD = hud->transform();
    body->buttonBroom = engine::GameObject::Create("ButtonBroom", hud->transform())->AddComponent<game::ButtonBroom>();
    object->transform()->SetEulerAngles({0.0f, 120.0f, 0.0f});

    // Only its targeting is used; the rest of the player stays off.
    auto* player = engine::GameObject::Create("Player")->AddComponent<game::Player>();
    player->SetEnabled(false);

    body->ShowButtonBroom(player);
    Step();
    EXPECT_TRUE(hud->activeSelf());
    const glm::vec3 facing = hud->transform()->Forward();
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(facing, camera->transform()->Forward()), 1.0f, 1e-5f) << "a billboard";
    body->buttonBroom->ClickKill();
    EXPECT_EQ(player->targetBroom.Get(), object->transform());

    // Cleared so that the last check can tell whether the click after hiding sets the target
    // again.
    player->targetBroom = nullptr;
    body->HideButtonBroom();
    EXPECT_FALSE(hud->activeSelf());
    // Hiding also empties the click handler, and a click with no handler must pass without effect.
    EXPECT_FALSE(body->buttonBroom->OnClick);
    body->buttonBroom->ClickKill();
    EXPECT_EQ(player->targetBroom.Get(), nullptr);
}

// Death objects and bodies the scene left half-built do nothing, and say so.
TEST_F(DeathTest, AnUnwiredDeathObjectStaysHiddenAndSaysWhy) {
    game::DieObj* death = MakeDeathObject(false);
    death->blood = nullptr;
    Step();
    // Capture starts before Active because the object was inactive during the frame above, so the
    // complaint is expected from the call itself.
    DebugLines lines;
    death->Active(RED);
    const std::string text = lines.Text();
    EXPECT_FALSE(death->enabled());
    EXPECT_FALSE(death->gameObject()->activeSelf());
    EXPECT_NE(text.find("game::DieObj on \"DieObj\" is turned off: blood not set"), std::string::npos) << text;
}

TEST_F(DeathTest, AnUnwiredBodyOffersNoBroom) {
    engine::GameObject* object = engine::GameObject::Create("Body");
    auto* body = object->AddComponent<game::Body>();
    engine::GameObject* hud = engine::GameObject::Create("CanvasHUD", object->transform());
    hud->SetActive(false);
    body->canvasHUD = hud->transform();
    auto* player = engine::GameObject::Create("Player")->AddComponent<game::Player>();
    player->SetEnabled(false);
    // This body is active from the start, so its complaint comes during the next frame and the
    // capture has to be in place before it.
    DebugLines lines;
    Step();
    const std::string text = lines.Text();
    EXPECT_FALSE(body->enabled());
    EXPECT_NE(text.find("buttonBroom not set"), std::string::npos) << text;

    // Turning a component off does not stop direct calls to its methods, so both must cope with
    // the missing button. The hide call passes simply by returning.
    body->ShowButtonBroom(player);
    EXPECT_FALSE(hud->activeSelf());
    body->HideButtonBroom();
}

}  // namespace
