#pragma once
#include <string_view>

namespace game {

// The analytics calls a level makes at its end; the analytics manager
// implements it. Without one nothing is reported.
class ILevelTracking {
public:
    virtual ~ILevelTracking() = default;
    virtual void TrackingLevelWin(int level) = 0;
    virtual void TrackingLevelLose(int level) = 0;
    virtual void SetPropertieUser(std::string_view name, std::string_view value) = 0;
};

}  // namespace game
