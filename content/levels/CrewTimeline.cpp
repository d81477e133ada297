/*
 * Forecasts when each task is finished and how the crew's progress adds up. The constructor runs a
 * separate clock for each crewmate and merges the results by time; the two totals then read that
 * sorted list.
 */
#include "content/levels/CrewTimeline.h"

#include <algorithm>

namespace content {

CrewTimeline::CrewTimeline(const LevelData& level,
                           const std::vector<std::vector<float>>& legLengths) {
    for (size_t c = 0; c < level.crewmates.size(); ++c) {
        const CrewmateInfo& crewmate = level.crewmates[c];
        float clock = 0.0f;
        for (size_t i = 0; i < crewmate.listTask.size(); ++i) {
            const int station = crewmate.listTask[i];
            if (station < 0 || station >= static_cast<int>(level.stations.size())) break;
            // A missing length counts as no walk, so LevelChecker can pass an empty table when it
            // only needs the shares.
            const float length = c < legLengths.size() && i < legLengths[c].size() ? legLengths[c][i] : 0.0f;
            clock += WalkTime(length, crewmate) + level.stations[station].timeToDone;
            completions.push_back({clock, static_cast<int>(c), station, level.stations[station].percent});
        }
    }
    // Entries are added crewmate by crewmate, and the stable sort keeps that order on equal times.
    std::stable_sort(completions.begin(), completions.end(),
                     [](const Completion& a, const Completion& b) { return a.time < b.time; });
}

// Length 3 with stopping distance 0.5 at speed 2.5 takes 1 + 0.4 s. A leg within the stopping
// distance costs nothing, not even the overhead.
float CrewTimeline::WalkTime(float length, const CrewmateInfo& crewmate) {
    const float walked = std::max(0.0f, length - crewmate.stoppingDistance);
    if (walked <= 0.0f) return 0.0f;
    return walked / std::max(crewmate.moveSpeed, 0.01f) + LEG_OVERHEAD;
}

float CrewTimeline::TotalPercent() const {
    float total = 0.0f;
    for (const Completion& c : completions) total += c.percent;
    return total;
}

// Shares of 0.5, 0.25 and 0.5 give the time of the third.
std::optional<float> CrewTimeline::TimeToFull() const {
    float progress = 0.0f;
    for (const Completion& c : completions) {
        progress += c.percent;
        if (progress >= 1.0f) return c.time;
    }
    return std::nullopt;
}

}  // namespace content
