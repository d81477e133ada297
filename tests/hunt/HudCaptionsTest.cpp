#include <algorithm>
#include <string>
#include <vector>

#include "HuntTest.h"
#include "content/scenes/HuntHud.h"
#include "content/scenes/LoadingView.h"
#include "content/scenes/LoseScenes.h"
#include "content/scenes/PauseView.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/core/LoadingBar.h"
#include "game/hunt/ButtonKill.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/UIManager.h"

namespace {

// Every caption of the hunt interface, laid out in its own box, keeps all of
// its characters: a line taller than its box is dropped whole, so a caption
// whose font outgrows its box shows nothing at all.
class HudCaptionsTest : public HuntTest {
protected:
    static size_t Ink(const std::string& text) {
        return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
    }
    // The box a caption is drawn in: its canvas's root placement, then each
    // widget on the way down inside its parent, as the canvas draws it.
    static glm::vec2 DrawnBox(engine::Text* text) {
        engine::Canvas* canvas = nullptr;  // the outermost one, which draws the caption
        for (engine::Transform* t = text->transform(); t; t = t->Parent())
            if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) canvas = c;
        if (!canvas) {
            ADD_FAILURE() << "no canvas above " << text->gameObject()->name;
            return glm::vec2(0.0f);
        }
        std::vector<engine::RectTransform*> chain;
        for (engine::Transform* t = text->transform(); t && t != canvas->transform(); t = t->Parent())
            chain.push_back(engine::RectTransform::Of(t->gameObject()));
        engine::UiPlacement placement = canvas->RootPlacement();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) placement = (*it)->PlaceIn(placement);
        return placement.size;
    }
    // Portrait phones, a squat and a wide desktop window, a tall notched phone.
    static constexpr glm::ivec2 SCREENS[] = {{540, 960}, {580, 500}, {1920, 1050}, {1080, 2400}, {360, 640}};

    static void ExpectWhole(engine::GameObject* root) {
        engine::Font& font = engine::Font::Default();
        ASSERT_TRUE(font.available());
        const std::vector<engine::Text*> texts = root->GetComponentsInChildren<engine::Text>(true);
        ASSERT_FALSE(texts.empty());
        for (engine::Text* text : texts) {
            SCOPED_TRACE(text->gameObject()->name + " \"" + text->text + "\"");
            const glm::vec2 box = DrawnBox(text);
            const auto glyphs = engine::TextLayout::Layout(font, text->text, text->Style(), box, 1.0f, false);
            EXPECT_EQ(glyphs.size(), Ink(text->text)) << box.x << "x" << box.y;
        }
    }
};

TEST_F(HudCaptionsTest, TheDisplaysOverACrewmateShowTheirWholeCaptions) {
    engine::GameObject* figure = engine::GameObject::Create("Crewmate");
    const content::HuntHud::CrewDisplays displays = content::HuntHud::BuildCrewDisplays(figure->transform());
    ASSERT_NE(displays.canvasScare, nullptr);
    ASSERT_NE(displays.canvasScare->gameObject()->GetComponentInChildren<engine::Text>(true), nullptr);
    ExpectWhole(figure);
}

TEST_F(HudCaptionsTest, TheBroomButtonShowsItsWholeCaption) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    content::HuntHud::BuildBroomButton(body->transform());
    ExpectWhole(body);
}

TEST_F(HudCaptionsTest, TheScreenShowsItsWholeCaptionsInWindowsOfEveryShape) {
    // Level 1 adds the walking hint to everything the other levels show.
    game::UIManager* ui = content::HuntHud::BuildScreen(1);
    for (const glm::ivec2 screen : SCREENS) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        engine::Screen::SetSize(screen.x, screen.y);
        Step();  // the canvases fit themselves to the new shape
        ExpectWhole(ui->gameObject());
    }
    engine::Screen::SetSize(540, 960);
}

TEST_F(HudCaptionsTest, ThePauseShowsItsWholeCaptionsInWindowsOfEveryShape) {
    game::PauseScreen* pause = content::PauseView::Build();
    pause->buttonPause->SetActive(true);
    pause->root->SetActive(true);
    for (const glm::ivec2 screen : SCREENS) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        engine::Screen::SetSize(screen.x, screen.y);
        ExpectWhole(pause->gameObject());
    }
    engine::Screen::SetSize(540, 960);
}

// The screens outside a level: the loading view and the two lose scenes.
TEST_F(HudCaptionsTest, TheLoadingAndLoseScreensShowTheirWholeCaptionsInWindowsOfEveryShape) {
    content::LoseScenes::Register(world);
    struct Case {
        const char* scene;
        const char* canvas;
    };
    for (const Case c : {Case{"EjectScene", "Canvas"}, Case{"ReportScene", "Canvas"}, Case{nullptr, "LoadingCanvas"}}) {
        SCOPED_TRACE(c.canvas + std::string(" of ") + (c.scene ? c.scene : "the loading view"));
        if (c.scene) {
            world.LoadScene(c.scene);
        } else {
            engine::GameObject* holder = engine::GameObject::Create("Slider");
            content::LoadingView::Build(*holder->AddComponent<game::LoadingBar>());
        }
        Step();
        engine::GameObject* canvas = engine::GameObject::Find(c.canvas);
        ASSERT_NE(canvas, nullptr);
        for (const glm::ivec2 screen : SCREENS) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
            engine::Screen::SetSize(screen.x, screen.y);
            Step();
            ExpectWhole(canvas);
        }
        engine::Screen::SetSize(540, 960);
    }
}

// The kill button carries the knife and the gun from the icon atlas, and
// shows the one equipped.
TEST_F(HudCaptionsTest, TheKillButtonShowsTheEquippedWeaponsIcon) {
    const auto knife = std::make_shared<engine::Texture>(1, 1, "Knife_1");
    const auto gun = std::make_shared<engine::Texture>(1, 1, "Gun_1");
    manager->knifeSpriteAtlas.Add(std::make_shared<engine::Sprite>("Knife_1", knife));
    manager->gunSpriteAtlas.Add(std::make_shared<engine::Sprite>("Gun_1", gun));
    manager->currentWeapon = static_cast<int32_t>(game::TypeWeapon::Gun);
    engine::GameObject* figure = engine::GameObject::Create("Crewmate");
    const content::HuntHud::CrewDisplays displays = content::HuntHud::BuildCrewDisplays(figure->transform());
    game::ButtonKill* button = displays.buttonKill;
    ASSERT_TRUE(button->iconKnife && button->iconKnife->sprite && button->iconGun && button->iconGun->sprite);
    EXPECT_EQ(button->iconKnife->sprite->texture, knife);
    EXPECT_EQ(button->iconGun->sprite->texture, gun);
    displays.canvasHUD->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(button->iconGun->enabled());
    EXPECT_FALSE(button->iconKnife->enabled());
}

}  // namespace
