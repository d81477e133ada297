#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "game/core/CrewHats.h"
#include "game/core/ICrewmate.h"
#include "game/core/IRequiredRefs.h"
#include "game/hunt/IKillTarget.h"
#include "game/hunt/IRoomOccupant.h"

namespace engine {
class Animator;
class MeshRenderer;
class NavMeshAgent;
class Slider;
class SphereCollider;
}  // namespace engine

namespace game {

class ButtonKill;
class Ghost;
class Player;
class Room;
class TaskObject;

// One crew member of a hunt level: walks its task stations on the
// navigation mesh and works each for the station's time, reports a body that
// enters its sight sphere `radar`, and shows the kill button while the player
// is in reach. Killed, it leaves its death object and, from LEVEL_UNLOCK_GHOST on
// (except the last one), its ghost.
class Crewmate : public engine::Component, public ICrewmate, public IKillTarget, public IRoomOccupant,
                 public IRequiredRefs {
public:
    static constexpr int32_t NUM_HATS = 19;
    static constexpr size_t ROOM_CAPACITY = 4;  // volumes overlap two at a time

    engine::Ref<engine::Animator> mAnim;
    std::vector<engine::Ref<TaskObject>> listTask;
    float moveSpeed = 0.0f;
    engine::Ref<engine::NavMeshAgent> meshAgent;
    engine::Ref<engine::GameObject> canvasTask;  // holds sliderTask
    engine::Ref<engine::Transform> canvasHUD;    // holds buttonKill
    engine::Ref<engine::Transform> canvasScare;
    engine::Ref<engine::GameObject> waterEffect;
    engine::Ref<ButtonKill> buttonKill;
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::Slider> sliderTask;
    glm::vec4 color{0.0f};
    engine::Ref<engine::MeshRenderer> bodyRender;
    engine::Ref<engine::MeshRenderer> backPack;
    int32_t currentTask = 0;
    bool isDoingTask = false;
    bool isActived = false;
    bool isSuprise = false;
    engine::Ref<engine::GameObject> dieObj;  // carries DieObj; outside this hierarchy
    engine::Tween IDTweenTask;
    std::vector<engine::Ref<engine::GameObject>> listHats;  // the hats worn so far, named "0" to "18"
    CrewHats::Maker makeHat;  // builds a hat not worn before
    engine::Ref<engine::SphereCollider> radar;
    engine::Ref<engine::GameObject> lightPoint;
    engine::Ref<Room> currentRoom;  // the last entered of `rooms`
    // Every room whose volume holds it, in the order entered: two where
    // volumes overlap at a doorway. Each counts it.
    std::vector<engine::Ref<Room>> rooms;
    engine::Ref<Ghost> mGhost;  // an inactive child until the crewmate dies
    engine::Ref<Player> killer;  // whom the kill button is shown to

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void SetColor();
    void RandomHat();
    void StartGame();
    void MoveToTask();
    void DoTask();
    void CompleteAllTask();
    void Suprise(engine::Transform* body);
    void InitGhost();

    // IKillTarget: what the player does to it in reach.
    void ShowButtonKill(Player* _player) override;
    void HideButtonKill() override;
    void Die() override;

    // IRoomOccupant: currentRoom is the last room entered that still holds it.
    void EnterRoom(Room* room) override;
    void LeaveRoom(Room* room) override;

    // ICrewmate: the lights and slow-time effects of the game flow.
    void SetRadarRadius(float radius) override;
    void SetLightPoint(bool active) override;
    void SetPace(float factor) override;

    // Hats, the alarm, the sweat, the trail and its light in the dark are
    // looks it can go without.
    void ListRequired(RequiredRefs& refs) const override;

private:
    float DistanceToStation(const TaskObject& station) const;
    void ShowWalking(bool walking);

    bool drawn = true;  // the displays only looked at turn to the camera
};

}  // namespace game
