#pragma once
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "app/PersonEyes.h"
#include "app/PersonForecast.h"

namespace app {

// What a person keeps in mind from what was seen during one attempt: each
// crewmate's last look and the stations it has been seen working at
// (forgotten after a while), the bodies lying about, which parts of the
// floor were on the screen when, and how fast the HUD's task bar fills.
class PersonMemory {
public:
    struct Crewmate {
        const game::Crewmate* who = nullptr;
        PersonForecast::Sighting last;
        float ring = 0.0f;  // as the lights show it; the dark's is smaller
        float workFrom = -1.0f;  // its work was seen to begin then
        bool dead = false;
        // Seen working at, when last; in the order first seen, so that no
        // choice among them hangs on where they lie in memory.
        std::vector<std::pair<const game::TaskObject*, float>> stations;
        PersonForecast forecast;

        // Its stations still remembered at `now`.
        std::vector<const game::TaskObject*> Stations(float now) const;
    };
    struct Body {
        const game::Body* who = nullptr;
        glm::vec3 at{0.0f};
        bool ours = false;  // left by a kill it saw
    };

    // A new attempt; `bodies` lie where they were seen on earlier attempts.
    void Begin(const std::vector<glm::vec3>& bodies);
    // Takes in one view, the next after the last one taken in.
    void Take(const PersonEyes::View& view, const std::vector<engine::Ref<game::TaskObject>>& layout);

    std::vector<Crewmate*> Alive();
    // Seen at least once.
    bool Knows(const game::Crewmate* who) const;
    // Crewmates the HUD counts that were never seen.
    int Unseen() const;
    const std::vector<Body>& Bodies() const { return bodies; }
    // Task progress per second and crewmate, as far as the HUD has shown.
    float CrewRate() const;
    // How long a work usually takes (the median of the works seen whole).
    float UsualWork() const;
    // When the spot was last on the screen; never: a large negative.
    float LookedAt(const glm::vec3& spot) const;

private:
    struct Anchor {
        float time;
        glm::vec3 at;
    };

    void TakeCrewmate(const PersonEyes::Crewmate& seen, float now, bool dark,
                      const std::vector<engine::Ref<game::TaskObject>>& layout);
    void TakeBodies(const PersonEyes::View& view);

    std::deque<Crewmate> crew;  // in the order first seen
    std::map<const game::Crewmate*, Anchor> anchors;
    std::vector<Body> bodies;
    std::unordered_map<long long, float> lookedAt;  // by floor cell
    std::vector<float> works;  // seconds of each work seen whole
    int crewLeft = 0;
    float firstAt = -1.0f;
    float firstProgress = 0.0f;
    float lastAt = 0.0f;
    float lastProgress = 0.0f;
};

}  // namespace app
