#pragma once
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class NavMesh;
}
namespace game {
class Crewmate;
class Ghost;
class TaskObject;
}  // namespace game

namespace app {

// Where one crewmate will be over the next two minutes if nobody stops it:
// it walks its stations in order over the navigation mesh and works each for
// its time. Sampled every STEP seconds of game time; refreshed from what the
// crewmate does now, so errors do not pile up.
class AutoplayForecast {
public:
    static constexpr float STEP = 0.25f;
    static constexpr int SAMPLES = 480;
    static constexpr float NEVER = std::numeric_limits<float>::infinity();

    struct Completion {
        float time;
        float percent;
        glm::vec3 station{0.0f};  // where, and how long it is worked, for a ghost that takes over
        float timeToDone = 0.0f;
    };

    // `workStart`: when the work at the current station began, if it has;
    // `stuck`: it has stopped getting on, and is taken to stay put.
    void Refresh(const game::Crewmate& crewmate, float now, float workStart, bool stuck, engine::NavMesh& nav);

    // When a ghost at large will be done with each of its stations: it floats
    // straight to each and works it at its slower pace, from `wakesAt` on.
    static std::vector<Completion> GhostWork(const game::Ghost& ghost, float now, float wakesAt);
    // The same for the ghost of a crewmate killed at `diedAt` where it
    // stood, taking over the stations it had not finished.
    std::vector<Completion> GhostAfter(float diedAt, float ghostSpeed) const;

    glm::vec3 At(float time) const;
    // The first time in [from, to] at which it stands within `radius` of the
    // point, measured on the floor; NEVER when it does not.
    float FirstWithin(const glm::vec3& point, float radius, float from, float to) const;
    const std::vector<Completion>& Completions() const { return completions; }

private:
    using Polyline = std::vector<glm::vec3>;

    const Polyline& Leg(const game::TaskObject* from, const game::TaskObject* to, engine::NavMesh& nav);
    // Appends samples standing at `where` until `until`.
    void Stand(const glm::vec3& where, float until);
    // Appends samples walking the line at `speed`, stopping `shortBy` before its end; returns the arrival time.
    float Walk(const Polyline& line, float speed, float shortBy, float from);

    float start = 0.0f;
    std::vector<glm::vec3> samples;
    std::vector<Completion> completions;
    std::map<std::pair<const game::TaskObject*, const game::TaskObject*>, Polyline> legs;
};

}  // namespace app
