#pragma once
#include <optional>
#include <vector>

#include "content/ship/ShipData.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The parts of one built room piece that the hunt level gives behaviour to.
// Everything lies under `root`, named after the room; positions are the
// piece's own, so placing the root places them all.
struct RoomParts {
    struct Vent {
        engine::GameObject* root;          // tagged "Vent"; the player's contact volume
        engine::BoxCollider* volume;       // that volume (mVolume)
        engine::Animator* anim;            // trigger "Open" swings the hatch
        engine::GameObject* objectRender;  // frame and hatch
        engine::GameObject* planeInside;   // the dark shaft below the hatch
        engine::GameObject* effectHasBonus;  // treasure glow, inactive
        engine::GameObject* tapTarget;     // tagged "ButtonVent": a tap on the hatch
        engine::AudioSource* sound;        // the clank
        engine::Transform* buttonAnchor;   // where the vent's button floats
        std::vector<int32_t> ventNeighbour;  // indices into the room's vents
    };
    struct Door {
        engine::GameObject* root;      // in the doorway; triggers "Open"/"Close"
        engine::Animator* anim;
        engine::GameObject* contact;   // child tagged "ButtonDoor": the player's contact volume
        engine::AudioSource* sound;
        engine::Transform* buttonAnchor;
        int32_t side;
    };
    struct Task {
        engine::GameObject* root;  // where the crewmate stands
        const TaskStationData* data;
    };
    struct LightSwitch {
        engine::GameObject* root;     // tagged "LightOff", with its contact volume
        engine::BoxCollider* volume;  // mVolume
        engine::Animator* anim;       // triggers "Off"/"On"
        engine::Transform* buttonAnchor;
    };

    engine::GameObject* root;
    engine::GameObject* volume;  // the trigger over the floor that counts who is inside
    std::vector<Vent> vents;
    std::vector<Door> doors;
    std::vector<Task> tasks;
    std::vector<engine::Transform*> keySpawns;
    std::optional<LightSwitch> lightSwitch;
};

// Builds room piece `index` of the ship: floor and walls with colliders and
// navigation sources, doorways, furniture, consoles, vents, doors, the light
// switch and the key's spawn points.
class RoomBuilder {
public:
    // Trigger volumes sit on this layer, so taps cast through them.
    static constexpr int VOLUME_LAYER = 2;  // "Ignore Raycast"

    static RoomParts Build(const ShipData& ship, int index, engine::Transform* parent = nullptr);
};

}  // namespace content
