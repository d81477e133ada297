#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A hint shown when play starts (the HUD's textTut): it goes once the player
// has walked a step or after a few seconds of play, and at the level's end,
// so it never stands over a result.
class HintText : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 5.0f;  // of game time: a pause keeps it
    static constexpr float WALKED = 0.5f;        // units from where the player stood

    engine::Ref<engine::Transform> player;  // the "Player" object when unset
    float showSeconds = SHOW_SECONDS;       // infinite for what stays until the first steps

    void OnEnable() override;
    void Update() override;

private:
    float shownFor = 0.0f;
    glm::vec3 from{0.0f};
};

}  // namespace game
