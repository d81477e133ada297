/*
 * Checks the figures shown after a level is lost: the ejected body, the crew of the report scene
 * and the camera that looks at them. The fixture fills the GameManager's wardrobe before a figure
 * exists; an ejected figure takes its look from there on the first Step and registers itself as
 * mEjectPlayer. FlyEject moves the figure that hangs below it, so ReturnObject on the figure also
 * reaches the tumbling parent.
 */
#include <memory>
#include <string>

#include "CrewTest.h"
#include "content/models/FigureAnimations.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Texture.h"
#include "game/crew/CharReport.h"
#include "game/crew/EjectedPlayer.h"
#include "game/crew/FlyEject.h"

namespace {

constexpr glm::vec4 SUIT{0.85f, 0.1f, 0.12f, 1.0f};

// The figures of the lose scenes: a wardrobe of one skin and one hat, a
// tumbling body and a camera.
class AftermathTest : public CrewTest {
protected:
    std::shared_ptr<engine::Texture> skin = std::make_shared<engine::Texture>(1, 1, "2");
    engine::GameObject* hat = nullptr;
    engine::Transform* camera = nullptr;

    AftermathTest() {
        // The list holds one texture, so 2 cannot be a position in it: the number goes with the
        // texture's name, "2". The hat below pairs its name "5" with currentHat in the same way.
        manager->listTextureSkin.push_back(skin);
        manager->currentSkin = 2;
        engine::GameObject* hats = engine::GameObject::Create("Hats", manager->transform());
        manager->rootHats = hats->transform();
        hat = engine::GameObject::Create("5", hats->transform());
        // Hidden at first, so finding it active later proves that the figure switched it on.
        hat->SetActive(false);
        manager->listHatsModels.push_back(hat);
        manager->currentHat = 5;
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        camera = eye->transform();
        camera->SetPosition({0.0f, 0.0f, -9.0f});
    }

    // The body that tumbles, off to the side as the scene places it.
    game::FlyEject* Tumbler() {
        // The scope lasts until the return, so the body and camera references are in place before
        // it closes.
        engine::World::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create("FlyEject");
        object->transform()->SetPosition({-5.0f, 2.0f, 0.0f});
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        // With no gravity and no angular drag, a spin once given does not fade by itself; stopping
        // it takes a call.
        body->angularDrag = 0.0f;
        object->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        auto* fly = object->AddComponent<game::FlyEject>();
        fly->mBody = body;
        fly->camTransform = camera;
        return fly;
    }
    game::EjectedPlayer* Figure(engine::Transform* parent) {
        engine::World::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("EjectedPlayer", parent);
        auto* figure = root->AddComponent<game::EjectedPlayer>();
        figure->color = SUIT;
        // Two slots: the first takes the skin, the second the suit colour.
        figure->bodyRender = Renderer("Body", root->transform(), 2);
        figure->backPack = Renderer("Backpack", root->transform());
        figure->hatRoot = engine::GameObject::Create("HatRoot", root->transform())->transform();
        return figure;
    }
};

TEST_F(AftermathTest, TheEjectedFigureWearsThePlayersSkinAndHatInItsOwnSuit) {
    game::EjectedPlayer* figure = Figure(Tumbler()->transform());
    // Held from before the Step, in which the figure swaps in its own materials. Tinting this one
    // would recolour whatever else shares it.
    const std::shared_ptr<engine::Material> shared = figure->bodyRender->sharedMaterials[1];
    Step();
    EXPECT_EQ(manager->mEjectPlayer.Get(), figure);
    auto& materials = figure->bodyRender->sharedMaterials;
    EXPECT_EQ(materials[0]->mainTexture(), skin);
    EXPECT_EQ(materials[0]->color(), glm::vec4(1.0f));
    EXPECT_EQ(materials[1]->color(), SUIT);
    EXPECT_EQ(shared->color(), glm::vec4(1.0f));  // a copy was tinted
    EXPECT_EQ(figure->backPack->sharedMaterials[0]->color(), SUIT);
    ASSERT_EQ(figure->currentHat.Get(), hat);
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_EQ(hat->transform()->Parent(), figure->hatRoot.Get());
    EXPECT_EQ(hat->transform()->LocalPosition(), glm::vec3(0.0f));
}

TEST_F(AftermathTest, ReturningGivesTheHatBackAndStopsTheTumble) {
    game::FlyEject* fly = Tumbler();
    game::EjectedPlayer* figure = Figure(fly->transform());
    Seconds(0.5f);
    // The body has to be spinning first, or the checks for zero below would prove nothing.
    ASSERT_GT(glm::length(fly->mBody->angularVelocity()), 0.0f);
    figure->ReturnObject();
    EXPECT_EQ(hat->transform()->Parent(), manager->rootHats.Get());
    EXPECT_EQ(figure->currentHat.Get(), nullptr);
    EXPECT_EQ(fly->mBody->angularVelocity(), glm::vec3(0.0f));
    EXPECT_EQ(fly->mBody->velocity(), glm::vec3(0.0f));
    figure->ReturnObject();  // nothing left to give back
    EXPECT_EQ(hat->transform()->Parent(), manager->rootHats.Get());
}

TEST_F(AftermathTest, AFigureWithoutHatOrTumblingBodyReturnsQuietlyAndUnregistersWhenGone) {
    manager->currentHat = 9;  // not in the wardrobe
    // No parent means no FlyEject above the figure, so ReturnObject finds neither a hat nor a body
    // to deal with.
    game::EjectedPlayer* figure = Figure(nullptr);
    Step();
    EXPECT_EQ(figure->currentHat.Get(), nullptr);
    figure->ReturnObject();
    engine::Destroy(figure->gameObject());
    Step();
    EXPECT_FALSE(manager->mEjectPlayer);
}

TEST_F(AftermathTest, TheBodySpinsGlidesToTheMiddleAndTheCameraDriftsUntilHalted) {
    game::FlyEject* fly = Tumbler();
    Step();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(fly->vt[axis], 0.0f);
        EXPECT_LE(fly->vt[axis], game::FlyEject::SPIN_MAX);
    }
    // From x = -5 the glide reaches 0 in GLIDE_SECONDS while y keeps its 2. The camera moves
    // CAMERA_DRIFT units a second from x = 0; the slack of 0.05 leaves room for the extra frame
    // stepped above.
    Seconds(game::FlyEject::GLIDE_SECONDS);
    EXPECT_NEAR(fly->transform()->Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(fly->transform()->Position().y, 2.0f, 1e-3f);
    const float drifted = camera->Position().x;
    EXPECT_NEAR(drifted, game::FlyEject::CAMERA_DRIFT * game::FlyEject::GLIDE_SECONDS, 0.05f);
    // One more second adds one more CAMERA_DRIFT: the camera goes on after the body has arrived.
    Seconds(1.0f);
    EXPECT_NEAR(camera->Position().x - drifted, game::FlyEject::CAMERA_DRIFT, 0.02f);

    fly->Halt();
    // Compared exactly below, because even one further frame of drift would change it.
    const glm::vec3 stopped = camera->Position();
    Seconds(1.0f);
    EXPECT_EQ(camera->Position(), stopped);
    EXPECT_EQ(fly->mBody->angularVelocity(), glm::vec3(0.0f));
}

// One typeScare with the Animator flag it must set and the one it must leave false. Checking both
// catches a figure that sets the two poses together.
struct PoseCase {
    int typeScare;
    const char* pose;
    const char* notPose;
};

class PoseTest : public AftermathTest, public ::testing::WithParamInterface<PoseCase> {};

// Only 1 is "Scare"; 0 and 2 are both "Surprise".
TEST_P(PoseTest, TheTypeChoosesThePose) {
    const PoseCase& c = GetParam();
    engine::GameObject* root = engine::GameObject::Create("Crew");
    auto* report = root->AddComponent<game::CharReport>();
    report->typeScare = c.typeScare;
    report->bodyAnim = root->AddComponent<engine::Animator>();
    report->bodyAnim->SetController(content::FigureAnimations::ReportBody());
    Step();
    EXPECT_TRUE(report->bodyAnim->GetBool(c.pose));
    EXPECT_FALSE(report->bodyAnim->GetBool(c.notPose));
}

INSTANTIATE_TEST_SUITE_P(Types, PoseTest,
                         ::testing::Values(PoseCase{0, "Surprise", "Scare"}, PoseCase{1, "Scare", "Surprise"},
                                           PoseCase{2, "Surprise", "Scare"}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.typeScare); });

// A crew figure takes its colour on copies; the main one keeps its scene
// look. Both speech displays face the way the camera looks.
TEST_F(AftermathTest, CrewFiguresTintCopiesUnlessMainAndTheirSpeechFacesTheCamera) {
    // The camera is tilted and turned because, with the default rotation, a display that never
    // moved would pass as well.
    camera->SetEulerAngles({20.0f, 10.0f, 0.0f});
    for (const bool isMain : {false, true}) {
        SCOPED_TRACE(isMain ? "main" : "crew");
        engine::GameObject* root = engine::GameObject::Create("Crew");
        auto* report = root->AddComponent<game::CharReport>();
        report->isMain = isMain;
        report->color = SUIT;
        report->bodyRender = Renderer("Body", root->transform(), 2);
        report->backPack = Renderer("Backpack", root->transform());
        report->canvasHUD = engine::GameObject::Create("CanvasHUD", root->transform())->transform();
        const std::shared_ptr<engine::Material> shared = report->bodyRender->sharedMaterials[0];
        Step();
        // The main figure keeps the same pointer and the crew figure gets another, so the result
        // of the comparison must equal isMain.
        EXPECT_EQ(report->bodyRender->sharedMaterials[0] == shared, isMain);
        EXPECT_EQ(report->bodyRender->sharedMaterials[0]->color(), isMain ? glm::vec4(1.0f) : SUIT);
        EXPECT_EQ(report->backPack->sharedMaterials[0]->color(), isMain ? glm::vec4(1.0f) : SUIT);
        EXPECT_LT(glm::length(report->canvasHUD->Forward() - camera->Forward()), 1e-4f);
    }
}

}  // namespace
