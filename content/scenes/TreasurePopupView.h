#pragma once

namespace game {
class BonusTreasure;
}

namespace content {

// The hunt level's vent treasure popup: over everything, catching every
// press while open, it shows the treasure's icon and line with a claim
// button (a rewarded video) and a decline button.
class TreasurePopupView {
public:
    static game::BonusTreasure* Build();
};

}  // namespace content
