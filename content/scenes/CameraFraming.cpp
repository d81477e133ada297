#include "content/scenes/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "game/hunt/CameraControl.h"

namespace content {

void CameraFraming::Update() {
    if (!camera || !rig) return;
    const float halfView = std::tan(glm::radians(camera->fieldOfView) * 0.5f) * camera->aspect();
    const float tilt = glm::radians(rig->angle);
    // How far ahead of the camera, along its view, the point lies is
    // range * ahead - back; it is on the screen while its side offset is
    // within that times halfView.
    const float ahead = std::cos(glm::radians(elevation) - tilt);
    const float back = keepInView.y * std::sin(tilt) - keepInView.z * std::cos(tilt);
    const float fit = halfView > 0.0f && ahead > 0.0f ? (std::abs(keepInView.x) / halfView + back) / ahead : 0.0f;
    const float range = std::max(nearest, fit);
    rig->height = range * std::sin(glm::radians(elevation));
    rig->distance = range * std::cos(glm::radians(elevation));
}

}  // namespace content
