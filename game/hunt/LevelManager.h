#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "game/core/ILevel.h"
#include "game/core/KeptInstance.h"
#include "game/core/Singleton.h"
#include "game/hunt/RoomInfo.h"

namespace game {

class ILevelHud;

// The one controller of a hunt level: places the ship's rooms the level
// uses, hands out crewmate colours, counts the crew still alive and the
// crew's task progress, and ends the level once, in a win or a loss.
class LevelManager : public Singleton<LevelManager>, public ILevel {
public:
    static constexpr float FIELD_OF_VIEW = 65.0f;
    static constexpr float TIME_SHOW_RESULT = 1.0f;
    static constexpr int32_t MONEY_MULTIPLIER = 5;

    float currentPercentTask = 0.0f;
    int32_t numCrewmate = 0;
    int32_t level = 0;
    int32_t bonusMoney = 0;
    std::vector<glm::vec4> colorCrewmates;
    std::vector<RoomInfo> listRoom;
    bool hasLightOff = true;

    glm::vec4 GetRandomColor();
    void AddProcessTask(float _percent);
    void CrewmateDie();
    void EndLevel(bool _win);
    void ShowWin();
    void ShowLose();
    void LoadRoom();

    int GetLevel() const override { return level; }

    void Awake() override;
    void Start() override;

private:
    bool lostByTasks = false;
    // Told of every finished station and every death.
    KeptInstance<ILevelHud> hud;
};

}  // namespace game
