#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/bonus/IBonusLevelHud.h"
#include "game/core/IBonusHud.h"
#include "game/core/IRequiredRefs.h"
#include "game/core/Singleton.h"
#include "game/screens/WinScreen.h"

namespace engine {
class Text;
}

namespace game {

// The bonus level's heads-up display and its win popup: the countdown and
// the fruit hit while it runs, then the fruit, the money counted up by the
// flying diamonds and the way on to the level the bonus came before, with a
// video that triples the count-up.
class UIManagerBonus : public Singleton<UIManagerBonus, WinScreen>, public IBonusHud, public IBonusLevelHud,
                       public IRequiredRefs {
public:
    engine::Ref<engine::Text> numFruit;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtNumFruitInGame;

    // IBonusHud
    void StartGame() override;

    // IBonusLevelHud
    void ShowTime(std::string_view time) override;
    void ShowNumFruit(std::string_view count) override;
    void ShowWinPopup() override;

    // IMoneyReward
    int32_t LevelBonusMoney() const override;

    // The counters and the win popup with its way on; the start text, the
    // confetti, the video button and the diamonds are extras it can go without.
    void ListRequired(RequiredRefs& refs) const override;
    void Start() override;
};

}  // namespace game
