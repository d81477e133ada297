#pragma once
#include <vector>

#include "app/CrewForecast.h"

namespace app {

// A person's guess of where a crewmate goes, from what was seen of it: the
// last look (where, how fast, its task bar) and the stations it has been
// seen working at. It finishes the work its bar shows, or walks on to the
// station it heads for; after that it may go round those stations in any
// order, each visit at least as long as the shortest work seen. Knowing of
// fewer than two of its stations, the guess just blurs at its pace.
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

    // `stations`: where it has been seen working; `shortestWork`: the
    // shortest work seen whole, of anyone (its bar shows how much is left of
    // that); `crewRate`: task progress per second per crewmate, off the HUD.
    void Refresh(const Sighting& seen, const std::vector<const game::TaskObject*>& stations, float shortestWork,
                 float crewRate, engine::NavMesh& nav);

    float FirstWithin(const glm::vec3& point, float radius, float from, float to) const override;

private:
    struct Visit {
        glm::vec3 at;
        float arrival;  // soonest
    };
    struct Way {
        Polyline line;
        float leaves;  // soonest
    };

    // When it may be on its rounds, from where, and each station's soonest visit.
    void Rounds(const glm::vec3& from, const game::TaskObject* fromStation, float leaves,
                const std::vector<const game::TaskObject*>& stations, engine::NavMesh& nav);

    float roundsFrom = NEVER;
    float pace = 0.0f;
    float work = 0.0f;
    std::vector<Visit> visits;
    std::vector<Way> ways;
};

}  // namespace app
