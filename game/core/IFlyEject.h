#pragma once

namespace game {

// The ejection scene's tumbling body (FlyEject) as the retry button sees it.
class IFlyEject {
public:
    virtual ~IFlyEject() = default;
    // Ends the camera's drift and the tumble.
    virtual void Halt() = 0;
};

}  // namespace game
