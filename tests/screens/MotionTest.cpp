#include <string>

#include "ScreensTest.h"
#include "content/scenes/HuntHud.h"
#include "content/scenes/PauseView.h"
#include "content/ui/ChangeBump.h"
#include "content/ui/Label.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/PopupEntrance.h"
#include "content/ui/SlideIn.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneFade.h"
#include "engine/ui/Text.h"
#include "game/screens/HintText.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/UIManager.h"

namespace {

using content::ui::Palette;

// The widgets' motion runs on the unscaled clock, so each test stands the
// game still and expects it to play all the same.
class MotionTest : public ScreensTest {
protected:
    MotionTest() { engine::Time::timeScale = 0.0f; }
    ~MotionTest() override { engine::Time::timeScale = 1.0f; }

    static float ScaleOf(const char* name) { return engine::GameObject::Find(name)->transform()->LocalScale().x; }
};

TEST_F(MotionTest, APopupGrowsToFullSizeOverItsFadingShadeEachTimeItShows) {
    manager->gameState = game::GameState::Running;
    game::PauseScreen* pause = content::PauseView::Build();
    Step();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing ? "shown again" : "shown");
        pause->Pause();
        Step();
        auto* shade = engine::GameObject::Find("Shade")->GetComponent<engine::Image>();
        EXPECT_LT(ScaleOf("Box"), 0.9f);
        EXPECT_LT(shade->color.a, Palette::SHADE.a * 0.5f);
        Seconds(content::ui::PopupEntrance::SECONDS);
        EXPECT_FLOAT_EQ(ScaleOf("Box"), 1.0f);
        EXPECT_FLOAT_EQ(shade->color.a, Palette::SHADE.a);
        pause->root->SetActive(false);
        Step();
    }
}

// A person who taps a button as the popup comes in gets that button: it
// takes presses where it is drawn, and nothing under the popup does.
TEST_F(MotionTest, AButtonTappedWhileItsPopupEasesInIsPressed) {
    manager->gameState = game::GameState::Running;
    game::PauseScreen* pause = content::PauseView::Build();
    Step();
    pause->Pause();
    Step();
    ASSERT_LT(ScaleOf("Box"), 1.0f);
    ASSERT_TRUE(Tap("ButtonResume"));
    EXPECT_FALSE(pause->root->activeSelf());
}

TEST_F(MotionTest, AMoneyLabelBumpsWhenItsValueChangesAndSettlesBackToItsSize) {
    engine::Canvas* canvas = content::ui::OverlayCanvas("Canvas", 0);
    engine::Text* money = content::ui::Label("Money", canvas->transform(), "0", 60, glm::vec2(0.0f), glm::vec2(1.0f));
    money->gameObject()->AddComponent<content::ui::ChangeBump>();
    money->text = "120";  // what it first shows is no change
    Step(3);
    EXPECT_FLOAT_EQ(ScaleOf("Money"), 1.0f);
    money->text = "150";
    Step();
    EXPECT_GT(ScaleOf("Money"), 1.2f);
    Seconds(content::ui::ChangeBump::SECONDS);
    EXPECT_FLOAT_EQ(ScaleOf("Money"), 1.0f);
    Step(5);
    EXPECT_FLOAT_EQ(ScaleOf("Money"), 1.0f);  // the same value again is no change
}

class LevelStartTest : public MotionTest {
protected:
    game::UIManager* ui = nullptr;
    engine::GameObject* player = nullptr;

    void Build(int level) {
        player = engine::GameObject::Create("Player");
        engine::World::Instantiate([&] {  // as a scene builds it
            ui = content::HuntHud::BuildScreen(level);
            return ui->gameObject();
        });
        Step();
    }
    engine::GameObject* Hand() const {
        engine::Transform* hand = ui->inGameUI->transform()->Find("TutorialHand");
        return hand ? hand->gameObject() : nullptr;
    }
};

TEST_F(LevelStartTest, TheLevelAndItsObjectiveRiseIntoPlaceAndFadeIn) {
    Build(2);
    engine::Text* goal = ui->gameStartText->GetComponent<engine::Text>();
    const glm::vec3 rest = goal->transform()->LocalPosition();
    ui->gameStartText->SetActive(true);
    Step();
    EXPECT_LT(goal->transform()->LocalPosition().y, rest.y - content::ui::SlideIn::DISTANCE * 0.5f);
    EXPECT_LT(goal->color.a, 0.5f);
    Seconds(content::ui::SlideIn::SECONDS);
    EXPECT_EQ(goal->transform()->LocalPosition(), rest);
    EXPECT_FLOAT_EQ(goal->color.a, 1.0f);
    Seconds(engine::SceneFade::SECONDS);  // the title waits for the scene to come up
    EXPECT_FLOAT_EQ(ui->txtLevel->color.a, 1.0f);
}

// The hand outlasts the written hint: it stays until the first steps.
TEST_F(LevelStartTest, TheFirstLevelsHandShowsFromPlayUntilThePlayerWalks) {
    Build(1);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_FALSE(Hand()->activeInHierarchy());
    ui->inGameUI->SetActive(true);
    engine::Time::timeScale = 1.0f;
    Seconds(game::HintText::SHOW_SECONDS + 1.0f);
    EXPECT_TRUE(Hand()->activeInHierarchy());
    player->transform()->SetPosition({game::HintText::WALKED + 0.1f, 0.0f, 0.0f});
    Step();
    EXPECT_FALSE(Hand()->activeInHierarchy());
}

TEST_F(LevelStartTest, OnlyTheFirstLevelHasTheHand) {
    Build(2);
    EXPECT_EQ(Hand(), nullptr);
}

}  // namespace
