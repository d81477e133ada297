#pragma once
#include "engine/render/Rect.h"

namespace engine {
class Transform;
}

namespace game {
class PreviewModel;
}

namespace content {

// The live figure of the shop and the upgrade screen: the player's figure
// turning on a stage far above the ship, seen by a camera of its own that
// draws over the screen's viewport fraction `view` (the screen leaves that
// rectangle uncovered). Built under the screen's root, so it shows and
// draws only while the screen is open.
class PreviewStage {
public:
    static game::PreviewModel* Build(engine::Transform* screenRoot, const engine::Rect& view, float height);
};

}  // namespace content
