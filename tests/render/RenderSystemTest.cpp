/*
 * Runs a small world in simulated time to check that a draw-only animator still advances its state
 * machine while its clip leaves the transform untouched.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/AnimationClip.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/Animator.h"
#include "engine/core/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace {

// A world whose render system has no GPU draws nothing, so a draw-only
// animator there keeps its state machine but leaves its pose alone.
TEST(RenderSystemTest, WithoutAGpuDrawOnlyAnimatorsWriteNoPose) {
    engine::Time::Reset();
    engine::World world;
    world.AddSystem<engine::AnimationSystem>();
    world.AddSystem<engine::RenderSystem>(false);
    auto clip = std::make_shared<engine::AnimationClip>(1.0f);
    clip->AddCurve("", engine::AnimationClip::Property::LocalPosition, {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Bob", clip).AddState("Rest").SetDrawOnly();
    controller->AddTransition("Bob", "Rest").SetExitTime(0.5f);
    engine::GameObject* figure = engine::GameObject::Create("Figure");
    auto* animator = figure->AddComponent<engine::Animator>();
    animator->SetController(controller);

    // The curve is already rising at 0.25 s, so a position still at zero shows that no pose was
    // written. The exit time of 0.5 has not been reached, so the state is still Bob.
    world.RunSeconds(0.25f);
    EXPECT_EQ(figure->transform()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(animator->IsInState("Bob"));
    // This brings the total to 0.75 s, past the exit point of the one-second clip, so the
    // transition to Rest must have fired.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(animator->IsInState("Rest"));
    EXPECT_EQ(figure->transform()->LocalPosition(), glm::vec3(0.0f));
}

}  // namespace
