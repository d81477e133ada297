/*
 * Moves a figure around a bounded floor from stick or key input, with the camera following. Update
 * reads the input, moves and turns the figure, and LateUpdate then places the camera rig from the
 * new position.
 */
#include "content/scenes/TestWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"

namespace content {
namespace {

// Holding both keys gives 0, as does holding neither.
float Axis(engine::Key negative, engine::Key positive) {
    return (engine::Input::GetKey(positive) ? 1.0f : 0.0f) - (engine::Input::GetKey(negative) ? 1.0f : 0.0f);
}

}  // namespace

void TestWalker::Update() {
    using engine::Key;
    glm::vec2 move;
    if (const engine::Joystick* stick = joystick.Get()) {
        move = stick->Direction();
    } else {
        move = {Axis(Key::Left, Key::Right) + Axis(Key::A, Key::D), Axis(Key::Down, Key::Up) + Axis(Key::S, Key::W)};
        move += engine::Input::GamepadStick();
    }
    // Keeps diagonals from being faster: (1, 1) has length 1.41 and becomes (0.71, 0.71). Shorter
    // input is left alone, so a half-pushed stick walks slowly.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    if (engine::Input::GetKeyDown(Key::Space)) SwitchLights();
    // Standing still keeps the last facing, as a zero step has no direction to turn to.
    if (glm::length(move) < 1e-3f) return;
    const glm::vec3 step(move.x, 0.0f, move.y);
    glm::vec3 p = transform()->Position() + step * speed * engine::Time::deltaTime;
    p.x = glm::clamp(p.x, -areaHalfSize.x, areaHalfSize.x);
    p.z = glm::clamp(p.z, -areaHalfSize.y, areaHalfSize.y);
    transform()->SetPosition(p);
    // Uses the input and not the clamped movement, so the figure still turns when it is held at
    // the floor's edge.
    transform()->SetForward(step);
}

void TestWalker::LateUpdate() {
    if (engine::Transform* rig = cameraRig.Get()) rig->SetPosition(transform()->Position() + cameraOffset);
}

void TestWalker::SwitchLights() {
    lightsOff = !lightsOff;
    engine::RenderSettings::skybox = lightsOff ? engine::Sky::LightsOff() : engine::Sky::LightsOn();
    if (engine::GameObject* sun = engine::GameObject::Find("Directional Light"))
        if (auto* light = sun->GetComponent<engine::Light>()) light->SetEnabled(!lightsOff);
    if (engine::GameObject* l = lamp.Get()) l->SetActive(lightsOff);
}

}  // namespace content
