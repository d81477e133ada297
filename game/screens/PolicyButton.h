#pragma once
#include "engine/core/Component.h"

namespace game {

// Opens the privacy policy.
class PolicyButton : public engine::Component {
public:
    void OnClick();
};

}  // namespace game
