/*
 * Builds two decorations out of plain panels: a turning group of crossed bars and a scatter of
 * spinning flakes. Both lay everything out once from the loop index, and RotateObject components
 * then supply the motion. The rays turn as one through their shared parent, while each flake has a
 * spinner of its own.
 */
#include "content/ui/Celebration.h"

#include <array>
#include <cmath>

#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/RotateObject.h"

namespace content::ui {

void Rays(engine::Transform* parent, glm::vec2 at, float length) {
    engine::GameObject* rays = engine::GameObject::Create("Rays", parent);
    Place(rays, at, at);
    rays->AddComponent<game::RotateObject>()->speed = -25.0f;
    for (int i = 0; i < 6; ++i) {
        engine::Image* ray = Panel("Ray" + std::to_string(i), rays->transform(), glm::vec2(0.5f), glm::vec2(0.5f),
                                   Palette::RAYS);
        // Both anchors are the same point, so sizeDelta is the bar's whole size.
        ray->rectTransform()->sizeDelta = {length, length * 0.09f};
        // Six steps of 30 degrees stop at 150: a bar reaches out on both sides of the centre, so
        // half a turn of angles fills the circle.
        ray->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f * static_cast<float>(i)});
    }
}

engine::GameObject* Confetti(const std::string& name, engine::Transform* parent) {
    // Starts inactive, so the flakes stay hidden until the caller activates the returned group.
    engine::GameObject* group = Group(name, parent, false);
    static constexpr std::array<glm::vec4, 6> COLOURS{Palette::RED,  Palette::YELLOW, Palette::CYAN,
                                                       Palette::PINK, Palette::LIME,   Palette::PURPLE};
    for (int i = 0; i < 24; ++i) {
        // A fixed scatter: the same flakes every time.
        const float x = std::fmod(0.07f + 0.379f * static_cast<float>(i), 1.0f);
        // Heights stay between 0.62 and 0.98 of the parent. Flake 0 sits at (0.07, 0.75) and flake
        // 1 at (0.449, 0.627), as 0.367 wraps round 0.36 to 0.007.
        const float y = 0.62f + std::fmod(0.13f + 0.237f * static_cast<float>(i), 0.36f);
        engine::Image* flake = Panel("Flake" + std::to_string(i), group->transform(), {x, y}, {x, y},
                                     COLOURS[static_cast<size_t>(i) % COLOURS.size()]);
        flake->rectTransform()->sizeDelta = {22.0f, 38.0f};
        flake->transform()->SetLocalEulerAngles({0.0f, 0.0f, 37.0f * static_cast<float>(i)});
        // Neighbours spin opposite ways at speeds from 90 to 180: flake 0 at -90, flake 1 at 105,
        // flake 7 back to 90.
        flake->gameObject()->AddComponent<game::RotateObject>()->speed =
            (i % 2 ? 1.0f : -1.0f) * (90.0f + 15.0f * static_cast<float>(i % 7));
    }
    return group;
}

}  // namespace content::ui
