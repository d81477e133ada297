#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IMoneyReward.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class EffectDiamond;

// What the hunt HUD's and the bonus HUD's win popups share: the popup's
// money, the next-level and money-video buttons, the count-up by flying
// diamonds, and the way on to the next scene. A screen derives as
// `Singleton<X, WinScreen>` and names its level's money.
class WinScreen : public engine::Component, public IMoneyReward {
public:
    // The count-up's diamonds, and the pause between their last landing and leaving.
    static constexpr int32_t NUM_DIAMONDS = 6;
    static constexpr float CHANGE_SCENE_DELAY = 0.5f;

    engine::Ref<engine::GameObject> winPopup;
    engine::Ref<engine::Text> moneyReward;
    engine::Ref<engine::Text> moneyRewardClaim;
    engine::Ref<engine::Button> buttonRewardClaim;
    engine::Ref<engine::Text> moneyWatchReward;
    engine::Ref<engine::Text> curentMoney;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<EffectDiamond> effectDiamon;
    int32_t countJumpMoney = 0;
    int32_t countMoney = 0;
    int32_t totaMoney = 0;
    engine::Ref<engine::GameObject> conffeti;
    bool isClickedButton = false;
    engine::Ref<engine::GameObject> inGameUI;
    engine::Ref<engine::GameObject> gameStartText;
    bool isWacthReward = false;

    void OnClickVideoReward();
    void OnClickNextLevel();
    // The diamonds carry `_money` to the counter in equal steps, then the
    // counter shows the true total. Once per popup, whoever asks first.
    void ShowMoneyBonus(int32_t _money) override;
    void OnCountMoney();
    // The next bonus item when none is under way, the levels wrapped round,
    // then the next scene, after an interstitial unless a video was watched here.
    virtual void ChangeScene();

protected:
    // The popup opened on the total before the win, with the claim button.
    void OpenWinPopup();
    // The money-video button, offered while a video is ready.
    void OfferMoneyVideo();

private:
    void EndCountUp();

    bool countingUp = false;
    int32_t landingsDue = 0;
    std::function<void()> loadNextScene;
};

}  // namespace game
