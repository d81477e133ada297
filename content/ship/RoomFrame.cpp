/*
 * Converts points, directions, yaws and side numbers between a room piece's own space and the
 * world, using the position, rotation and scale taken from a RoomInfo. Points are scaled, rotated,
 * then offset; directions and sides use the rotation alone.
 */
#include "content/ship/RoomFrame.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace content {

RoomFrame::RoomFrame(const game::RoomInfo& info)
    : position(info.pos), rotation(engine::Transform::FromEuler(info.rotate)), scale(info.scalse) {}

glm::vec3 RoomFrame::ToWorld(const glm::vec3& local) const {
    return position + rotation * (scale * local);
}

// Undoes ToWorld step by step in reverse. The division is per axis, so no component of scale may
// be zero.
glm::vec3 RoomFrame::ToLocal(const glm::vec3& world) const {
    return (glm::inverse(rotation) * (world - position)) / scale;
}

glm::vec3 RoomFrame::DirectionToWorld(const glm::vec3& local) const { return rotation * local; }

float RoomFrame::YawToWorld(float localYaw) const {
    const glm::vec3 forward = engine::Transform::FromEuler({0.0f, localYaw, 0.0f}) * glm::vec3(0, 0, 1);
    const glm::vec3 world = rotation * forward;
    // Measured from +z toward +x: a world direction of (-1, 0, 0) gives -90, returned as 270.
    float yaw = glm::degrees(std::atan2(world.x, world.z));
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw;
}

int RoomFrame::WorldSide(int localSide) const {
    return NearestSide(rotation * SideDirection(localSide));
}

glm::vec3 RoomFrame::SideDirection(int side) {
    // Folds negative sides too: -1 % 4 is -1, plus 4 is 3, the -x side.
    switch (((side % SIDE_COUNT) + SIDE_COUNT) % SIDE_COUNT) {
        case 0: return {0, 0, 1};
        case 1: return {1, 0, 0};
        case 2: return {0, 0, -1};
        default: return {-1, 0, 0};
    }
}

int RoomFrame::NearestSide(const glm::vec3& direction) {
    int best = 0;
    float bestDot = -2.0f;
    for (int side = 0; side < SIDE_COUNT; ++side) {
        const float d = glm::dot(direction, SideDirection(side));
        // Strictly greater, so on a tie the lower side wins, and a zero vector gives side 0.
        if (d > bestDot) {
            bestDot = d;
            best = side;
        }
    }
    return best;
}

}  // namespace content
