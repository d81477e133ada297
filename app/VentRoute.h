#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "app/AutoplayPlanner.h"
#include "engine/core/Ref.h"

namespace game {
class Player;
class Vent;
}  // namespace game

namespace app {

class AutoplayHands;

// The expert's way below the floor. To a goal that the vents reach much
// sooner than the feet, it walks to a vent, drops in, and takes the arrow
// to the vent's neighbour or "TO CREW" (to a vent in a room with crewmates,
// drawn by the game: taken only where every vent it may draw will do), then
// climbs out there; all through the vents' own buttons.
class VentRoute {
public:
    explicit VentRoute(AutoplayHands& hands) : hands(hands) {}

    // A new attempt: nothing planned, nothing counted.
    void Clear();
    // Looks again for the best way to `goal` when told to, or when the goal
    // has moved, then takes the next move on it. False when the feet are as
    // good: the caller walks.
    bool Drive(game::Player& player, const glm::vec3& goal, bool rethink);
    // Inside a vent or sliding between two: the hands belong here.
    bool Busy(game::Player& player);
    int Drops() const { return drops; }

    // The level's vents and the ways through them, as the planner reads them.
    static void Chart(std::vector<glm::vec3>& at, std::vector<AutoplayPlanner::VentWay>& ways);

    // Seconds of a way beyond the slide: the taps on the button and the way on.
    static constexpr float WAY_OVERHEAD = 0.4f;
    // A way must save this much over walking.
    static constexpr float VENT_GAIN = 1.0f;

private:
    void Plan(const game::Player& player, const glm::vec3& goal);

    AutoplayHands& hands;
    engine::Ref<game::Vent> dropInto;  // none: no way below
    engine::Ref<game::Vent> arrowTo;   // none: "TO CREW"
    bool inside = false;               // dropped in on this way
    float blockedUntil = -1.0f;        // a way that would not go: walk a while
    glm::vec3 planned{0.0f};
    int drops = 0;
};

}  // namespace app
