#pragma once
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace rendertest {

constexpr int WIDTH = 96;
constexpr int HEIGHT = 128;

// One offscreen GL window for the whole test program (making contexts is slow).
inline engine::Window* SharedWindow() {
    static const std::unique_ptr<engine::Window> window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Window::Options options;
        options.width = WIDTH;
        options.height = HEIGHT;
        options.offscreen = true;
        return engine::Window::Open(options);
    }();
    return window.get();
}

// A world with a GPU RenderSystem drawing into the shared offscreen window.
// Skips the test when this machine cannot make a GL 3.3 core context.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SharedWindow()) GTEST_SKIP() << "no OpenGL 3.3 core context (SDL offscreen driver / EGL)";
        engine::Screen::SetSize(WIDTH, HEIGHT);
        engine::RenderSettings::Reset();
        world = std::make_unique<engine::World>();
        render = &world->AddSystem<engine::RenderSystem>(true);
    }
    void TearDown() override {
        world.reset();
        engine::RenderSettings::Reset();
    }

    // A camera at `position` turned by Euler degrees; tagged "MainCamera".
    engine::Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.0f)) {
        engine::GameObject* o = engine::GameObject::Create("Main Camera");
        o->tag = "MainCamera";
        o->transform()->SetPosition(position);
        o->transform()->SetEulerAngles(euler);
        return o->AddComponent<engine::Camera>();
    }

    std::unique_ptr<engine::World> world;
    engine::RenderSystem* render = nullptr;
};

inline float Luminance(glm::u8vec4 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace rendertest
