#pragma once

namespace game {

// The key-chest screen (the hunt HUD's treasureScreen): its extra-keys video
// has paid.
class ITreasureKeyReward {
public:
    virtual ~ITreasureKeyReward() = default;
    virtual void OnWatchReward() = 0;
};

}  // namespace game
