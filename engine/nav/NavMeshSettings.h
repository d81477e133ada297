#pragma once

namespace engine {

// How the navigation mesh is voxelised and what agent it is built for.
struct NavMeshSettings {
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    float agentRadius = 0.35f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.3f;
    float agentMaxSlope = 45.0f;  // degrees
};

}  // namespace engine
