#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Enums.h"
#include "game/core/IHud.h"
#include "game/core/IRequiredRefs.h"
#include "game/core/Singleton.h"
#include "game/hunt/ILevelHud.h"
#include "game/screens/WinScreen.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class TreasureScreen;

// The hunt level's heads-up display and its win screen: level label, crew
// left, task bar, keys, the start-of-play texts; after a win, the popup with
// the level's money, the bonus-item bar that grows by a fifth per win and
// offers the item when full, and the count-up that leads to the next scene.
class UIManager : public Singleton<UIManager, WinScreen>, public IHud, public ILevelHud, public IRequiredRefs {
public:
    // The bonus-item bar: percent per won level, and the seconds it takes to grow.
    static constexpr int32_t BONUS_PER_WIN = 20;
    static constexpr float FILL_SECONDS = 0.3f;

    engine::Ref<engine::Slider> taskProcess;
    engine::Ref<engine::Text> txtNumVremate;
    engine::Ref<engine::Image> bonusMain;
    engine::Ref<engine::Image> bonusProcess;
    engine::Ref<engine::Button> claimGacha;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Slider> slideBonus;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> gachaPanel;
    engine::Ref<engine::Image> iconGacha;
    engine::Ref<engine::GameObject> popUpBroomSkill;
    engine::Ref<engine::GameObject> textTut;
    engine::Ref<engine::GameObject> lightElec;
    std::vector<engine::Ref<engine::GameObject>> keysActive;
    engine::Ref<TreasureScreen> treasureScreen;

    void ShowPopupBroomSkill();
    void StartGame();
    void FillProcess();
    void ShowGacha(std::string_view _name, TypeItem _type);
    void OnClickClaimGacha();
    void ChangeScene() override;

    // IHud
    void OnFullBonus() override;
    void SetLightElec(bool active) override;

    // IMoneyReward
    int32_t LevelBonusMoney() const override;

    // The counters, the key icons and the win popup; the start-of-play texts,
    // the broom popup, the dark overlay, the popup's parts and the diamonds
    // are extras it can go without.
    void ListRequired(RequiredRefs& refs) const override;

    // ILevelHud
    void UpdateUIInGame(float _percent, int _numCrew) override;
    void UpdateNumberKey() override;
    void ShowWinPopup() override;
    void Start() override;

private:
    void ShowBonusProgress(float v);
};

}  // namespace game
