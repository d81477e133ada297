#include "engine/nav/NavMeshSource.h"

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

namespace engine {

NavMeshBox NavMeshSource::Box() const {
    return {transform()->LocalToWorldMatrix(), center, size, kind == Kind::Walkable};
}

void NavMeshSource::OnEnable() {
    mesh = World::Current()->GetSystem<NavMesh>();
    if (mesh) mesh->Add(this);
}

void NavMeshSource::OnDisable() {
    if (mesh) mesh->Remove(this);
}

}  // namespace engine
