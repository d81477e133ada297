#pragma once
#include "game/core/Enums.h"

namespace game {

// The ad manager as the game sees it; without one, ads stay off.
class IAdService {
public:
    virtual ~IAdService() = default;
    virtual void RequestAdsAtStartGame() = 0;
    // Shows a rewarded video; when it pays, the ad manager pays `typeReward`.
    virtual void ShowRewardAd(TypeReward typeReward) = 0;
};

}  // namespace game
