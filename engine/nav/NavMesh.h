#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

class NavMeshAgent;
class NavMeshSource;

// The navigation mesh of what is active in the scene, and the crowd of
// agents walking on it. Before each frame's updates it rebuilds the mesh if
// its sources changed, moves the agents by the frame's game time, and writes
// their transforms. Add it to the World before building scenes.
class NavMesh : public System {
public:
    explicit NavMesh(NavMeshSettings settings = {});
    ~NavMesh() override;

    void PreUpdate() override;

    // Builds from the active sources now; false when nothing is walkable.
    bool Rebuild();
    // The nearest point of the mesh within maxDistance of the point.
    bool SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit);
    // The corners of the path between two points on the mesh, ends included.
    // False when no whole path exists; the corners then lead as near as can be.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners);
    bool IsReachable(const glm::vec3& from, const glm::vec3& to);

    const NavMeshSettings& settings() const { return config; }

private:
    friend class NavMeshAgent;
    friend class NavMeshSource;
    struct Detour;

    void Add(NavMeshSource* source);
    void Remove(NavMeshSource* source);
    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);

    void EnsureBuilt();
    bool SourcesChanged();
    void RecreateCrowd(int capacity);
    bool Place(NavMeshAgent& a);
    void Leave(NavMeshAgent& a);
    void Sync(NavMeshAgent& a);
    void Read(NavMeshAgent& a, float dt);
    void Request(NavMeshAgent& a);
    void Halt(NavMeshAgent& a);
    bool Nearest(const glm::vec3& point, const float* extents, uint64_t& polygon, glm::vec3& nearest) const;
    float PathLength(const glm::vec3& from, const glm::vec3& to);

    // For the agents' own calls.
    bool SetDestination(NavMeshAgent& a, const glm::vec3& target);
    float RemainingDistance(const NavMeshAgent& a);
    bool HasValidTarget(const NavMeshAgent& a) const;

    NavMeshSettings config;
    std::unique_ptr<Detour> detour;
    std::vector<NavMeshSource*> sources;
    std::vector<NavMeshAgent*> agents;
    bool dirty = true;
};

}  // namespace engine
