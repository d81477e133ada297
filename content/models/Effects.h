#pragma once
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

enum class Effect {
    Trail,       // dust puffs behind walking feet
    Smoke,       // the broom's dust cloud
    Sweat,       // drops off a startled crewmate
    Sparkle,     // a key picked up
    Muzzle,      // a gun's flash
    Firework,    // money from vent treasure
    Confetti,    // a chest opening, a win
    Burst,       // a slashed fruit
    Slash,       // a knife kill landing
    Impact,      // a shot kill landing
    TreasureGlow,
};

// Small looping effects: a few glowing or clear blobs that an animator on
// the effect's root keeps moving. Built active; owners switch them on and off.
class Effects {
public:
    static engine::GameObject* Build(Effect effect, engine::Transform* parent, std::string name = {});
};

}  // namespace content
