/*
 * Sets the skybox, a sun and the main camera, and finds the camera's place by search rather than
 * by formula. It backs away from the box's centre until all eight corners fit, then alternates
 * between aiming at the middle of what it sees and moving in. The screen's size is read once, so a
 * later resize doesn't refit the view.
 */
#include "content/scenes/ViewRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Sky.h"

namespace content {

namespace {

constexpr float FIELD_OF_VIEW = 50.0f;
constexpr float MARGIN = 1.06f;

}  // namespace

void ViewRig::Build(const glm::vec3& boxMin, const glm::vec3& boxMax, float pitch, bool turnToFit) {
    engine::RenderSettings::skybox = engine::Sky::LightsOn();
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({55.0f, -35.0f, 0.0f});
    sun->AddComponent<engine::Light>(engine::LightType::Directional)->intensity = 0.85f;

    const glm::vec3 centre = (boxMin + boxMax) * 0.5f;
    const glm::vec3 extent = boxMax - boxMin;
    const float aspect = static_cast<float>(engine::Screen::width()) / std::max(1, engine::Screen::height());
    // The screen's long side takes the box's long side.
    const bool tall = aspect < 1.0f;
    // Portrait with a box 10 by 6 in x and z turns by 90 degrees, so that x runs up the screen; a
    // box 6 by 10 stays at 0.
    const float yaw = turnToFit && (extent.x > extent.z) == tall ? 90.0f : 0.0f;
    const float halfV = glm::radians(FIELD_OF_VIEW * 0.5f);
    const float halfH = std::atan(std::tan(halfV) * aspect);
    // The box's corners as tangents of the view: x from -tanH to tanH fits.
    struct Spread {
        glm::vec2 low{1e9f}, high{-1e9f};
        bool ahead = true;
    };
    auto spread = [&](const glm::vec3& eye, const glm::quat& turn) {
        Spread out;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p((corner & 1) ? boxMax.x : boxMin.x, (corner & 2) ? boxMax.y : boxMin.y,
                              (corner & 4) ? boxMax.z : boxMin.z);
            const glm::vec3 local = glm::inverse(turn) * (p - eye);
            // A corner beside or behind the eye gives a meaningless tangent, so a single corner at
            // a depth of 0.5 or less makes the whole view count as not fitting.
            out.ahead &= local.z > 0.5f;
            const glm::vec2 tangent(local.x / local.z, local.y / local.z);
            out.low = glm::min(out.low, tangent);
            out.high = glm::max(out.high, tangent);
        }
        return out;
    };
    auto fits = [&](const glm::vec3& eye, const glm::quat& turn) {
        const Spread s = spread(eye, turn);
        // Compares the size of the spread, not where it lies, so a box off to one side can pass;
        // the aiming passes below bring it to the middle.
        return s.ahead && (s.high.x - s.low.x) * 0.5f * MARGIN <= std::tan(halfH) &&
               (s.high.y - s.low.y) * 0.5f * MARGIN <= std::tan(halfV);
    };

    glm::quat turn = engine::Transform::FromEuler({pitch, yaw, 0.0f});
    float distance = std::max({extent.x, extent.z, 1.0f});
    while (!fits(centre - turn * glm::vec3(0, 0, 1) * distance, turn)) distance *= 1.05f;
    glm::vec3 position = centre - turn * glm::vec3(0, 0, 1) * distance;
    // Aims at the middle of the box as the screen sees it, then closes in.
    for (int pass = 0; pass < 4; ++pass) {
        const Spread s = spread(position, turn);
        const glm::vec2 middle = (s.low + s.high) * 0.5f;
        turn = turn * engine::Transform::FromEuler({-glm::degrees(std::atan(middle.y)), glm::degrees(std::atan(middle.x)), 0.0f});
        // One percent of the first distance that fitted. Moving in goes one step too far and the
        // second loop takes it back, so each pass ends on a position that fits.
        const glm::vec3 step = turn * glm::vec3(0, 0, 1) * (distance * 0.01f);
        while (fits(position + step, turn)) position += step;
        while (!fits(position, turn)) position -= step;
    }

    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetRotation(turn);
    eye->transform()->SetPosition(position);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->farClipPlane = distance * 3.0f;
}

}  // namespace content
