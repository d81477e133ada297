#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class NavMesh;

// Walks its object over the navigation mesh, around walls and other agents,
// and writes the object's position and heading every frame. Moving the
// object from game code places the agent there. An agent
// that is not walking (no destination, arrived, or stopped) stands still and
// is an obstacle to the others. Fields may change at any time.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.35f;
    float height = 2.0f;
    bool isStopped = false;  // halts at the next update, without slowing; clearing it walks on

    // A destination off the mesh sends the agent to the nearest point it can
    // reach. False when no mesh lies near the destination.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();

    glm::vec3 destination() const { return target; }
    glm::vec3 velocity() const { return currentVelocity; }
    // Along the path; infinite while the path is being planned.
    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const;
    bool isOnNavMesh() const { return crowdIndex >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;

    NavMesh* mesh = nullptr;
    int crowdIndex = -1;
    bool hasDestination = false;
    glm::vec3 target{0.0f};
    bool requestSent = false;  // the crowd walks it toward target
    bool arrived = false;
    bool halted = false;
    float arrivedRemaining = 0.0f;
    glm::vec3 currentVelocity{0.0f};
    glm::vec3 written{0.0f};  // where we last put the transform
    bool offMeshReported = false;
    // Parameters the crowd has.
    float appliedSpeed = 0.0f;
    float appliedAcceleration = 0.0f;
    float appliedRadius = 0.0f;
    float appliedHeight = 0.0f;
};

}  // namespace engine
