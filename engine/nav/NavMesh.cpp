/*
 * Keeps one Detour mesh, query and crowd in step with the registered sources and agents. PreUpdate
 * rebuilds them if a source changed, then works in a fixed order: Sync carries agent state into
 * the crowd, the crowd steps once, and Read carries positions and velocities back to the
 * transforms. On each agent, crowdIndex tells whether the crowd holds it, while requestSent and
 * halted record the last order given. A crowd index is good only for the crowd that gave it, so
 * agents Leave before a crowd is replaced. Path and position queries share the mesh and bring it
 * up to date first.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {
namespace {

// How far from the mesh an agent or a path end may be and still be put on it.
constexpr float PLACE_EXTENTS[3] = {1.0f, 2.0f, 1.0f};
// How far a destination is looked for: one off the mesh walks to the nearest
// point that can be reached.
constexpr float DESTINATION_EXTENTS[3] = {8.0f, 4.0f, 8.0f};
// An agent asked to stop right on its destination stops this close.
constexpr float ARRIVE_EPSILON = 0.05f;
// Size of the query's search node pool; a search that runs out of nodes yields a partial path.
constexpr int QUERY_NODES = 2048;
constexpr int MAX_PATH = 512;
constexpr int FIRST_CROWD_CAPACITY = 32;
// The crowd sizes its neighbour grid and its polygon search box from this, so agent radii are
// expected to stay within it.
constexpr float MAX_AGENT_RADIUS = 1.0f;

glm::vec3 ToGlm(const float* v) { return {v[0], v[1], v[2]}; }

// Sums the legs from the agent through the corners the crowd has looked up. Those are just the
// next few, so the sum is the whole remaining way only when the last one is the path's end.
float CornerDistance(const dtCrowdAgent& ag) {
    float d = 0.0f;
    glm::vec3 from = ToGlm(ag.npos);
    for (int i = 0; i < ag.ncorners; ++i) {
        const glm::vec3 corner = ToGlm(&ag.cornerVerts[i * 3]);
        d += glm::distance(from, corner);
        from = corner;
    }
    return d;
}

dtCrowdAgentParams Params(const NavMeshAgent& a, void* user) {
    dtCrowdAgentParams p{};
    p.radius = a.radius;
    p.height = a.height;
    p.maxAcceleration = a.acceleration;
    p.maxSpeed = a.speed;
    // Both ranges scale with the agent: a radius of 0.35 gives 4.2 for neighbours and walls, and
    // 10.5 for shortening the path.
    p.collisionQueryRange = a.radius * 12.0f;
    p.pathOptimizationRange = a.radius * 30.0f;
    // No separation steering: two agents crossing in a doorway pushed
    // against each other for good; obstacle avoidance alone lets them pass.
    p.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = user;
    return p;
}

// Turns toward the walking direction by at most maxDegrees.
void TurnToward(Transform& t, const glm::vec3& velocity, float maxDegrees) {
    const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
    // Below about a millimetre per second there is no usable heading, and normalising a zero
    // vector would give NaN.
    if (glm::dot(flat, flat) < 1e-6f) return;
    const glm::quat current = t.Rotation();
    const glm::quat goal = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
    const float angle = glm::degrees(glm::angle(glm::inverse(current) * goal));
    if (angle <= maxDegrees) {
        t.SetRotation(goal);
        return;
    }
    // The fraction caps the turn: 90 degrees to go with 6 allowed slerps by 6/90.
    t.SetRotation(glm::slerp(current, goal, maxDegrees / angle));
}

}  // namespace

// Owns the Detour objects. A null crowd or query means there is no mesh to walk on, which the
// other methods test for.
struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    int capacity = 0;
    dtQueryFilter filter;

    ~Detour() { Clear(); }
    void Clear() {
        // The crowd and the query both point into the mesh, so the mesh goes last. The free
        // functions accept null, so clearing twice is harmless.
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
    }
};

NavMesh::NavMesh(NavMeshSettings settings) : config(settings), detour(std::make_unique<Detour>()) {
    sources.reserve(128);
    agents.reserve(FIRST_CROWD_CAPACITY);
}

// Defined here because unique_ptr needs the complete Detour type to delete it.
NavMesh::~NavMesh() = default;

// ---- registration ------------------------------------------------------------

void NavMesh::Add(NavMeshSource* source) {
    sources.push_back(source);
    dirty = true;
}

void NavMesh::Remove(NavMeshSource* source) {
    std::erase(sources, source);
    dirty = true;
}

void NavMesh::Add(NavMeshAgent* agent) {
    agents.push_back(agent);
    agent->mesh = this;
    // Doubling keeps regrowth rare: the 33rd agent turns a crowd of 32 into one of 64. The new
    // agent itself joins at the next Sync.
    if (detour->crowd && static_cast<int>(agents.size()) > detour->capacity)
        RecreateCrowd(std::max(detour->capacity * 2, static_cast<int>(agents.size())));
}

void NavMesh::Remove(NavMeshAgent* agent) {
    Leave(*agent);
    std::erase(agents, agent);
}

// ---- building ----------------------------------------------------------------

bool NavMesh::SourcesChanged() {
    return dirty || std::any_of(sources.begin(), sources.end(), [](NavMeshSource* s) { return !s->StillBuilt(); });
}

void NavMesh::EnsureBuilt() {
    if (SourcesChanged()) Rebuild();
}

bool NavMesh::Rebuild() {
    // Must come before Clear, while the old crowd can still take its agents out.
    for (NavMeshAgent* a : agents) Leave(*a);
    detour->Clear();
    // Cleared even if the build fails, so an unwalkable scene is not rebuilt every frame but only
    // after a source changes.
    dirty = false;
    std::vector<NavMeshBox> boxes;
    boxes.reserve(sources.size());
    for (NavMeshSource* s : sources) {
        // Records the box being built from, which StillBuilt later compares against.
        s->Built();
        boxes.push_back(s->built);
    }
    detour->mesh = NavMeshBuilder::Build(boxes, config);
    if (!detour->mesh) return false;
    detour->query = dtAllocNavMeshQuery();
    detour->query->init(detour->mesh, QUERY_NODES);
    RecreateCrowd(std::max(FIRST_CROWD_CAPACITY, static_cast<int>(agents.size())));
    return true;
}

// Agents leave the old crowd and join the new one where they stand, keeping
// their destinations.
void NavMesh::RecreateCrowd(int capacity) {
    for (NavMeshAgent* a : agents) Leave(*a);
    dtFreeCrowd(detour->crowd);
    detour->crowd = dtAllocCrowd();
    detour->crowd->init(capacity, MAX_AGENT_RADIUS, detour->mesh);
    detour->capacity = capacity;
    // A new crowd starts with default avoidance settings, so they are adjusted each time. Slot 0
    // is the one Params selects, and copying it first keeps the remaining defaults.
    dtObstacleAvoidanceParams avoid = *detour->crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 3;
    detour->crowd->setObstacleAvoidanceParams(0, &avoid);
}

// ---- agents ------------------------------------------------------------------

bool NavMesh::Nearest(const glm::vec3& point, const float* extents, uint64_t& polygon, glm::vec3& nearest) const {
    polygon = 0;
    if (!detour->query) return false;
    dtPolyRef ref = 0;
    float p[3];
    // The extents are half sizes, so 8 searches 8 units to either side. A zero reference means no
    // polygon was in the box; nearest is then left untouched.
    detour->query->findNearestPoly(&point.x, extents, &detour->filter, &ref, p);
    if (!ref) return false;
    polygon = ref;
    nearest = ToGlm(p);
    return true;
}

bool NavMesh::Place(NavMeshAgent& a) {
    Transform* t = a.transform();
    const glm::vec3 at = t->Position();
    uint64_t polygon;
    glm::vec3 onMesh;
    if (!detour->crowd || !Nearest(at, PLACE_EXTENTS, polygon, onMesh)) {
        // Place is retried every frame while it fails, so the message is logged once until the
        // agent gets onto the mesh again.
        if (!a.offMeshReported)
            Debug::Log("navigation agent \"%s\" is off the mesh at (%.2f, %.2f, %.2f) and stands still",
                       a.gameObject()->name.c_str(), at.x, at.y, at.z);
        a.offMeshReported = true;
        a.currentVelocity = glm::vec3(0.0f);
        return false;
    }
    const dtCrowdAgentParams params = Params(a, &a);
    a.crowdIndex = detour->crowd->addAgent(&onMesh.x, &params);
    if (a.crowdIndex < 0) return false;
    a.offMeshReported = false;
    // With both flags down, the Sync that called this goes on to send a Request or a Halt for the
    // new crowd entry.
    a.requestSent = false;
    a.halted = false;
    a.appliedSpeed = a.speed;
    a.appliedAcceleration = a.acceleration;
    a.appliedRadius = a.radius;
    a.appliedHeight = a.height;
    t->SetPosition(onMesh);
    // Read back rather than copied from onMesh: Sync compares exactly, so rounding inside the
    // transform would otherwise pass for a move by game code.
    a.written = t->Position();
    return true;
}

// Leaves the destination and arrived flags alone, so a later Place picks up where the agent left
// off.
void NavMesh::Leave(NavMeshAgent& a) {
    if (a.crowdIndex >= 0 && detour->crowd) detour->crowd->removeAgent(a.crowdIndex);
    a.crowdIndex = -1;
    a.requestSent = false;
    a.halted = false;
    a.currentVelocity = glm::vec3(0.0f);
}

void NavMesh::Request(NavMeshAgent& a) {
    uint64_t polygon;
    glm::vec3 goal;
    // The target is looked up again on each request because a rebuild makes old polygon references
    // useless.
    if (!Nearest(a.target, DESTINATION_EXTENTS, polygon, goal)) {
        a.hasDestination = false;
        Halt(a);
        return;
    }
    // Halt takes the agent out of the walking state, and the crowd would not move it until this is
    // restored.
    detour->crowd->getEditableAgent(a.crowdIndex)->state = DT_CROWDAGENT_STATE_WALKING;
    detour->crowd->requestMoveTarget(a.crowdIndex, static_cast<dtPolyRef>(polygon), &goal.x);
    a.requestSent = true;
    a.halted = false;
}

// Stops dead and holds the spot: the crowd would otherwise let walkers
// shove a standing agent about. Out of the walking state the crowd leaves
// it be (no boundary, neighbours, steering or moving) while the walkers
// still find it in their neighbourhood and keep clear of it.
void NavMesh::Halt(NavMeshAgent& a) {
    detour->crowd->resetMoveTarget(a.crowdIndex);
    dtCrowdAgent* ag = detour->crowd->getEditableAgent(a.crowdIndex);
    // The crowd no longer updates these for a halted agent, and walkers avoiding it would steer by
    // its stale velocity.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    ag->desiredSpeed = 0.0f;
    ag->state = DT_CROWDAGENT_STATE_INVALID;
    a.halted = true;
    a.requestSent = false;
    a.currentVelocity = glm::vec3(0.0f);
}

void NavMesh::Sync(NavMeshAgent& a) {
    if (a.crowdIndex >= 0 && a.transform()->Position() != a.written) Leave(a);  // game code moved it
    if (a.crowdIndex < 0 && !Place(a)) return;
    const bool walk = a.hasDestination && !a.arrived && !a.isStopped;
    // The flags make each order go out once per change, not every frame.
    if (walk && !a.requestSent)
        Request(a);
    else if (!walk && !a.halted)
        Halt(a);
    if (a.speed != a.appliedSpeed || a.acceleration != a.appliedAcceleration || a.radius != a.appliedRadius ||
        a.height != a.appliedHeight) {
        const dtCrowdAgentParams params = Params(a, &a);
        detour->crowd->updateAgentParameters(a.crowdIndex, &params);
        a.appliedSpeed = a.speed;
        a.appliedAcceleration = a.acceleration;
        a.appliedRadius = a.radius;
        a.appliedHeight = a.height;
    }
}

void NavMesh::Read(NavMeshAgent& a, float dt) {
    if (a.crowdIndex < 0 || a.halted) return;  // the crowd leaves a halted agent where it stands
    dtCrowdAgent* ag = detour->crowd->getEditableAgent(a.crowdIndex);
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        a.hasDestination = false;
        Halt(a);
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0 &&
               (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        const float left = CornerDistance(*ag);
        // With a stopping distance of 0, an agent 0.03 away has arrived, since 0.03 is under 0.05,
        // and reports 0 remaining.
        if (left <= std::max(a.stoppingDistance, ARRIVE_EPSILON)) {
            a.arrived = true;
            // Arrived is within the stopping distance, even a zero one.
            a.arrivedRemaining = std::min(left, a.stoppingDistance);
            Halt(a);
        }
    }
    a.currentVelocity = a.halted ? glm::vec3(0.0f) : ToGlm(ag->vel);

    Transform* t = a.transform();
    const glm::vec3 p = ToGlm(ag->npos);
    // Also reached by an agent halted just above, so its last step is still written; from the next
    // frame on, Read returns early.
    if (p != a.written) {
        t->SetPosition(p);
        a.written = t->Position();
    }
    if (!a.halted) TurnToward(*t, a.currentVelocity, a.angularSpeed * dt);
}

void NavMesh::PreUpdate() {
    EnsureBuilt();
    if (!detour->crowd) return;
    for (NavMeshAgent* a : agents) Sync(*a);
    const float dt = Time::deltaTime;
    // At zero game time the crowd does not step, but moved agents are still placed and orders
    // still sent.
    if (dt > 0.0f) detour->crowd->update(dt, nullptr);
    for (NavMeshAgent* a : agents) Read(*a, dt);
}

bool NavMesh::SetDestination(NavMeshAgent& a, const glm::vec3& target) {
    EnsureBuilt();
    uint64_t polygon;
    glm::vec3 goal;
    // On failure the agent keeps its earlier destination.
    if (!Nearest(target, DESTINATION_EXTENTS, polygon, goal)) return false;
    a.target = target;
    a.hasDestination = true;
    a.arrived = false;
    // An agent outside the crowd or stopped gets its request from Sync, once it is placed or
    // released.
    if (a.crowdIndex >= 0 && !a.isStopped)
        Request(a);
    else
        a.requestSent = false;
    return true;
}

bool NavMesh::HasValidTarget(const NavMeshAgent& a) const {
    return a.crowdIndex >= 0 && a.requestSent &&
           detour->crowd->getAgent(a.crowdIndex)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMesh::RemainingDistance(const NavMeshAgent& a) {
    // Without a valid crowd path, as for a stopped agent, the way is planned afresh.
    if (!HasValidTarget(a)) return PathLength(a.transform()->Position(), a.target);
    const dtCrowdAgent* ag = detour->crowd->getAgent(a.crowdIndex);
    float straight[MAX_PATH * 3];
    int count = 0;
    detour->query->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                    ag->corridor.getPathCount(), straight, nullptr, nullptr, &count, MAX_PATH);
    float d = 0.0f;
    for (int i = 1; i < count; ++i) d += glm::distance(ToGlm(&straight[(i - 1) * 3]), ToGlm(&straight[i * 3]));
    return d;
}

float NavMesh::PathLength(const glm::vec3& from, const glm::vec3& to) {
    std::vector<glm::vec3> corners;
    CalculatePath(from, to, corners);
    // A partial path still counts its length; infinity means no path was found at all.
    if (corners.empty()) return std::numeric_limits<float>::infinity();
    float d = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) d += glm::distance(corners[i - 1], corners[i]);
    return d;
}

// ---- queries -----------------------------------------------------------------

bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) {
    EnsureBuilt();
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    uint64_t polygon;
    glm::vec3 nearest;
    if (!(maxDistance > 0.0f) || !Nearest(point, extents, polygon, nearest)) return false;
    const float d = glm::distance(point, nearest);
    // The box reaches past the sphere: with a maxDistance of 1, a point off by 0.9 in both x and z
    // is 1.27 away and rejected.
    if (d > maxDistance) return false;
    hit.position = nearest;
    hit.distance = d;
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
    EnsureBuilt();
    corners.clear();
    uint64_t startPoly, endPoly;
    glm::vec3 start, end;
    if (!Nearest(from, PLACE_EXTENTS, startPoly, start) || !Nearest(to, PLACE_EXTENTS, endPoly, end)) return false;
    dtPolyRef path[MAX_PATH];
    int count = 0;
    detour->query->findPath(static_cast<dtPolyRef>(startPoly), static_cast<dtPolyRef>(endPoly), &start.x, &end.x,
                            &detour->filter, path, &count, MAX_PATH);
    if (count == 0) return false;
    const bool whole = path[count - 1] == static_cast<dtPolyRef>(endPoly);
    // The search ended short of the goal, so the path is finished at the point of its last polygon
    // closest to it.
    if (!whole) detour->query->closestPointOnPoly(path[count - 1], &to.x, &end.x, nullptr);
    float straight[MAX_PATH * 3];
    int found = 0;
    detour->query->findStraightPath(&start.x, &end.x, path, count, straight, nullptr, nullptr, &found, MAX_PATH);
    corners.reserve(static_cast<size_t>(found));
    for (int i = 0; i < found; ++i) corners.push_back(ToGlm(&straight[i * 3]));
    return whole;
}

bool NavMesh::IsReachable(const glm::vec3& from, const glm::vec3& to) {
    std::vector<glm::vec3> corners;
    return CalculatePath(from, to, corners);
}

}  // namespace engine
