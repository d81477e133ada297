#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IMoneyReward.h"
#include "game/bonus/IBonusLevelHud.h"
#include "game/core/IBonusHud.h"
#include "game/core/IRequiredRefs.h"
#include "game/core/Singleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The bonus level's heads-up display and its win popup: the countdown and
// the fruit hit while it runs, then the fruit, the money and the way on to
// the level the bonus came before, with a video that triples the count-up.
class UIManagerBonus : public Singleton<UIManagerBonus>, public IBonusHud, public IBonusLevelHud,
                       public IMoneyReward, public IRequiredRefs {
public:
    // The count-up lands in this many equal steps, then shows the true total.
    static constexpr int32_t COUNT_STEPS = 6;
    static constexpr float TIME_FIRST_STEP = 0.3f;
    static constexpr float TIME_PER_STEP = 0.15f;
    static constexpr float TIME_CHANGE_SCENE = 0.5f;

    engine::Ref<engine::GameObject> winPopup;
    engine::Ref<engine::Text> moneyRewardClaim;
    engine::Ref<engine::Button> buttonRewardClaim;
    engine::Ref<engine::Text> numFruit;
    engine::Ref<engine::Text> curentMoney;
    engine::Ref<engine::Button> rewardButton;
    int32_t countJumpMoney = 0;
    int32_t countMoney = 0;
    int32_t totaMoney = 0;
    engine::Ref<engine::GameObject> conffeti;
    bool isClickedButton = false;
    engine::Ref<engine::GameObject> inGameUI;
    engine::Ref<engine::GameObject> gameStartText;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtNumFruitInGame;
    bool isWacthReward = false;

    void OnClickVideoReward();
    void OnClickNextLevel();
    void OnCountMoney();
    void ChangeScene();

    // IBonusHud
    void StartGame() override;

    // IBonusLevelHud
    void ShowTime(std::string_view time) override;
    void ShowNumFruit(std::string_view count) override;
    void ShowWinPopup() override;

    // IMoneyReward: the claim and a paid video each start the one count-up.
    int32_t LevelBonusMoney() const override;
    void ShowMoneyBonus(int32_t _money) override;

    // The counters and the win popup with its way on; the start text and
    // the confetti are extras it can go without.
    void ListRequired(RequiredRefs& refs) const override;
    void Start() override;

private:
    bool isCounting = false;
};

}  // namespace game
