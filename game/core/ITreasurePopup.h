#pragma once
#include <memory>

#include "game/core/ItemData.h"

namespace game {

// The vent treasure popup (BonusTreasure): holds the item of a Skin
// treasure between the draw and the payout.
class ITreasurePopup {
public:
    virtual ~ITreasurePopup() = default;
    virtual std::shared_ptr<ItemData> GetItemInTreasure() const = 0;
    virtual void SetItemInTreasure(std::shared_ptr<ItemData> item) = 0;
};

}  // namespace game
