/*
 * Plays a simple player against the crew's forecast in fixed time steps. Each step places the
 * crew, looks for a sighting, and then lets the player sit out a stab, kill or walk on. The crew
 * never reacts: a victim merely drops out of the search and its place joins the bodies.
 */
#include "content/levels/CarelessRun.h"

namespace content {

namespace {

// Distance along the floor; heights are ignored.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

CarelessRun::Outcome CarelessRun::Play(const std::vector<CrewRoute>& crew, const glm::vec3& start,
                                       const std::vector<glm::vec3>& startBodies, float sight, float until,
                                       const PathFinder& path) {
    std::vector<bool> living(crew.size(), true);
    std::vector<glm::vec3> bodies = startBodies;
    glm::vec3 here = start;
    float busyUntil = 0.0f;
    Outcome outcome;
    for (float t = 0.0f; t <= until; t += STEP) {
        std::vector<glm::vec3> at(crew.size());
        for (size_t c = 0; c < crew.size(); ++c) at[c] = crew[c].PositionAt(t);
        // Comes before the busy test, so a body can also be found during a stab. A fresh kill is
        // first looked for in the next step.
        for (size_t c = 0; c < crew.size(); ++c)
            for (const glm::vec3& body : bodies)
                if (living[c] && Flat(at[c], body) <= sight) {
                    outcome.time = t;
                    return outcome;
                }
        if (t < busyUntil) continue;

        size_t nearest = crew.size();
        for (size_t c = 0; c < crew.size(); ++c)
            if (living[c] && (nearest == crew.size() || Flat(at[c], here) < Flat(at[nearest], here))) nearest = c;
        // Reached only with an empty crew, as the last kill returns below; such a run is not won.
        if (nearest == crew.size()) break;
        if (Flat(at[nearest], here) <= KILL_REACH) {
            living[nearest] = false;
            bodies.push_back(at[nearest]);
            busyUntil = t + STAB_TIME;
            outcome.time = t;
            if (++outcome.kills == static_cast<int>(crew.size())) {
                // The last body lies unseen: nobody is left to see it.
                outcome.won = true;
                return outcome;
            }
            continue;
        }
        // Found anew each step because the target moves. Without a path the player goes in a
        // straight line.
        CrewRoute::Polyline way = path(here, at[nearest]);
        if (way.empty()) way = {here, at[nearest]};
        here = CrewRoute::PointAlong(way, FigureParts::PLAYER_WALK_SPEED * STEP);
    }
    outcome.time = until;
    return outcome;
}

}  // namespace content
