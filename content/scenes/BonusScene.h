#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace content {

// "Bonus", the timed fruit level: a stage with its throwers walking their
// paths at the far end, the player in its lane at the near end, the pool of
// fruit, the HUD with the countdown and the win popup, and the camera
// behind the player.
class BonusScene {
public:
    // The stage as built, for the game's timing and for bots.
    struct Thrower {
        std::vector<glm::vec3> path;  // the first is where it stands at the start
    };
    static constexpr float FRUIT_SPEED = 6.0f;
    static constexpr float FRUIT_LIFETIME = 3.0f;
    static constexpr float MIN_DELAY_THROW = 1.1f;
    static constexpr float MAX_DELAY_THROW = 2.5f;
    static constexpr float SPEED_DECRE_DELAY = 0.1f;
    static constexpr float REACH_RADIUS = 0.75f;
    static const std::vector<Thrower>& Throwers();
    // How many fruit the pool holds.
    static int PoolSize();

    static void Register(engine::World& world);
    static void Build();
};

}  // namespace content
