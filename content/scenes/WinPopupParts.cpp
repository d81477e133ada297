#include "content/scenes/WinPopupParts.h"

#include <array>
#include <cmath>

#include "content/ui/Diamond.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/DiamondFly.h"
#include "game/screens/EffectDiamond.h"
#include "game/screens/RotateObject.h"
#include "game/screens/WinScreen.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using ui::Label;
using ui::Palette;
using ui::Panel;

constexpr float DIAMOND_SCATTER_X = 250.0f;
constexpr float DIAMOND_SIZE = 72.0f;

}  // namespace

Transform* WinPopupParts::Box(const std::string& name, Transform* parent, float yMin, float yMax) {
    engine::Image* box = Panel(name, parent, {0.0f, yMin}, {1.0f, yMax}, Palette::PANEL);
    ui::CentreWidth(box->rectTransform(), BOX_WIDTH);
    return box->transform();
}

WinPopupParts::AmountButton WinPopupParts::WithAmount(const std::string& name, Transform* parent,
                                                      const std::string& caption, vec2 low, vec2 high,
                                                      const glm::vec4& colour) {
    engine::Image* face = Panel(name, parent, low, high, colour);
    face->raycastTarget = true;
    Label("Label", face->transform(), caption, 56, {0.04f, 0.0f}, {0.5f, 1.0f});
    ui::Diamond("Gem", face->transform(), {0.56f, 0.5f}, 56.0f);
    engine::Text* amount = Label("Amount", face->transform(), "+0", 60, {0.6f, 0.0f}, {0.96f, 1.0f}, Palette::KEY_GOLD);
    return {face->gameObject()->AddComponent<engine::Button>(), amount};
}

void WinPopupParts::Rays(Transform* parent, vec2 at, float length) {
    GameObject* rays = GameObject::Create("Rays", parent);
    ui::Place(rays, at, at);
    rays->AddComponent<game::RotateObject>()->speed = -25.0f;
    for (int i = 0; i < 6; ++i) {
        engine::Image* ray = Panel("Ray" + std::to_string(i), rays->transform(), vec2(0.5f), vec2(0.5f), Palette::RAYS);
        ray->rectTransform()->sizeDelta = {length, length * 0.09f};
        ray->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f * static_cast<float>(i)});
    }
}

GameObject* WinPopupParts::Confetti(Transform* parent) {
    GameObject* group = ui::Group("Conffeti", parent, false);
    static constexpr std::array<glm::vec4, 6> COLOURS{Palette::RED,  Palette::YELLOW, Palette::CYAN,
                                                       Palette::PINK, Palette::LIME,   Palette::PURPLE};
    for (int i = 0; i < 24; ++i) {
        // A fixed scatter: the same flakes on every win.
        const float x = std::fmod(0.07f + 0.379f * static_cast<float>(i), 1.0f);
        const float y = 0.62f + std::fmod(0.13f + 0.237f * static_cast<float>(i), 0.36f);
        engine::Image* flake = Panel("Flake" + std::to_string(i), group->transform(), {x, y}, {x, y},
                                     COLOURS[static_cast<size_t>(i) % COLOURS.size()]);
        flake->rectTransform()->sizeDelta = {22.0f, 38.0f};
        flake->transform()->SetLocalEulerAngles({0.0f, 0.0f, 37.0f * static_cast<float>(i)});
        flake->gameObject()->AddComponent<game::RotateObject>()->speed =
            (i % 2 ? 1.0f : -1.0f) * (90.0f + 15.0f * static_cast<float>(i % 7));
    }
    return group;
}

game::EffectDiamond* WinPopupParts::Diamonds(Transform* box, vec2 target, float startY) {
    GameObject* holder = GameObject::Create("Diamonds", box);
    ui::Place(holder, target, target);
    auto* effect = holder->AddComponent<game::EffectDiamond>();
    for (int i = 0; i < game::WinScreen::NUM_DIAMONDS; ++i) {
        engine::Image* gem = ui::Diamond("Diamond" + std::to_string(i), holder->transform(), vec2(0.5f), DIAMOND_SIZE);
        auto* fly = gem->gameObject()->AddComponent<game::DiamondFly>();
        fly->rTransform = gem->rectTransform();
        fly->amountPos = DIAMOND_SCATTER_X;
        fly->pointOriginY = startY;
        gem->gameObject()->SetActive(false);
        effect->arrayDiamond.push_back(gem->gameObject());
    }
    return effect;
}

}  // namespace content
