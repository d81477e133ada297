#pragma once

namespace game {

// A shop cell that unlocks by watching ads (ItemInShop): told when its video
// has paid.
class IItemReward {
public:
    virtual ~IItemReward() = default;
    virtual void OnWatchAdsDone() = 0;
};

}  // namespace game
