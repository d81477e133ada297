#pragma once
#include <string>

#include "content/models/Effects.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class CameraControl;
class Flourish;
class Player;
}  // namespace game

namespace content {

// The looks that make the hunt's moments land: a slash or a shot where a
// kill lands, a splat under a new body, a puff at a vent, a burst at the
// win and the report's red rim. All of them only show; they are played by
// the game's components and never steer them.
class HuntFeel {
public:
    static constexpr float TIME_HIT = 0.4f;
    static constexpr float TIME_PUFF = 0.6f;
    static constexpr float TIME_WIN_BURST = 1.6f;

    // An effect on its own object that plays once when told, hidden till then.
    static game::Flourish* OneShot(Effect effect, engine::Transform* parent, float life, std::string name = {});
    // The drops round a new body's pool; they stay.
    static game::Flourish* Splat(engine::GameObject* drops);
    // The kill's looks for the player, the win's burst and the report's rim
    // for the camera.
    static void Build(game::CameraControl& rig, game::Player& player);
};

}  // namespace content
