#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "app/AutoplayForecast.h"

namespace app {

// Chooses whom to kill where and when so that no body is seen before the
// last crewmate dies (or before it is swept away), by a bounded depth-first
// search over kill orders on the crew's forecasts.
class AutoplayPlanner {
public:
    struct Crew {
        const AutoplayForecast* forecast;
        float sight;  // how near a body it sees, on the floor
        float ghostSpeed;
    };
    struct Body {
        glm::vec3 pos;
        float createdAt;
        float removedAt;  // NEVER unless swept
        bool sweepable;   // lying there and not being swept yet
    };
    struct Situation {
        float now = 0.0f;
        glm::vec3 player{0.0f};
        std::vector<Crew> crew;
        std::vector<Body> bodies;
        bool broom = false;
        float progress = 0.0f;  // the crew's task progress now
        // What the ghosts already at large will add; and whether a kill
        // leaves a ghost that carries on with its crewmate's stations.
        std::vector<AutoplayForecast::Completion> ghostWork;
        bool ghosts = false;
        // Seconds to spare on every body: kept out of sight this much longer
        // than planned, and the crew's first look this much after the kills.
        float slack = 0.0f;
    };
    struct Step {
        enum class Kind { Kill, Sweep } kind = Kind::Kill;
        int target = -1;  // index into Situation::crew or Situation::bodies
        float time = 0.0f;
        glm::vec3 where{0.0f};
    };
    struct Plan {
        std::vector<Step> steps;
        bool complete = false;  // every crewmate dies unseen
    };

    // Seconds from the tap to the knife landing, to the player's hands being
    // free again, and of a whole sweep.
    static constexpr float KILL_DELAY = 0.35f;
    static constexpr float KILL_BUSY = 0.6f;
    static constexpr float SWEEP_TIME = 5.6f;
    static constexpr float WALK_SPEED = 4.2f;  // the player's 5 units per second, with turns
    static constexpr float TAP_REACH = 1.5f;

    Plan Make(const Situation& situation);

private:
    struct Node {
        float t;
        glm::vec3 player;
        std::vector<float> killedAt;  // per crewmate; NEVER while alive
        std::vector<Body> bodies;
        std::vector<Step> steps;
    };

    bool Search(const Node& node);
    float Deadline(const Node& node) const;
    float TasksDone(const Node& node) const;
    void Offer(const Node& node);

    const Situation* s = nullptr;
    int budget = 0;
    Plan best;
    int bestKills = -1;
};

}  // namespace app
