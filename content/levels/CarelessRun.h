#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "content/levels/CrewRoute.h"
#include "content/models/CrewFigure.h"
#include "content/models/FigureAnimations.h"

namespace content {

// A player who walks to whichever crewmate is nearest, kills it without
// looking who else is about and never sweeps, played out on the untouched
// crew's forecast. A level it wins asks nothing of the player.
class CarelessRun {
public:
    using PathFinder = std::function<CrewRoute::Polyline(const glm::vec3& from, const glm::vec3& to)>;

    static constexpr float STEP = 0.1f;  // seconds
    // The kill button shows once the crewmate is in the player's reach; the
    // stab then holds the player still.
    static constexpr float KILL_REACH = FigureParts::REACH_RADIUS;
    static constexpr float STAB_TIME = FigureAnimations::STAB_END;

    struct Outcome {
        bool won = false;
        float time = 0.0f;  // of the last kill when won, else when it was lost
        int kills = 0;
    };

    // The crew walks its routes; `bodies` lie from the start. The run is lost
    // once a living crewmate comes within `sight` of a body, or at `until`.
    static Outcome Play(const std::vector<CrewRoute>& crew, const glm::vec3& start,
                        const std::vector<glm::vec3>& bodies, float sight, float until, const PathFinder& path);
};

}  // namespace content
