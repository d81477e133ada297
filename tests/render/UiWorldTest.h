#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

// A 540 x 960 screen with scripted input and an undrawn interface, for the
// widget tests; what a test leaves in the input and the overlay is cleared.
class UiWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        world.AddSystem<engine::InputSystem>().AddSource(&script);
        ui = &world.AddSystem<engine::UiSystem>();
        ui->draw = false;
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::SetEmulatedSafeArea(false);
        engine::Overlay2D::Clear();
    }

    // An overlay canvas laid out at 1080 x 1920, matched on width.
    engine::Canvas* MakeCanvas(int sortingOrder = 0, float match = 0.0f) {
        engine::GameObject* o = engine::GameObject::Create("Canvas");
        auto* canvas = o->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        o->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = match;
        return canvas;
    }

    engine::World world;
    engine::ScriptedInput script;
    engine::UiSystem* ui = nullptr;
};
