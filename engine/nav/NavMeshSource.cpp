/*
 * Registers a box with the NavMesh while enabled and tells whether the mesh still matches it.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

namespace engine {

NavMeshBox NavMeshSource::Box() const {
    return {transform()->LocalToWorldMatrix(), center, size, kind == Kind::Walkable};
}

bool NavMeshSource::StillBuilt() {
    const uint32_t pose = transform()->WorldVersion();
    // Cheap test first: an unchanged transform version spares computing the matrix.
    if (pose == builtPose && center == built.center && size == built.size && (kind == Kind::Walkable) == built.walkable)
        return true;
    // The version can change without the box moving, so only a real difference forces a rebuild.
    if (!(Box() == built)) return false;
    builtPose = pose;  // touched, yet where it was
    return true;
}

void NavMeshSource::Built() {
    built = Box();
    builtPose = transform()->WorldVersion();
}

void NavMeshSource::OnEnable() {
    mesh = World::Current()->GetSystem<NavMesh>();
    if (mesh) mesh->Add(this);
}

void NavMeshSource::OnDisable() {
    if (mesh) mesh->Remove(this);
}

}  // namespace engine
