#include "game/core/FPSDisplay.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"

namespace game {

void FPSDisplay::Update() {
    // A frame of no time (the first, or a paused clock) keeps the last rate.
    // The whole part, with a hair of slack: 1/60 s held in a float would
    // otherwise read as 59.99 frames a second.
    const float dt = engine::Time::unscaledDeltaTime;
    if (dt > 0.0f) fps = static_cast<float>(std::floor(1.0 / static_cast<double>(dt) + 1e-3));
}

void FPSDisplay::LateUpdate() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const int line = h * 2 / 100;
    engine::GuiStyle style;
    style.fontSize = line;
    style.color = glm::vec4(1.0f);
    style.alignment = engine::TextAnchor::UpperLeft;
    engine::Gui::Label({0.0f, static_cast<float>(h - line), static_cast<float>(w), static_cast<float>(line)},
                       std::to_string(static_cast<int>(fps)), style);
}

}  // namespace game
