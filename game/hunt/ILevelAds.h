#pragma once

namespace game {

// What a hunt level asks of the ad manager when it starts. Without one no
// ad shows.
class ILevelAds {
public:
    virtual ~ILevelAds() = default;
    virtual void ShowBanner() = 0;
};

}  // namespace game
