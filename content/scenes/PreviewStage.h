#pragma once
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {
class PreviewModel;
}

namespace content {

// The live figure of the shop and the upgrade screen: the player's figure
// turning on a stage far above the ship, seen by a camera of its own that
// draws into a texture the screen shows between the anchors `lo` and `hi`
// of its canvas, over a backdrop that covers the whole screen. Built under
// the screen's root, so it shows and draws only while the screen is open.
class PreviewStage {
public:
    static game::PreviewModel* Build(engine::Transform* screenRoot, engine::Transform* canvas, glm::vec2 lo,
                                     glm::vec2 hi, float height);
};

}  // namespace content
