#pragma once
#include <string_view>

namespace game {

// What the bonus level shows on its HUD (the screens sit above the bonus
// level; UIManagerBonus implements this). Without one nothing is shown.
class IBonusLevelHud {
public:
    virtual ~IBonusLevelHud() = default;
    // The seconds left, already in the countdown's pattern.
    virtual void ShowTime(std::string_view time) = 0;
    // The fruit hit so far, as a decimal number.
    virtual void ShowNumFruit(std::string_view count) = 0;
    virtual void ShowWinPopup() = 0;
};

}  // namespace game
