/*
 * Drives a pet that runs after an anchor on the player, and checks its animator speed, trail, eyes
 * and fire breath. The fixture builds the player with its body and anchor; MakePet then builds the
 * pet, and SetPlayer ties the two together. Without that second call the pet keeps its place and
 * runs its timed effects alone. The tests advance the world and read the state back through small
 * helpers.
 */
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "CrewTest.h"
#include "engine/core/Time.h"
#include "game/crew/Pet.h"
#include "game/hunt/Player.h"

namespace {

using game::Pet;

// A pet model as the pools hold one, and a player standing at the origin
// with its pet anchor behind it. The player stays out of play: the pet reads
// only its anchor and its body.
class PetTest : public CrewTest {
protected:
    game::Player* player = nullptr;
    // Null until a test calls MakePet, so Speed, ToAnchor and Trailing need that call first.
    Pet* pet = nullptr;

    PetTest() {
        engine::GameObject* figure = engine::GameObject::Create("Player");
        player = figure->AddComponent<game::Player>();
        player->SetEnabled(false);
        auto* body = figure->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        player->mBody = body;
        player->petRoot = engine::GameObject::Create("PetRoot", figure->transform())->transform();
        // The player stands unrotated at the origin, so this local offset is also the anchor's
        // world position.
        player->petRoot->SetLocalPosition({0.0f, 0.0f, -0.6f});
    }

    // A pet at `at`, facing +z; `parts` false leaves out eyes, trails and breath.
    void MakePet(const glm::vec3& at, bool parts = true, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("7", parent);
        // `at` is a world position even under a parent: with the parent at (5, 1, 5), an `at` of
        // (5.5, 1, 5) gives the local position (0.5, 0, 0).
        object->transform()->SetPosition(at);
        pet = object->AddComponent<Pet>();
        pet->mAnim = object->AddComponent<engine::Animator>();
        pet->mAnim->SetController(Controller());
        // Stopping here leaves trailsObj empty, so Trailing, which reads its front element, must
        // not be called for such a pet.
        if (!parts) return;
        for (const char* eye : {"EyeL", "EyeR"})
            pet->eyes.push_back(engine::GameObject::Create(eye, object->transform()));
        pet->trailsObj.push_back(Hidden("Trail", object->transform()));
        pet->fireBreath = Hidden("FireBreath", object->transform());
    }

    float Speed() const { return pet->mAnim->GetFloat(game::Constant::ANIM_SPEED); }
    float ToAnchor() const { return glm::distance(pet->transform()->Position(), player->petRoot->Position()); }
    bool Trailing() const { return pet->trailsObj.front()->activeSelf(); }

    static std::shared_ptr<const engine::AnimatorController> Controller() {
        // Built on the first call and then shared by the pets of later tests; it is const, so one
        // test cannot change it for another.
        static const auto controller = [] {
            auto c = std::make_shared<engine::AnimatorController>();
            // The same -1 that the tests expect from a settled or freshly shown pet, and distinct
            // from the 1 of a running one.
            c->AddFloat(std::string(game::Constant::ANIM_SPEED), -1.0f);
            c->AddState("Idle");
            return c;
        }();
        return controller;
    }
};

TEST_F(PetTest, RunsAfterTheAnchorAndSettlesNearIt) {
    // About 3.97 from the anchor, which lies in direction (-0.76, 0, -0.65). The pet faces +z, so
    // it has to turn by about 131 degrees; the 0.95 below allows about 18 degrees of error.
    MakePet({3.0f, 0.0f, 2.0f});
    pet->SetPlayer(player);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    EXPECT_TRUE(Trailing());
    const glm::vec3 toAnchor = glm::normalize(player->petRoot->Position() - pet->transform()->Position());
    EXPECT_GT(glm::dot(pet->transform()->Forward(), toAnchor), 0.95f) << "it turns to the anchor within a few steps";

    Seconds(3.0f);
    EXPECT_LE(ToAnchor(), Pet::NEAR_ENOUGH);
    EXPECT_FLOAT_EQ(Speed(), -1.0f);
    EXPECT_TRUE(Trailing()) << "settling leaves the trail as it was";
    const glm::vec3 settled = pet->transform()->Position();
    Seconds(1.0f);
    // Exact equality, because a settled pet must not creep at all during the extra second.
    EXPECT_EQ(pet->transform()->Position(), settled);
}

TEST_F(PetTest, WhileThePlayerWalksItsSpeedIsTheWalk) {
    // Starting on the anchor leaves no distance to run, so the 2.5 read below has to come from the
    // player's body and not from the chase, which gives 1.
    MakePet(player->petRoot->Position());
    pet->SetPlayer(player);
    player->mBody->SetVelocity({0.0f, 0.0f, 2.5f});
    Step();
    EXPECT_NEAR(Speed(), 2.5f, 1e-3f);
}

TEST_F(PetTest, EyesFlashEveryFifthOfASecondAndFireComesForOneSecondInEleven) {
    MakePet({0.0f, 0.0f, 0.0f});
    int flips = 0;
    bool shown = true, breathed = false;
    float firstBreath = -1.0f, breathSeconds = 0.0f;
    // Engine time is compared directly with durations here and below, so the test relies on the
    // clock starting at zero.
    while (engine::Time::time < 2.0f * (Pet::TIME_BETWEEN_BREATHS + Pet::TIME_BREATH)) {
        Step();
        const bool eyes = pet->eyes.front()->activeSelf();
        EXPECT_EQ(pet->eyes.back()->activeSelf(), eyes);
        if (eyes != shown) ++flips;
        shown = eyes;
        const bool fire = pet->fireBreath->activeSelf();
        // A negative firstBreath means no breath has been seen yet, so the second breath does not
        // overwrite the time of the first.
        if (fire && !breathed && firstBreath < 0.0f) firstBreath = engine::Time::time;
        if (fire) breathSeconds += DT;
        breathed = fire;
    }
    // Each phase lasts the blink time and a frame or so more.
    const float phase = engine::Time::time / static_cast<float>(flips);
    // The phase is an average over all flips. A timer looked at once a frame runs out on a frame
    // boundary, which is why the bounds lie about one and two frames above the blink time. With no
    // flips the division gives infinity and the upper bound fails.
    EXPECT_GE(phase, Pet::TIME_BLINK + 0.9f * DT);
    EXPECT_LE(phase, Pet::TIME_BLINK + 2.1f * DT);
    EXPECT_NEAR(firstBreath, Pet::TIME_BETWEEN_BREATHS, 2 * DT);
    EXPECT_NEAR(breathSeconds, 2.0f * Pet::TIME_BREATH, 4 * DT) << "two breaths in two cycles";
}

// A pet shown elsewhere than a level, as in a preview, has no player: it
// stays where it is put, under its parent, and still blinks and breathes.
TEST_F(PetTest, APetWithoutAPlayerStaysWhereItIsPut) {
    engine::GameObject* preview = engine::GameObject::Create("PetPreview");
    preview->transform()->SetPosition({5.0f, 1.0f, 5.0f});
    MakePet({5.5f, 1.0f, 5.0f}, /*parts=*/true, preview->transform());
    // Half a second past the wait falls inside the first breath, so the fire must be showing at
    // the end.
    Seconds(Pet::TIME_BETWEEN_BREATHS + 0.5f);
    EXPECT_EQ(pet->transform()->Parent(), preview->transform());
    EXPECT_LT(glm::distance(pet->transform()->LocalPosition(), glm::vec3(0.5f, 0.0f, 0.0f)), 1e-5f);
    EXPECT_TRUE(pet->fireBreath->activeSelf());
}

TEST_F(PetTest, APetWithoutEyesTrailsOrBreathFollowsAllTheSame) {
    MakePet({2.0f, 0.0f, 0.0f}, /*parts=*/false);
    pet->SetPlayer(player);
    Seconds(3.0f);
    // Getting here also shows that empty eye and trail lists do not stop the pet's update.
    EXPECT_LE(ToAnchor(), Pet::NEAR_ENOUGH);
}

TEST_F(PetTest, GivenBackItHidesItsTrailAndTheNextLevelStartsItsAnimationAfresh) {
    MakePet({3.0f, 0.0f, 0.0f});
    pet->SetPlayer(player);
    Seconds(0.2f);
    // These two checks make sure there is a trail to hide and a speed to reset before the pet is
    // switched off.
    ASSERT_TRUE(Trailing());
    ASSERT_FLOAT_EQ(Speed(), 1.0f);

    pet->gameObject()->SetActive(false);
    EXPECT_FALSE(Trailing());
    pet->mainPlayer = nullptr;
    pet->gameObject()->SetActive(true);
    // No step runs between activation and this read, so the speed must already be reset when
    // SetActive returns.
    EXPECT_FLOAT_EQ(Speed(), -1.0f);
}

}  // namespace
