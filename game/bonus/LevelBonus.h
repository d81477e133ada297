#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "game/bonus/IBonusLevelHud.h"
#include "game/core/Link.h"
#include "game/core/Singleton.h"

namespace game {

// The one controller of the timed fruit level played before every bonus
// turn: sets the time limit from the level it comes before, counts it down,
// keeps the fruit hit and the money earned, hands out the throwers'
// colours, and ends once, always in a win that pays five times the money.
class LevelBonus : public Singleton<LevelBonus> {
public:
    float timeBonus = 0.0f;
    int32_t bonusMoney = 0;
    int32_t numFruit = 0;
    std::vector<glm::vec4> colorCrewmates;

    // The seconds of the bonus level played before hunt level `level`.
    static float TimeLimit(int32_t level);

    glm::vec4 GetRandomColor();
    // A fruit was hit: its money, the count and the HUD's count.
    void AddFruit();
    // The only end there is: time ran out. A second call does nothing.
    void EndLevel();
    void ShowWin();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowTime();

    Link<IBonusLevelHud> hud;
};

}  // namespace game
