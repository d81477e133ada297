#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

// One chest of the key-chest screen: a tap on it, cast from the camera that
// draws the chests, opens it while the screen has a key left; a moment
// later it asks the screen what it holds.
class TreasureBox : public engine::Component {
public:
    static constexpr float TAP_RAY_LENGTH = 100.0f;
    static constexpr float REVEAL_DELAY = 0.2f;

    engine::Ref<engine::Animator> mAnim;
    engine::Ref<engine::Camera> mCam;
    uint32_t layer = 0;
    int32_t id = 0;
    bool isOpen = false;
    engine::Ref<engine::GameObject> effectOpen;

    // A tap on the chest, by pointer or by its screen button (keys, gamepad).
    void OnClickChest();
    void OpenBox();
    void GetItemInTreasure();

    void Update() override;
};

}  // namespace game
