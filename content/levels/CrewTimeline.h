#pragma once
#include <optional>
#include <vector>

#include "content/levels/LevelData.h"

namespace content {

// The crew's task progress over time when nobody stops it: each crewmate
// walks its list in order, works each station for its time, then adds the
// station's share, exactly in the order the level would add them up.
class CrewTimeline {
public:
    // Starting and stopping a walk costs a little beyond its length.
    static constexpr float LEG_OVERHEAD = 0.4f;

    struct Completion {
        float time = 0.0f;
        int crewmate = 0;
        int station = 0;  // index into the level's stations
        float percent = 0.0f;
    };

    // legLengths[c][i]: the distance crewmate c walks to reach its task i.
    CrewTimeline(const LevelData& level, const std::vector<std::vector<float>>& legLengths);

    static float WalkTime(float length, const CrewmateInfo& crewmate);

    // By time, earlier crewmates first on a tie.
    const std::vector<Completion>& Completions() const { return completions; }
    float TotalPercent() const;
    // When the summed progress first reaches 1.0; nullopt when it never does.
    std::optional<float> TimeToFull() const;

private:
    std::vector<Completion> completions;
};

}  // namespace content
