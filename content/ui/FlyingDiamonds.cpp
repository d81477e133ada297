/*
 * Prepares a pool of gems under one object and registers them with the effect that will send them.
 * Everything is created up front and left inactive, so starting the effect needs no building.
 */
#include "content/ui/FlyingDiamonds.h"

#include <string>

#include "content/ui/Diamond.h"
#include "content/ui/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/DiamondFly.h"
#include "game/screens/EffectDiamond.h"
#include "game/screens/WinScreen.h"

namespace content::ui {
namespace {

constexpr float DIAMOND_SIZE = 72.0f;

}  // namespace

game::EffectDiamond* FlyingDiamonds(engine::Transform* parent, glm::vec2 gem, float startY, float scatterX) {
    engine::GameObject* target = engine::GameObject::Create("Diamonds", parent);
    // Equal anchors shrink the parent to a point on the gem, so the diamonds, centred in it, have
    // their landing place at its middle.
    Place(target, gem, gem);
    auto* effect = target->AddComponent<game::EffectDiamond>();
    // The count comes from WinScreen, so the pool follows that constant.
    for (int i = 0; i < game::WinScreen::NUM_DIAMONDS; ++i) {
        engine::Image* diamond = Diamond("Diamond" + std::to_string(i), target->transform(), glm::vec2(0.5f), DIAMOND_SIZE);
        auto* fly = diamond->gameObject()->AddComponent<game::DiamondFly>();
        // The flight settings are filled in before the diamond is deactivated and handed over.
        fly->rTransform = diamond->rectTransform();
        fly->amountPos = scatterX;
        fly->pointOriginY = startY;
        diamond->gameObject()->SetActive(false);
        effect->arrayDiamond.push_back(diamond->gameObject());
    }
    return effect;
}

}  // namespace content::ui
