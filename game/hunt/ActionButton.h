#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "game/hunt/Action.h"

namespace game {

// A button floating in the world over what it acts on. Each frame it casts
// the pointer's press from the main camera and runs its handler when the ray
// hits a collider of its kind. The members differ only in the tag they look
// for, whether the hit must be the button itself, and small extras.
class ActionButton : public engine::Component {
public:
    static constexpr float TAP_RAY_LENGTH = 100.0f;

    uint32_t layer = engine::LayerMask::EVERYTHING;
    Action OnClick;

    // Runs the handler when one is installed.
    void ClickKill();

    void Update() override;

    std::string_view ButtonTag() const { return buttonTag; }

protected:
    ActionButton(std::string_view tag, bool mustHitSelf) : buttonTag(tag), mustHitSelf(mustHitSelf) {}

private:
    std::string_view buttonTag;
    bool mustHitSelf;
};

}  // namespace game
