#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "game/core/IRequiredRefs.h"
#include "game/hunt/TaskObject.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

// A killed crewmate's ghost, which carries on with its stations. It waits as
// an inactive child of its crewmate until Crewmate::InitGhost hands it the
// stations and lets it go; WAKE_DELAY later it floats in a straight line,
// through walls and doors, from station to station and works each at half
// the crewmate's pace. It sees nothing, reports nothing and cannot be killed.
// Its look, pale and see-through, is the model's: nothing tints it later.
class Ghost : public engine::Component, public IRequiredRefs {
public:
    static constexpr float WAKE_DELAY = 3.0f;
    static constexpr float ARRIVAL = 0.5f;
    static constexpr float WORK_SLOWDOWN = 2.0f;  // a station takes twice its timeToDone

    std::vector<engine::Ref<TaskObject>> listTask;
    float moveSpeed = 0.0f;
    engine::Ref<engine::GameObject> canvasTask;  // holds sliderTask
    engine::Ref<engine::Slider> sliderTask;
    int32_t currentTask = 0;
    bool isDoingTask = false;  // stays set after the last station
    bool isActived = false;
    engine::Tween IDTweenTask;
    glm::vec3 des{0.0f};  // the current station at the ghost's own height

    void SetTask(const std::vector<engine::Ref<TaskObject>>& _listTask, int32_t _currentTask);
    void ActiveGhost();
    void MoveToTask();
    void DoTask();
    void CompleteAllTask();

    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
    void Update() override;

private:
    bool drawn = true;  // its task bar is only looked at: it turns to the camera
};

}  // namespace game
