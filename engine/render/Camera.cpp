/*
 * Keeps a registry of the enabled cameras and turns each one's pose, field of view and viewport
 * into matrices and pixel mappings. The pixel conversions and aspect all rest on pixelRect, which
 * measures the target image if one is set and the screen otherwise. Screen-to-world and
 * world-to-screen share the same half-angle tangent and must change together, or picking drifts
 * away from what WorldToScreenPoint reports.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

// Removing again after OnDisable does no harm, since erasing an absent pointer changes nothing.
Camera::~Camera() { ComponentRegistry<Camera>::Remove(this); }

Camera* Camera::main() {
    for (Camera* c : ComponentRegistry<Camera>::All())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return ComponentRegistry<Camera>::All(); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    const float h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A viewport without height gets 1, avoiding a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The camera's scale must not stretch the view.
    const Transform* t = transform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspectRatio) const {
    // Left-handed with z ahead, like the world, so handedness flips nowhere.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspectRatio, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    // The two points lie one unit apart in depth, so their difference is never zero and normalizes
    // cleanly.
    const glm::vec3 nearPoint = ScreenToWorldPoint({screenPoint, nearClipPlane});
    const glm::vec3 farPoint = ScreenToWorldPoint({screenPoint, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& p) const {
    const Rect r = pixelRect();
    const float ndcX = r.width > 0.0f ? (p.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    const float ndcY = r.height > 0.0f ? (p.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With 60 degrees, an 800x600 viewport and p = (800, 300, 10), ndc is (1, 0) and local is
    // about (7.7, 0, 10).
    const glm::vec3 local(ndcX * tanHalf * aspect() * p.z, ndcY * tanHalf * p.z, p.z);
    return transform()->Position() + transform()->Rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 local = glm::inverse(transform()->Rotation()) * (worldPoint - transform()->Position());
    const Rect r = pixelRect();
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // In the camera's own plane the divisions below would blow up, so the viewport's middle is
    // returned.
    if (std::abs(local.z) < 1e-6f) return {r.x + r.width * 0.5f, r.y + r.height * 0.5f, local.z};
    const float ndcX = local.x / (local.z * tanHalf * aspect());
    const float ndcY = local.y / (local.z * tanHalf);
    return {r.x + (ndcX + 1.0f) * 0.5f * r.width, r.y + (ndcY + 1.0f) * 0.5f * r.height, local.z};
}

void Camera::OnEnable() { ComponentRegistry<Camera>::Add(this); }

void Camera::OnDisable() { ComponentRegistry<Camera>::Remove(this); }

}  // namespace engine
