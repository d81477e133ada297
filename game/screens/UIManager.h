#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IHud.h"
#include "game/core/IRequiredRefs.h"
#include "game/core/Singleton.h"
#include "game/hunt/ILevelHud.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The hunt level's heads-up display and its win popup: level label, crew
// left, task bar, keys, the start-of-play texts, and the popup that leads to
// the next scene.
class UIManager : public Singleton<UIManager>, public IHud, public ILevelHud, public IRequiredRefs {
public:
    engine::Ref<engine::Slider> taskProcess;
    engine::Ref<engine::Text> txtNumVremate;
    engine::Ref<engine::GameObject> winPopup;
    engine::Ref<engine::Text> moneyReward;
    engine::Ref<engine::Text> moneyRewardClaim;
    engine::Ref<engine::Button> buttonRewardClaim;
    engine::Ref<engine::Text> moneyWatchReward;
    engine::Ref<engine::Text> curentMoney;
    engine::Ref<engine::Image> bonusMain;
    engine::Ref<engine::Image> bonusProcess;
    engine::Ref<engine::Button> claimGacha;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Slider> slideBonus;
    int32_t countJumpMoney = 0;
    int32_t countMoney = 0;
    int32_t totaMoney = 0;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> conffeti;
    bool isClickedButton = false;
    engine::Ref<engine::GameObject> inGameUI;
    engine::Ref<engine::GameObject> gameStartText;
    engine::Ref<engine::GameObject> gachaPanel;
    engine::Ref<engine::Image> iconGacha;
    engine::Ref<engine::GameObject> popUpBroomSkill;
    engine::Ref<engine::GameObject> textTut;
    engine::Ref<engine::GameObject> lightElec;
    std::vector<engine::Ref<engine::GameObject>> keysActive;
    bool isWacthReward = false;

    void ShowPopupBroomSkill();
    void StartGame();
    void OnClickNextLevel();
    void ChangeScene();

    // IHud
    void OnFullBonus() override;
    void SetLightElec(bool active) override;

    // The counters, the key icons and the win popup; the start-of-play texts,
    // the broom popup and the dark overlay are extras it can go without.
    void ListRequired(RequiredRefs& refs) const override;

    // ILevelHud
    void UpdateUIInGame(float _percent, int _numCrew) override;
    void UpdateNumberKey() override;
    void ShowWinPopup() override;
    void Start() override;
};

}  // namespace game
