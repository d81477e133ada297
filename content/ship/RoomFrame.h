#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/levels/RoomInfoJson.h"

namespace content {

// Where a room piece stands in a level: maps the piece's local points and
// sides to the world the same way the level places the room object.
class RoomFrame {
public:
    static constexpr int SIDE_COUNT = 4;

    explicit RoomFrame(const game::RoomInfo& info);

    glm::vec3 ToWorld(const glm::vec3& local) const;
    glm::vec3 ToLocal(const glm::vec3& world) const;
    glm::vec3 DirectionToWorld(const glm::vec3& local) const;
    // Yaw in degrees that a local yaw becomes in the world.
    float YawToWorld(float localYaw) const;
    // The world side (0 = +z, 1 = +x, 2 = -z, 3 = -x) a local side faces.
    int WorldSide(int localSide) const;

    // Unit vector of a side, and the side a direction points to most.
    static glm::vec3 SideDirection(int side);
    static int NearestSide(const glm::vec3& direction);

private:
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

}  // namespace content
