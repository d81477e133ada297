#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshBox.h"

namespace engine {

class NavMesh;

// Marks a box of its object as walkable floor or as an obstacle (a wall)
// for the navigation mesh. While active and enabled it is part of the mesh;
// adding, removing or moving one rebuilds the mesh before the next update.
class NavMeshSource : public Component {
public:
    enum class Kind { Walkable, Obstacle };

    Kind kind = Kind::Walkable;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // The box as it stands now.
    NavMeshBox Box() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;
    // Whether the box is still the one the mesh was made from. While no
    // transform on the way up has moved, that is known without working the
    // box out.
    bool StillBuilt();
    void Built();

    NavMesh* mesh = nullptr;
    NavMeshBox built;  // the box the current mesh was made from
    uint32_t builtPose = 0;  // the transform's world version then
};

}  // namespace engine
