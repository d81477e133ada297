#pragma once
#include <vector>

#include "engine/nav/NavMeshBox.h"
#include "engine/nav/NavMeshSettings.h"

class dtNavMesh;

namespace engine {

// Voxelises floors and obstacles with Recast into a single-tile Detour mesh.
class NavMeshBuilder {
public:
    // Walkable boxes are floors where their top is flat enough; obstacles
    // block whatever they stand on. Null when nothing is walkable. The caller
    // frees the mesh with dtFreeNavMesh.
    static dtNavMesh* Build(const std::vector<NavMeshBox>& boxes, const NavMeshSettings& settings);
};

}  // namespace engine
