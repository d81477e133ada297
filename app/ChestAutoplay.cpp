#include "app/ChestAutoplay.h"

#include "app/AutoplayHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/hunt/TreasureBox.h"
#include "game/screens/TreasureScreen.h"
#include "game/screens/UIManager.h"

namespace app {
namespace {

// A person's beat between two taps on the chests.
constexpr float BEAT = 0.5f;
// The middle of a chest's front, where a tap lands on it.
constexpr glm::vec3 CHEST_MIDDLE{0.0f, 0.3f, 0.0f};

bool TapClosedChest(AutoplayHands& hands) {
    for (const game::TreasureBox* box : engine::World::Current()->FindObjectsOfType<game::TreasureBox>())
        if (!box->isOpen && box->mCam) {
            const glm::vec3 middle = box->transform()->TransformPoint(CHEST_MIDDLE);
            return hands.TapScreen(glm::vec2(box->mCam->WorldToScreenPoint(middle)));
        }
    return false;
}

}  // namespace

bool PlayChests(AutoplayHands& hands, float now, float& nextTapAt) {
    const game::UIManager* hud = game::UIManager::Instance;
    const game::TreasureScreen* screen = hud ? hud->treasureScreen.Get() : nullptr;
    if (!screen || !screen->gameObject()->activeInHierarchy()) return false;
    if (now < nextTapAt || !hands.Idle()) return true;
    // A tap waits for the rating request to be answered first.
    if (hands.TapButton("ButtonLater") || (screen->numKey > 0 && TapClosedChest(hands)) ||
        hands.TapButton("ButtonUseIt") || hands.TapButton("ButtonChestClose") || hands.TapButton("ButtonChestNext"))
        nextTapAt = now + BEAT;
    return true;
}

}  // namespace app
