/*
 * Searches depth first for an order of kills and sweeps that gets the whole crew before the round
 * is lost. Make sorts the known task events, builds a root node and hands it to Search, which
 * works out each node's deadline, offers its steps as the best so far and then tries its children,
 * soonest first. A node holds the state after its steps: the time, the player's place, the death
 * times and the bodies. The situation is only borrowed through s, so the other methods work only
 * while Make runs.
 */
#include "app/AutoplayPlanner.h"

#include <algorithm>

#include "app/AutoplaySense.h"
#include "app/VentRoute.h"

namespace app {
namespace {

constexpr float NEVER = CrewForecast::NEVER;
// Nodes one plan may visit; when they run out, the search unwinds and the best steps found so far
// stand.
constexpr int NODE_BUDGET = 6000;
constexpr int WINDOWS_PER_VICTIM = 8;
// Kill moments are looked for no more than this many seconds after a node's own time.
constexpr float LOOK_AHEAD = 60.0f;
// A body the forecast says is found this soon after the kill is not worth trying.
constexpr float QUICK_LOOK = 2.0f;

int Kills(const std::vector<float>& killedAt) {
    return static_cast<int>(std::count_if(killedAt.begin(), killedAt.end(), [](float t) { return t < NEVER; }));
}

}  // namespace

float AutoplayPlanner::TasksDone(const Node& node) const {
    // Every finished station adds its share unless its crewmate died first:
    // the stations in time order (sorted once a plan), merged with what the
    // ghosts do.
    std::vector<Event> ghosts = ghostWork;
    // A planned victim's ghost goes on working from the time of death, so these events differ from
    // node to node and need a fresh sort.
    if (s->ghosts) {
        for (size_t c = 0; c < s->crew.size(); ++c)
            if (node.killedAt[c] < NEVER)
                for (const auto& done : s->crew[c].forecast->GhostAfter(node.killedAt[c], s->crew[c].ghostSpeed))
                    ghosts.push_back({done.time, done.percent, c});
        std::sort(ghosts.begin(), ghosts.end(), Sooner);
    }
    float progress = s->progress;
    auto g = ghosts.begin();
    // Adds a share and tells whether the tasks are complete; the small margin allows for rounding
    // in the float sum. From 0.7, shares of 0.1 at 20 and 0.2 at 25 finish at 25.
    const auto add = [&progress](const Event& e) {
        progress += e.percent;
        return progress >= 1.0f - 1e-5f;
    };
    for (const Event& e : stations) {
        // A station due at the very moment of its crewmate's death no longer counts.
        if (e.time >= node.killedAt[e.crew]) continue;
        for (; g != ghosts.end() && g->time <= e.time; ++g)
            if (add(*g)) return g->time;
        if (add(e)) return e.time;
    }
    for (; g != ghosts.end(); ++g)
        if (add(*g)) return g->time;
    return NEVER;
}

// First time crewmate c has the point in sight, or NEVER. The span is cut where the dark begins
// and ends, as sight differs there: with dark from 20 to 30, a span of 15 to 40 is asked as 15 to
// 20, 20 to 30 and 30 to 40, stopping at the first sighting.
float AutoplayPlanner::Seen(size_t c, const glm::vec3& point, float from, float to) const {
    const Crew& crew = s->crew[c];
    const float darkFrom = std::max(s->darkFrom, from), darkUntil = std::min(s->darkUntil, to);
    if (darkFrom > darkUntil) return crew.forecast->FirstWithin(point, crew.sight, from, to);
    float seen = from < darkFrom ? crew.forecast->FirstWithin(point, crew.sight, from, darkFrom) : NEVER;
    if (seen < NEVER) return seen;
    seen = crew.forecast->FirstWithin(point, crew.darkSight, darkFrom, darkUntil);
    if (seen < NEVER || darkUntil >= to) return seen;
    return crew.forecast->FirstWithin(point, crew.sight, darkUntil, to);
}

// One time for each entry of ventWays, in the same order, since ByVent pairs the two lists by
// index. It is worked out once a node because it does not depend on the victim.
std::vector<float> AutoplayPlanner::VentExits(const glm::vec3& from, float t) const {
    std::vector<float> outAt;
    for (const VentWay& way : s->ventWays)
        outAt.push_back(t + Flat(from, s->vents[way.from]) / WALK_SPEED + way.seconds);
    return outAt;
}

float AutoplayPlanner::ByVent(const std::vector<float>& outAt, const glm::vec3& to) const {
    float best = NEVER;
    for (size_t w = 0; w < outAt.size(); ++w) {
        float worst = 0.0f;
        // A way may list several exits, so the one farthest from the goal sets its time.
        for (const size_t b : s->ventWays[w].to) worst = std::max(worst, Flat(s->vents[b], to));
        best = std::min(best, outAt[w] + std::max(worst - TAP_REACH, 0.0f) / WALK_SPEED);
    }
    return best;
}

// The node is lost at the earlier of two moments: the tasks completing, or a living crewmate
// seeing a body. A body counts as visible for slack seconds past its removal, and each sighting
// found shortens the span that later checks must cover.
float AutoplayPlanner::Deadline(const Node& node) const {
    float deadline = TasksDone(node);
    for (size_t c = 0; c < s->crew.size(); ++c) {
        if (node.killedAt[c] < NEVER) continue;
        for (const Body& b : node.bodies)
            deadline = std::min(deadline, Seen(c, b.pos, std::max(b.createdAt, s->now),
                                               std::min(b.removedAt + s->slack, deadline)));
    }
    return deadline;
}

void AutoplayPlanner::Offer(const Node& node, float deadline) {
    const int kills = Kills(node.killedAt);
    const bool swept = std::all_of(node.bodies.begin(), node.bodies.end(),
                                   [&](const Body& b) { return b.removedAt <= node.t; });
    // A settled plan stops at a calm point: each body is swept by now, or the deadline is at least
    // quiet seconds off. Its count starts at 0, so it holds at least one kill.
    if (s->quiet < NEVER && kills > settledKills && (swept || deadline - node.t >= s->quiet)) {
        settledKills = kills;
        settledSteps = node.steps;
    }
    // Only a higher count replaces the best, so the first plan found with a given count stays.
    // Starting from -1 lets even a root without kills be offered.
    if (kills <= bestKills) return;
    bestKills = kills;
    best.steps = node.steps;
}

bool AutoplayPlanner::Search(const Node& node) {
    if (--budget < 0) return false;
    const float deadline = Deadline(node);
    // A node with no more than slack seconds left is dropped before it can be offered.
    if (deadline <= node.t + s->slack) return false;
    Offer(node, deadline);
    const int alive = static_cast<int>(s->crew.size()) - Kills(node.killedAt);
    if (alive == 0) {
        best.steps = node.steps;
        return true;
    }

    // A way on from here; its node is made only if the search gets to it.
    struct Option {
        Step step;
        glm::vec3 lies{0.0f};     // where a kill's body falls
        bool sweptAtOnce = false;  // and whether it is swept straight after
    };
    std::vector<Option> options;

    // Bodies lying from the start go first when the broom can take them.
    for (size_t b = 0; b < node.bodies.size(); ++b) {
        const Body& body = node.bodies[b];
        if (!s->broom || !body.sweepable) continue;
        // The sweep starts from 1 unit away, so a body 7 units off costs a walk of 6.
        const float arrive = node.t + std::max(Flat(node.player, body.pos) - 1.0f, 0.0f) / WALK_SPEED;
        if (arrive + SWEEP_TIME + s->slack >= deadline) continue;
        options.push_back({{Step::Kind::Sweep, static_cast<int>(b), arrive, body.pos}});
    }

    const std::vector<float> ventExits = VentExits(node.player, node.t);
    for (size_t v = 0; v < s->crew.size(); ++v) {
        if (node.killedAt[v] < NEVER) continue;
        const CrewForecast& victim = *s->crew[v].forecast;
        const bool last = alive == 1;
        int windows = 0;
        bool inWindow = false;
        // The crewmate that saw the last moment likely sees the next: asked first.
        size_t seer = v;
        // Steps along the victim's forecast and keeps the first good moment of each unbroken
        // stretch. The blow needs KILL_DELAY to land, so the last start lies that much before the
        // limit.
        for (float tk = node.t; tk < std::min(deadline - s->slack, node.t + LOOK_AHEAD) - KILL_DELAY &&
                                windows < WINDOWS_PER_VICTIM;
             tk += CrewForecast::STEP) {
            const glm::vec3 meet = victim.At(tk);
            const float walk = std::max(Flat(node.player, meet) - TAP_REACH, 0.0f) / WALK_SPEED;
            bool reachable = walk <= tk - node.t;
            if (!reachable && !ventExits.empty()) {
                const float byVent = ByVent(ventExits, meet);
                // Both tests must hold: the vent gets there by tk, and it beats walking by at
                // least VENT_GAIN.
                reachable = byVent <= tk && byVent - node.t + VentRoute::VENT_GAIN <= walk;
            }
            const glm::vec3 lies = victim.At(tk + KILL_DELAY);
            bool safe = reachable;
            // Would another living crewmate see the body within QUICK_LOOK of its fall? Later
            // sightings are left to the child's own deadline.
            const auto sees = [&](size_t c) {
                return c != v && node.killedAt[c] >= NEVER &&
                       Seen(c, lies, tk + KILL_DELAY, tk + KILL_DELAY + QUICK_LOOK) < NEVER;
            };
            if (safe && !last && sees(seer)) safe = false;
            for (size_t c = 0; safe && !last && c < s->crew.size(); ++c)
                if (c != seer && sees(c)) {
                    safe = false;
                    seer = c;
                }
            if (!safe) {
                inWindow = false;
                continue;
            }
            if (inWindow) continue;
            inWindow = true;
            ++windows;
            // The body is swept at once, or left for a quick next kill (and
            // perhaps a sweep later); the last one's never matters.
            const Step step{Step::Kind::Kill, static_cast<int>(v), tk, meet};
            if (s->broom && !last) options.push_back({step, lies, true});
            options.push_back({step, lies, false});
        }
    }
    // Builds the node that follows an option, leaving the parent untouched for its siblings. A
    // sweep's target is an index into bodies, a kill's an index into crew.
    const auto child = [&](const Option& o) {
        Node next = node;
        const Step& step = o.step;
        next.steps.push_back(step);
        if (step.kind == Step::Kind::Sweep) {
            const auto b = static_cast<size_t>(step.target);
            next.t = step.time + SWEEP_TIME;
            next.player = step.where;
            next.bodies[b].removedAt = next.t;
            next.bodies[b].sweepable = false;
            return next;
        }
        const float after = step.time + KILL_DELAY;
        // Death comes KILL_DELAY after the step starts, but the player is free for the next step
        // only after KILL_BUSY.
        next.killedAt[static_cast<size_t>(step.target)] = after;
        next.player = o.lies;
        next.t = step.time + KILL_BUSY;
        if (o.sweptAtOnce) {
            const float from = next.t;
            next.t += SWEEP_TIME;
            next.bodies.push_back({o.lies, after, next.t, false});
            // The new body was appended last, so the parent's body count is its index.
            next.steps.push_back({Step::Kind::Sweep, static_cast<int>(node.bodies.size()), from, o.lies});
        } else {
            next.bodies.push_back({o.lies, after, NEVER, s->broom});
        }
        return next;
    };
    // Soonest first; at one time, sweeping before leaving the body.
    std::stable_sort(options.begin(), options.end(),
                     [](const Option& a, const Option& b) { return a.step.time < b.step.time; });
    for (const Option& o : options)
        if (Search(child(o))) return true;
    return false;
}

AutoplayPlanner::Plan AutoplayPlanner::Make(const Situation& situation) {
    s = &situation;
    budget = NODE_BUDGET;
    best = {};
    bestKills = -1;
    settledSteps.clear();
    settledKills = 0;
    stations.clear();
    for (size_t c = 0; c < situation.crew.size(); ++c)
        for (const auto& done : situation.crew[c].forecast->Completions()) stations.push_back({done.time, done.percent, c});
    std::stable_sort(stations.begin(), stations.end(), Sooner);
    ghostWork.clear();
    // The crew index 0 is only a filler: TasksDone does not read it for ghost events.
    for (const auto& done : situation.ghostWork) ghostWork.push_back({done.time, done.percent, 0});
    std::stable_sort(ghostWork.begin(), ghostWork.end(), Sooner);
    Node root{situation.now + situation.setOff, situation.player, std::vector<float>(situation.crew.size(), NEVER), situation.bodies, {}};
    const float deadline = Deadline(root);
    best.complete = Search(root);
    best.deadline = deadline;
    // A plan that gets everyone stands as it is; otherwise a settled one is preferred, even if the
    // best reached more kills.
    if (!best.complete && settledKills > 0) {
        best.steps = settledSteps;
        best.settled = true;
    }
    s = nullptr;
    return best;
}

}  // namespace app
