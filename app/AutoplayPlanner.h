#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "app/CrewForecast.h"

namespace app {

// Chooses whom to kill where and when so that no body is seen before the
// last crewmate dies (or before it is swept away), by a bounded depth-first
// search over kill orders on the crew's forecasts.
class AutoplayPlanner {
public:
    struct Crew {
        const CrewForecast* forecast;
        float sight;  // how near a body it sees, on the floor
        float ghostSpeed;
        float darkSight = 0.0f;  // the same while the lights are off
    };
    // A way below the floor: dropped into vent `from`, the player climbs out
    // of one of `to` (which one, the game draws) `seconds` later.
    struct VentWay {
        size_t from;
        std::vector<size_t> to;
        float seconds;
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
        std::vector<CrewForecast::Completion> ghostWork;
        bool ghosts = false;
        // Seconds to spare on every body: kept out of sight this much longer
        // than planned, and the crew's first look this much after the kills.
        float slack = 0.0f;
        // When set, a plan may stop short once the bodies it leaves are all
        // swept away, or will stay out of sight this many seconds more.
        float quiet = CrewForecast::NEVER;
        // While the lights are off the crew sees only its dark sight.
        float darkFrom = CrewForecast::NEVER;
        float darkUntil = CrewForecast::NEVER;
        // The player sets off this much later, from `player` (on its way to
        // the light switch, say).
        float setOff = 0.0f;
        // The vents and the ways through them; a way counts where it beats
        // the straight walk by VentRoute::VENT_GAIN, whichever vent it ends at.
        std::vector<glm::vec3> vents;
        std::vector<VentWay> ventWays;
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
        bool settled = false;   // or some do, and what they leave is safe for a while
        float deadline = 0.0f;  // when a body is first found, or the tasks done, if nobody acts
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
    // When crewmate `c` first stands where it sees the point in [from, to],
    // by the sight of the lights at each moment.
    float Seen(size_t c, const glm::vec3& point, float from, float to) const;
    // When the player, at `from` at `t`, climbs out at the end of each way;
    // and so when it may be on `to` at the soonest by the vents.
    std::vector<float> VentExits(const glm::vec3& from, float t) const;
    float ByVent(const std::vector<float>& outAt, const glm::vec3& to) const;
    float Deadline(const Node& node) const;
    float TasksDone(const Node& node) const;
    void Offer(const Node& node, float deadline);

    // A station finished (or a ghost's, for `crew`), for the tasks' progress.
    struct Event {
        float time;
        float percent;
        size_t crew;
    };
    static bool Sooner(const Event& a, const Event& b) { return a.time < b.time; }

    const Situation* s = nullptr;
    std::vector<Event> stations;   // every crewmate's, in time order
    std::vector<Event> ghostWork;  // the ghosts' at large, in time order
    int budget = 0;
    Plan best;
    int bestKills = -1;
    std::vector<Step> settledSteps;
    int settledKills = 0;
};

}  // namespace app
