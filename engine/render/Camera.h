#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags {
    Skybox,      // RenderSettings::skybox, or the background colour without one
    SolidColor,  // the background colour
    Depth,       // keeps what earlier cameras drew, clears depth only
    Nothing,
};

// A perspective camera looking along its object's +z. Cameras draw in order
// of depth (lowest first). All the maths here works without a GPU, from
// Screen's size, so bots and tests can aim at the world.
class Camera final : public Component {
public:
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws objects on layer n
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};   // viewport, as fractions of the screen (or of the target)
    // Set, the camera draws into this image instead of the screen, before
    // the cameras of the screen (which may show it).
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera whose object is tagged "MainCamera".
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    // The viewport on the screen (or the target), in pixels.
    Rect pixelRect() const;
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;
    // Camera space (left-handed, +z ahead) to OpenGL clip space.
    glm::mat4 projectionMatrix() const { return ProjectionMatrix(aspect()); }
    glm::mat4 ProjectionMatrix(float aspectRatio) const;

    // Screen pixels (origin bottom-left) to a ray from the near plane.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    // x, y in screen pixels; z the distance ahead of the camera along its forward.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    // The inverse: screen pixels and the distance ahead (negative behind).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
