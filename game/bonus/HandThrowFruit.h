#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// On a thrower's hands: relays its throw animation's moments, "Throw1" and
// "Throw2" as a fruit leaves the left or the right hand, and "EndThrow".
class HandThrowFruit : public engine::Component {
public:
    engine::Ref<engine::Animator> handAnim;
    std::function<void(int32_t)> OnThrow;
    std::function<void()> OnEndThrow;

    // _hand: 1 the left, 2 the right.
    void Throw(int32_t _hand);
    void EndThrow();

    void Awake() override;
};

}  // namespace game
