/*
 * Holds the agent's own side of walking: it records intent in flags and asks the NavMesh it
 * registered with for everything else.
 */
#include "engine/nav/NavMeshAgent.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

namespace engine {

bool NavMeshAgent::SetDestination(const glm::vec3& where) { return mesh && mesh->SetDestination(*this, where); }

void NavMeshAgent::ResetPath() {
    // The crowd is not told here; the next Sync sees no destination and halts the agent.
    hasDestination = false;
    arrived = false;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination) return 0.0f;
    if (arrived) return arrivedRemaining;
    // A stopped agent is not pending, so its distance is still measured.
    if (!mesh || pathPending()) return std::numeric_limits<float>::infinity();
    return mesh->RemainingDistance(*this);
}

bool NavMeshAgent::hasPath() const { return hasDestination && (arrived || (mesh && mesh->HasValidTarget(*this))); }

bool NavMeshAgent::pathPending() const {
    return hasDestination && !arrived && !isStopped && !(mesh && mesh->HasValidTarget(*this));
}

void NavMeshAgent::OnEnable() {
    NavMesh* system = World::Current()->GetSystem<NavMesh>();
    if (system) system->Add(this);
}

// An agent switched off forgets its path.
void NavMeshAgent::OnDisable() {
    if (mesh) mesh->Remove(this);
    // Enabling sets this again through NavMesh::Add.
    mesh = nullptr;
    hasDestination = false;
    arrived = false;
}

}  // namespace engine
