#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IRequiredRefs.h"
#include "game/core/IVent.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class Text;
}  // namespace engine

namespace game {

class ButtonVent;
class ButtonVentTrip;
class Flourish;
class Player;
class Room;

// A hatch in a room's floor, the vent's side of a vent trip. It is listed
// in GameManager::listVents while active, and usable only in a level of more
// than one room. While the player touches it, its button drops the player
// in or lets it climb out. While the player is inside, it offers the ways
// on: an arrow on the floor toward each neighbour (a tap on it, or the
// stick pushed that way, follows it), and "TO CREW" (the player's
// MoveToOtherVent) whenever another vent lies in a room with crewmates.
class Vent : public engine::Component, public IVent, public IRequiredRefs {
public:
    static constexpr std::string_view TEXT_DROP_IN = "VENT";
    static constexpr std::string_view TEXT_CLIMB_OUT = "OUT";
    // The stick follows an arrow once pushed this far, within this many
    // degrees of it; it must come back first after a drop.
    static constexpr float STICK_PUSH = 0.5f;
    static constexpr float ARROW_CONE = 45.0f;

    engine::Ref<engine::Animator> mAnim;
    std::vector<engine::Ref<Vent>> ventNeighbour;
    std::vector<engine::Ref<engine::GameObject>> arrows;  // by neighbour, each a ButtonVentTrip
    engine::Ref<Player> player;  // the player inside, whom a trip moves
    engine::Ref<engine::GameObject> uiVentGroup;
    engine::Ref<ButtonVent> buttonVent;
    engine::Ref<engine::GameObject> effectHasBonus;
    bool hasTreasure = false;
    engine::Ref<engine::AudioSource> ventSound;
    engine::Ref<Room> mRoom;
    engine::Ref<engine::GameObject> objectRender;
    engine::Ref<engine::GameObject> planeInside;
    engine::Ref<engine::Collider> mVolume;
    engine::Ref<ButtonVentTrip> buttonToCrew;  // in uiVentGroup, shown only from inside
    engine::Ref<engine::Text> txtButton;       // the vent button's caption
    engine::Ref<Flourish> puff;                // optional: smoke as the player drops in or climbs out

    // Vents can be used only in a hunt level of more than one room.
    static bool UsableInLevel();

    void ShowVentButton(Player* _player);
    void HideVentButton() override;
    void OpenVent();
    void HideInVent(Player* _player);
    void ExitVent();
    void OnClickChangeVent(int _index);
    void OnClickChangeVent(Vent* _vent);
    void ShowBonus() override;
    void HideBonus();
    void TakeTreasure();

    // IVent
    void SetHasTreasure(bool value) override { hasTreasure = value; }
    int CrewmatesInRoom() const override;

    // The button that drops in and climbs out.
    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowWaysOn(bool shown);
    void FollowStick();
    // The neighbour lying in `direction` from here, or -1.
    int NeighbourToward(const glm::vec3& direction) const;
    bool CrewElsewhere() const;
    void Unlist();

    bool stickCentred = false;
};

}  // namespace game
