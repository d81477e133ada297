#pragma once

namespace game {

// The ad manager as the start routine sees it; without one, ads stay off.
class IAdService {
public:
    virtual ~IAdService() = default;
    virtual void RequestAdsAtStartGame() = 0;
};

}  // namespace game
