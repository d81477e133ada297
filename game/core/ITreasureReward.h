#pragma once

namespace game {

// The vent treasure popup (BonusTreasure): its treasure video has paid.
class ITreasureReward {
public:
    virtual ~ITreasureReward() = default;
    virtual void OnTakeTreasure() = 0;
};

}  // namespace game
