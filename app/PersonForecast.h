#pragma once
#include <vector>

#include "app/CrewForecast.h"

namespace app {

// A person's guess of where a crewmate goes, from what was seen of it: the
// last look (where, how fast, its task bar) and the stations it was seen
// working at. It finishes the work its bar shows, or walks on to a station
// its way heads for; after that each next station is most likely another
// of its own, else any in the rooms, and each work there takes the usual
// time.
class PersonForecast : public CrewForecast {
public:
    struct Sighting {
        float seenAt = 0.0f;
        glm::vec3 at{0.0f};
        glm::vec3 velocity{0.0f};
        float speed = 0.0f;  // its walking pace, as seen
        bool working = false;
        float bar = 0.0f;
        const game::TaskObject* station = nullptr;  // it works at
    };

    struct Knowledge {
        std::vector<const game::TaskObject*> own;     // it was seen working at
        std::vector<const game::TaskObject*> layout;  // every station in the rooms
        float work = 0.0f;  // how long a work usually takes; its bar shows how much is left
        float crewRate = 0.0f;  // task progress per second per crewmate, off the HUD
    };

    // `risk`: a body is taken to be found once the crewmate has come near
    // it with this chance.
    void Refresh(const Sighting& seen, const Knowledge& knowing, float risk, engine::NavMesh& nav);

    // When the chance that it has come within `radius` of the point reaches the risk.
    float FirstWithin(const glm::vec3& point, float radius, float from, float to) const override;

private:
    // One way it may go: a walk to a station and the work there.
    struct Branch {
        Polyline line;
        float leaves;
        float done;
        float chance;
        size_t firstChild = 0;
        size_t children = 0;
    };

    // Its ways from `from` (standing at `at`, if a station) on, the first to one of `first`.
    void Grow(const glm::vec3& from, const game::TaskObject* at, float leaves,
              const std::vector<const game::TaskObject*>& first, const Knowledge& knowing, engine::NavMesh& nav);

    float risk = 0.0f;
    float roundsFrom = NEVER;
    float pace = 0.0f;
    float work = 0.0f;
    std::vector<Branch> tree;  // the first ways first, each branch's children together
    size_t firstWays = 0;
    std::vector<Polyline> circuit;  // every way between its stations
};

}  // namespace app
