/*
 * Keeps a crewmate's predicted track as positions STEP seconds apart and answers questions about
 * it by time or by place. Clear opens a track, Walk and Stand append to it through Add, and Settle
 * fills what is left up to SAMPLES, for At and FirstWithin to read. A sample carries no time of
 * its own: its index gives it, as start + index * STEP, so samples must go in by order and without
 * gaps. GhostAfter joins the track to the completions to time a ghost's work.
 */
#include "app/CrewForecast.h"

#include <algorithm>
#include <cmath>

#include "app/AutoplaySense.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "game/crew/Ghost.h"
#include "game/hunt/TaskObject.h"

namespace app {

float CrewForecast::GhostFloat(const glm::vec3& from, const glm::vec3& station, float speed) {
    const float flat = glm::length(glm::vec2(from.x - station.x, from.z - station.z));
    return std::max(flat - game::Ghost::ARRIVAL, 0.0f) / std::max(speed, 0.1f);
}

// Relies on completions lying in time order: with 10, 25 and 40, a death at 25 starts from the
// second. Reads At, so the track needs a sample.
std::vector<CrewForecast::Completion> CrewForecast::GhostAfter(float diedAt, float ghostSpeed) const {
    std::vector<Completion> out;
    auto next = std::find_if(completions.begin(), completions.end(),
                             [diedAt](const Completion& c) { return c.time >= diedAt; });
    // A crewmate done with all its stations leaves the last one to be worked again.
    if (next == completions.end() && !completions.empty()) --next;
    float t = diedAt + game::Ghost::WAKE_DELAY;
    glm::vec3 at = At(diedAt);
    for (; next != completions.end(); ++next) {
        // The whole timeToDone counts again, even for a station the crewmate had half worked.
        t += GhostFloat(at, next->station, ghostSpeed) + game::Ghost::WORK_SLOWDOWN * next->timeToDone;
        at = next->station;
        out.push_back({t, next->percent});
    }
    return out;
}

const CrewForecast::Polyline& CrewForecast::Leg(const game::TaskObject* from, const game::TaskObject* to,
                                                engine::NavMesh& nav) {
    // The pair is ordered, so the way back is an entry of its own. Map references survive later
    // inserts, and Clear leaves the legs alone.
    auto [it, fresh] = legs.try_emplace({from, to});
    if (fresh) it->second = Path(from->transform()->Position(), to->transform()->Position(), nav);
    return it->second;
}

CrewForecast::Polyline CrewForecast::Path(const glm::vec3& from, const glm::vec3& to, engine::NavMesh& nav) {
    Polyline line;
    if (!nav.CalculatePath(from, to, line) || line.empty()) line = {from, to};
    return line;
}

float CrewForecast::Length(const Polyline& line) {
    float length = 0.0f;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

void CrewForecast::Clear(float now) {
    start = now;
    samples.clear();
    chunks.clear();
    completions.clear();
}

void CrewForecast::Stand(const glm::vec3& where, float until) {
    // From an empty track with start 10 and until 10.6 this adds 10, 10.25 and 10.5. An infinite
    // until stops only at SAMPLES.
    while (samples.size() < SAMPLES && start + STEP * static_cast<float>(samples.size()) <= until)
        Add(where);
}

void CrewForecast::Add(const glm::vec3& where) {
    const glm::vec2 floor(where.x, where.z);
    // The size before the push picks the run, so samples 0, 16, 32 open new bounds. World z is
    // kept in the bounds' y.
    if (samples.size() % CHUNK == 0)
        chunks.push_back({floor, floor});
    else
        chunks.back() = {glm::min(chunks.back().lo, floor), glm::max(chunks.back().hi, floor)};
    samples.push_back(where);
}

// Measured as Flat measures, so no sample of the run can come out nearer.
bool CrewForecast::Beyond(const Bounds& bounds, const glm::vec3& point, float radius) {
    const glm::vec3 nearest(std::clamp(point.x, bounds.lo.x, bounds.hi.x), point.y,
                            std::clamp(point.z, bounds.lo.y, bounds.hi.y));
    return Flat(nearest, point) > radius;
}

float CrewForecast::Walk(const Polyline& line, float speed, float shortBy, float from) {
    const float walked = std::max(Length(line) - shortBy, 0.0f);
    const float arrival = from + LEG_OVERHEAD + walked / std::max(speed, 0.1f);
    // Each piece measured once, not once a sample.
    pieces.clear();
    for (size_t i = 1; i < line.size(); ++i) pieces.push_back(glm::distance(line[i - 1], line[i]));
    while (samples.size() < SAMPLES) {
        const float t = start + STEP * static_cast<float>(samples.size());
        if (t > arrival) break;
        // Half the overhead passes before the walk and half after. A line of 4 at speed 2, shortBy
        // 1, from 10 arrives at 11.8 and moves between 10.15 and 11.65.
        float d = std::clamp((t - from - LEG_OVERHEAD * 0.5f) * speed, 0.0f, walked);
        glm::vec3 p = line.front();
        for (size_t i = 1; i < line.size(); ++i) {
            const float piece = pieces[i - 1];
            if (d <= piece) {
                // A piece of no length would divide zero by zero.
                p = piece > 0.0f ? line[i - 1] + (line[i] - line[i - 1]) * (d / piece) : line[i];
                break;
            }
            d -= piece;
            // If rounding leaves some distance over after the last piece, the line's end stands.
            p = line[i];
        }
        Add(p);
    }
    return arrival;
}

void CrewForecast::Settle(const glm::vec3& where) {
    // A copy: standing appends to the samples, which may move them.
    const glm::vec3 last = samples.empty() ? where : samples.back();
    Stand(last, NEVER);
}

// Indices stay below SAMPLES: through int, their conversions to float are cheap.
glm::vec3 CrewForecast::At(float time) const {
    const int n = static_cast<int>(samples.size());
    // Times outside the track hold its first or last sample. With start 10, time 10.6 gives 2.4:
    // samples 2 and 3 mixed at 0.4.
    const float i = std::clamp((time - start) / STEP, 0.0f, static_cast<float>(n - 1));
    const int lo = static_cast<int>(i);
    const int hi = std::min(lo + 1, n - 1);
    return glm::mix(samples[static_cast<size_t>(lo)], samples[static_cast<size_t>(hi)], i - static_cast<float>(lo));
}

float CrewForecast::FirstWithin(const glm::vec3& point, float radius, float from, float to) const {
    const int n = static_cast<int>(samples.size());
    const float last = start + STEP * static_cast<float>(n - 1);
    // Truncating a number not below zero is taking its floor; one past the
    // samples (or no number) scans none.
    const float index = std::max((from - start) / STEP, 0.0f);
    const int first = index < static_cast<float>(n) ? static_cast<int>(index) : n;
    for (int i = first; i < n; ++i) {
        const float t = start + STEP * static_cast<float>(i);
        if (t > to) return NEVER;
        if ((i == first || i % CHUNK == 0) && Beyond(chunks[static_cast<size_t>(i) / CHUNK], point, radius)) {
            // Goes to the run's last sample and lets the loop step past it: from 18, adding 13
            // gives 31, then 32.
            i += CHUNK - 1 - i % CHUNK;
            continue;
        }
        // The first sample looked at may lie just before from, hence the max.
        if (Flat(samples[static_cast<size_t>(i)], point) <= radius) return std::max(t, from);
    }
    // Past the horizon it stands where the forecast ends.
    return to > last && Flat(samples.back(), point) <= radius ? std::max(last, from) : NEVER;
}

}  // namespace app
