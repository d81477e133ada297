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
class TaskObject;
}

namespace app {

// Where one crewmate is thought to be over the next two minutes, sampled
// every STEP seconds of game time, and when it is thought to finish work.
// How the samples are made is the subclass's business.
class CrewForecast {
public:
    static constexpr float STEP = 0.25f;
    static constexpr int SAMPLES = 480;
    static constexpr float NEVER = std::numeric_limits<float>::infinity();

    virtual ~CrewForecast() = default;

    struct Completion {
        float time;
        float percent;
        glm::vec3 station{0.0f};  // where, and how long it is worked, for a ghost that takes over
        float timeToDone = 0.0f;
    };

    glm::vec3 At(float time) const;
    // The first time in [from, to] at which it may stand within `radius` of
    // the point, measured on the floor; NEVER when it does not.
    virtual float FirstWithin(const glm::vec3& point, float radius, float from, float to) const;
    const std::vector<Completion>& Completions() const { return completions; }
    // When the ghost of this crewmate, killed at `diedAt` where it stood,
    // will be done with each station it had not finished: it floats straight
    // to each and works it at its slower pace.
    std::vector<Completion> GhostAfter(float diedAt, float ghostSpeed) const;
    // Seconds a ghost floats from `from` to work at `station`.
    static float GhostFloat(const glm::vec3& from, const glm::vec3& station, float speed);

protected:
    using Polyline = std::vector<glm::vec3>;

    // Starting and stopping a walk costs a little beyond its length.
    static constexpr float LEG_OVERHEAD = 0.3f;

    // The way on the navigation mesh, or the straight line where there is none.
    static Polyline Path(const glm::vec3& from, const glm::vec3& to, engine::NavMesh& nav);
    static float Length(const Polyline& line);
    // The way from one station to another, kept.
    const Polyline& Leg(const game::TaskObject* from, const game::TaskObject* to, engine::NavMesh& nav);
    // Starts over at `now`, sharp.
    void Clear(float now);
    // Appends samples standing at `where` until `until`.
    void Stand(const glm::vec3& where, float until);
    // Appends samples walking the line at `speed`, stopping `shortBy` before its end; returns the arrival time.
    float Walk(const Polyline& line, float speed, float shortBy, float from);
    // Stays for good where the last sample stands (at `where` without one).
    void Settle(const glm::vec3& where);
    bool Full() const { return samples.size() >= SAMPLES; }

    std::vector<Completion> completions;

private:
    // The floor's bounds of each run of CHUNK samples, so a search skips the
    // runs that stay far from its point.
    static constexpr int CHUNK = 16;
    struct Bounds {
        glm::vec2 lo, hi;
    };
    void Add(const glm::vec3& where);
    static bool Beyond(const Bounds& bounds, const glm::vec3& point, float radius);

    std::map<std::pair<const game::TaskObject*, const game::TaskObject*>, Polyline> legs;
    float start = 0.0f;
    std::vector<glm::vec3> samples;
    std::vector<Bounds> chunks;
    std::vector<float> pieces;  // Walk's scratch: the lengths of the line's pieces
};

}  // namespace app
