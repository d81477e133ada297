#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/SceneFade.h"

namespace {

// Counts its own frames from the first one its scene runs.
class Ticker : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class SceneFadeTest : public ::testing::Test {
protected:
    engine::World world;
    int builtAtFrame = -1;
    Ticker* ticker = nullptr;

    SceneFadeTest() {
        engine::Time::Reset();
        world.RegisterScene("Next", [this] {
            builtAtFrame = engine::Time::frameCount;
            ticker = engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
        });
    }
    ~SceneFadeTest() override {
        engine::Overlay2D::Clear();
        engine::Time::Reset();
    }
    // One frame; the quads the fade queued in it.
    size_t Frame() {
        engine::Overlay2D::Clear();
        world.Step(1.0f / 60.0f);
        return engine::Overlay2D::Quads().size();
    }
};

// The switch and the new scene's clock are the game's: a fade over them
// changes neither.
TEST_F(SceneFadeTest, TheNextSceneStartsWhenTheGameSaysWithOrWithoutTheFade) {
    for (const bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "with the fade" : "without");
        engine::World plain;
        int built = -1;
        plain.RegisterScene("Next", [&] { built = engine::Time::frameCount; });
        if (fade) plain.AddSystem<engine::SceneFade>();
        plain.RunFrames(5);
        plain.LoadScene("Next");
        const int asked = engine::Time::frameCount + 1;
        plain.Step(1.0f / 60.0f);
        EXPECT_EQ(built, asked);  // at the end of the frame that asked
    }
    world.AddSystem<engine::SceneFade>();
    world.LoadScene("Next");
    Frame();
    ASSERT_NE(ticker, nullptr);
    Frame();
    EXPECT_EQ(ticker->updates, 1);  // it runs under the cover from its first frame
}

// Without a GPU to read the old frame back it is a cover that clears.
TEST_F(SceneFadeTest, ClearsOnUnscaledTimeEvenWhileTheGameStandsStill) {
    auto& fade = world.AddSystem<engine::SceneFade>();
    Frame();
    EXPECT_EQ(Frame(), 0u);  // nothing to cover before a switch
    engine::Time::timeScale = 0.0f;
    world.LoadScene("Next");
    Frame();
    EXPECT_FLOAT_EQ(fade.Opacity(), 1.0f);
    float last = fade.Opacity();
    ASSERT_EQ(Frame(), 1u);
    const engine::OverlayQuad quad = engine::Overlay2D::Quads().front();
    EXPECT_EQ(quad.corners[2], glm::vec2(engine::Screen::width(), engine::Screen::height()));
    EXPECT_LT(quad.colour.a, 1.0f);
    EXPECT_GT(quad.colour.a, 0.9f);
    int frames = 1;
    while (fade.Opacity() > 0.0f && frames < 100) {
        EXPECT_LT(fade.Opacity(), last);
        last = fade.Opacity();
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, engine::SceneFade::SECONDS, 1.5f / 60.0f);
    EXPECT_EQ(Frame(), 0u);
}

}  // namespace
