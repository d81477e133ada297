#include "app/VentRoute.h"

#include <algorithm>

#include "app/AutoplayHands.h"
#include "app/AutoplaySense.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/hunt/ButtonVent.h"
#include "game/hunt/ButtonVentTrip.h"
#include "game/hunt/Player.h"
#include "game/hunt/Vent.h"

namespace app {
namespace {

constexpr float WAY_TIME = game::Player::TIME_MOVE_VENT + VentRoute::WAY_OVERHEAD;
// A goal that moves this far is planned for afresh.
constexpr float GOAL_MOVED = 1.5f;
// After a way that would not go (its button gone meanwhile), walk this long.
constexpr float BLOCKED_FOR = 3.0f;

// The length of the walk on the navigation mesh, or of the straight line.
float WalkLength(engine::NavMesh* nav, const glm::vec3& from, const glm::vec3& to) {
    std::vector<glm::vec3> corners;
    if (!nav || !nav->CalculatePath(from, to, corners) || corners.empty()) return Flat(from, to);
    float length = 0.0f;
    glm::vec3 at = from;
    for (const glm::vec3& c : corners) {
        length += Flat(at, c);
        at = c;
    }
    return length + Flat(at, to);
}

bool Usable(const game::Vent* vent) {
    return vent && vent->gameObject()->activeInHierarchy() && vent->mVolume && vent->mVolume->enabled();
}

struct Way {
    game::Vent* from;
    game::Vent* arrowTo;  // none: "TO CREW"
    std::vector<game::Vent*> to;
};

// The ways from every vent of the level: to each neighbour, and "TO CREW"
// to any vent the game may draw (while a room elsewhere has crewmates).
std::vector<Way> Ways() {
    std::vector<game::Vent*> vents;
    for (const auto& link : game::GameManager::Instance->listVents)
        if (auto* vent = dynamic_cast<game::Vent*>(link.Get()); Usable(vent)) vents.push_back(vent);
    std::vector<Way> ways;
    if (vents.size() < 2) return ways;
    for (game::Vent* from : vents) {
        for (const auto& n : from->ventNeighbour)
            if (Usable(n.Get())) ways.push_back({from, n.Get(), {n.Get()}});
        Way toCrew{from, nullptr, {}};
        for (game::Vent* v : vents)
            if (v != from && v->CrewmatesInRoom() >= 1) toCrew.to.push_back(v);
        if (!toCrew.to.empty()) ways.push_back(std::move(toCrew));
    }
    return ways;
}

}  // namespace

void VentRoute::Clear() {
    dropInto = nullptr;
    inside = false;
    blockedUntil = -1.0f;
    drops = 0;
}

void VentRoute::Chart(std::vector<glm::vec3>& at, std::vector<AutoplayPlanner::VentWay>& ways) {
    at.clear();
    ways.clear();
    std::vector<const game::Vent*> listed;
    const auto indexOf = [&](const game::Vent* v) {
        const auto it = std::find(listed.begin(), listed.end(), v);
        if (it != listed.end()) return static_cast<size_t>(it - listed.begin());
        listed.push_back(v);
        at.push_back(v->transform()->Position());
        return listed.size() - 1;
    };
    for (const Way& way : Ways()) {
        AutoplayPlanner::VentWay w{indexOf(way.from), {}, WAY_TIME};
        for (const game::Vent* v : way.to) w.to.push_back(indexOf(v));
        ways.push_back(std::move(w));
    }
}

void VentRoute::Plan(const game::Player& player, const glm::vec3& goal) {
    dropInto = nullptr;
    planned = goal;
    engine::NavMesh* nav = engine::World::Current()->GetSystem<engine::NavMesh>();
    const glm::vec3 here = player.transform()->Position();
    float best = WalkLength(nav, here, goal) / AutoplayPlanner::WALK_SPEED - VENT_GAIN;
    for (const Way& way : Ways()) {
        float cost = WalkLength(nav, here, way.from->transform()->Position()) / AutoplayPlanner::WALK_SPEED + WAY_TIME;
        float worst = 0.0f;
        for (const game::Vent* v : way.to)
            if (cost < best) worst = std::max(worst, WalkLength(nav, v->transform()->Position(), goal));
        cost += std::max(worst - AutoplayPlanner::TAP_REACH, 0.0f) / AutoplayPlanner::WALK_SPEED;
        if (cost >= best) continue;
        best = cost;
        dropInto = way.from;
        arrowTo = way.arrowTo;
    }
}

bool VentRoute::Drive(game::Player& player, const glm::vec3& goal, bool rethink) {
    if (inside && !player.inVent) {
        // The tap did not take it down (a second vent in reach took it
        // straight out again, say): this way will not go from here.
        inside = false;
        dropInto = nullptr;
        blockedUntil = engine::Time::time + BLOCKED_FOR;
    }
    if (engine::Time::time < blockedUntil) return false;
    if (!inside && (rethink || Flat(goal, planned) > GOAL_MOVED)) Plan(player, goal);
    game::Vent* vent = dropInto.Get();
    if (!vent) return false;
    if (player.Touches(vent) && vent->uiVentGroup &&
        ButtonShows(vent->uiVentGroup->transform(), vent->buttonVent.Get())) {
        if (hands.TapWorld(*vent->buttonVent)) {
            ++drops;
            inside = true;
        }
        return true;
    }
    hands.SteerTo(vent->transform()->Position(), player.transform()->Position());
    return true;
}

bool VentRoute::Busy(game::Player& player) {
    if (player.IsMovingVent()) {
        hands.Let();
        return true;
    }
    if (!player.inVent || !player.currentVent) return false;
    game::Vent& in = *player.currentVent;
    const bool onWay = inside && dropInto == &in;
    dropInto = nullptr;
    inside = false;
    if (onWay) {
        // Out at the far vent by itself once the slide ends.
        game::ButtonVentTrip* button = in.buttonToCrew.Get();
        if (game::Vent* next = arrowTo.Get()) {
            const auto& ways = in.ventNeighbour;
            const size_t i = static_cast<size_t>(std::find(ways.begin(), ways.end(), next) - ways.begin());
            button = i < in.arrows.size() && in.arrows[i] ? in.arrows[i]->GetComponent<game::ButtonVentTrip>() : nullptr;
        }
        if (button && button->gameObject()->activeInHierarchy() && hands.TapWorld(*button)) return true;
    }
    // Nowhere to go from here (or the way cannot be reached): out again.
    if (onWay) blockedUntil = engine::Time::time + BLOCKED_FOR;
    hands.TapWorld(*in.buttonVent);
    return true;
}

}  // namespace app
