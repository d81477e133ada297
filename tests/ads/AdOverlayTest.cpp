/*
 * Plays the local service's ads on a simulated screen and checks both what the overlay shows and
 * which callbacks the service fires. Scripted input enters through the input system, the overlay
 * follows the service's state as the world steps, and the reward and close callbacks are noted in
 * order in one list. Since the overlay catches up during frames, a service call has to be followed
 * by a step before the overlay is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ads/AdOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/LocalAdService.h"

namespace {

using game::LocalAdService;

// What the local ad service puts on a 540 x 960 screen, driven through the
// interface as a person's pointer would.
class AdOverlayTest : public ::testing::Test {
protected:
    // Declared before the world, whose input system holds a pointer to it, so it outlives the
    // world.
    engine::ScriptedInput input;
    engine::World world;
    LocalAdService* service = nullptr;
    content::AdOverlay* overlay = nullptr;
    std::vector<std::string> events;

    AdOverlayTest() {
        // Time, input and screen size are static state shared by the tests of a program, so they
        // are set again before anything is built on them.
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        world.AddSystem<engine::InputSystem>().AddSource(&input);
        world.AddSystem<engine::UiSystem>().draw = false;
        engine::GameObject* root = engine::GameObject::Create("Services");
        service = root->AddComponent<LocalAdService>();
        // Every load is filled and without delay, which leaves no chance or waiting in the tests.
        service->fillRate = 1.0f;
        service->latency = 0.0f;
        overlay = content::AdOverlay::Build(root->transform(), *service);
        service->Events().rewarded.onReceivedReward = [this](const std::string&, const auto&, const auto&) {
            events.push_back("earned");
        };
        service->Events().rewarded.onHidden = [this](const std::string&, const auto&) { events.push_back("closed"); };
    }

    void Step() { world.Step(1.0f / 60.0f); }
    void RunSeconds(float seconds) { world.RunSeconds(seconds); }

    // The first step lets the load finish, since a video can be shown once it is ready; the last
    // two let the overlay pick it up.
    void PlayVideo() {
        service->LoadRewardedAd("unit");
        Step();
        service->ShowRewardedAd("unit");
        Step();
        Step();
    }
};

TEST_F(AdOverlayTest, TheVideoCoversTheScreenWhilePlayingAndCountsDown) {
    Step();
    EXPECT_FALSE(overlay->video->activeSelf());
    PlayVideo();
    ASSERT_TRUE(overlay->video->activeSelf());
    EXPECT_EQ(overlay->countdown->text, "5");
    const glm::vec3 cardAt = overlay->card->LocalPosition();
    RunSeconds(2.0f);
    // With the last two frames of PlayVideo about 2.03 s of the five have run, so some 2.97 s
    // remain and the label must not have dropped to 2.
    EXPECT_EQ(overlay->countdown->text, "3");
    EXPECT_NE(overlay->card->LocalPosition(), cardAt);  // the card moves
    // Nothing of the game under it takes the pointer or the keys.
    EXPECT_NE(engine::UiSystem::Current()->Raycast({20.0f, 480.0f}), nullptr);
    EXPECT_TRUE(engine::UiSystem::IsModalOpen());
    RunSeconds(3.1f);
    EXPECT_FALSE(overlay->video->activeSelf());
    EXPECT_FALSE(engine::UiSystem::IsModalOpen());
    // The order matters to the ad manager, which forgets the pending reward at the close: closed
    // before earned would pay nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));
}

TEST_F(AdOverlayTest, TheCloseControlEndsTheVideoWithoutItsReward) {
    PlayVideo();
    RunSeconds(1.0f);
    auto* close = engine::GameObject::Find("ButtonClose")->GetComponent<engine::Button>();
    // The tap goes through the pointer at the button's place on the screen, so it also proves that
    // nothing lies over the close control.
    input.Tap(engine::RectTransform::Of(close->gameObject())->ScreenCenter());
    RunSeconds(0.2f);
    EXPECT_FALSE(overlay->video->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(AdOverlayTest, EscapeClosesTheVideoToo) {
    PlayVideo();
    input.SetKey(engine::Key::Escape, true);
    RunSeconds(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(AdOverlayTest, TheMediumRectangleIsThreeHundredByTwoHundredFiftyPixelsAtTheBottomCentreWhileShown) {
    // The rectangle keeps its size in screen pixels whatever the resolution: at a width of 1080
    // the centre is 540 and the edges lie at 390 and 690. Corner 0 is the lower left and corner 2
    // the upper right, with y counted from the bottom.
    for (glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(1280, 720)}) {
        engine::Screen::SetSize(screen.x, screen.y);
        service->CreateMRec("mrec", game::IAdMediation::Position::BottomCenter);
        Step();
        EXPECT_FALSE(overlay->mrec->activeSelf());
        service->ShowMRec("mrec");
        Step();
        ASSERT_TRUE(overlay->mrec->activeSelf());
        const auto corners = engine::RectTransform::Of(engine::GameObject::Find("MRec"))->ScreenCorners();
        const float centre = 0.5f * static_cast<float>(screen.x);
        EXPECT_NEAR(corners[0].x, centre - 150.0f, 0.5f) << screen.x;
        EXPECT_NEAR(corners[2].x, centre + 150.0f, 0.5f) << screen.x;
        EXPECT_NEAR(corners[0].y, 0.0f, 0.5f) << screen.x;
        EXPECT_NEAR(corners[2].y, 250.0f, 0.5f) << screen.x;
        // Hidden again before the next size, whose first check expects a created rectangle to stay
        // out of sight until it is shown.
        service->HideMRec("mrec");
        Step();
        EXPECT_FALSE(overlay->mrec->activeSelf());
    }
}

}  // namespace
