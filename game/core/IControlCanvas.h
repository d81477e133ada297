#pragma once

namespace game {

// The level's control canvas (CanvasControl), hidden while the shop or the
// upgrade screen is open; found as the one live component implementing it.
class IControlCanvas {
public:
    virtual ~IControlCanvas() = default;
    virtual void Hide() = 0;
};

}  // namespace game
