/*
 * Turns a bot's wishes into presses, moves and releases on the scripted input. Taps and the held
 * stick share that input, so each tap first lifts the thumb through Let. SteerTo picks a direction
 * from the navigation path and passes it to Hold, which has to be called each frame for the thumb
 * to go on swinging.
 */
#include "app/AutoplayHands.h"

#include <cmath>
#include <vector>

#include "app/AutoplaySense.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/hunt/ActionButton.h"

namespace app {
namespace {

// A full deflection pushes the stick this far, well past its ring.
constexpr float STICK_PIXELS = 100.0f;

}  // namespace

bool AutoplayHands::Idle() const { return input.Idle(); }

bool AutoplayHands::TapButton(const char* objectName) {
    engine::GameObject* object = buttons.Find(objectName);
    if (!object) return false;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    Let();
    input.Tap(rect->ScreenCenter());
    return true;
}

bool AutoplayHands::TapWorld(const game::ActionButton& button) {
    const engine::Camera* camera = engine::Camera::main();
    const auto* face = button.gameObject()->GetComponent<engine::BoxCollider>();
    if (!camera || !face) return false;
    const engine::Transform* t = button.transform();
    // The middle is tried first, then four points 0.3 of the face's size off it on both axes,
    // still inside since the edge lies at 0.5.
    for (const glm::vec2 at : {glm::vec2(0.0f), glm::vec2(-0.3f, 0.3f), glm::vec2(0.3f, 0.3f), glm::vec2(-0.3f, -0.3f),
                               glm::vec2(0.3f, -0.3f)}) {
        const glm::vec3 screen =
            camera->WorldToScreenPoint(t->TransformPoint(face->center + face->size * glm::vec3(at, 0.0f)));
        // A point behind the camera has no place on the screen to tap.
        if (screen.z <= 0.0f) continue;
        engine::RaycastHit hit;
        // The ray must strike this very face; if another collider in the layer is hit first, the
        // tap would land on that instead.
        if (engine::Physics::Raycast(camera->ScreenPointToRay(glm::vec2(screen)), game::ActionButton::TAP_RAY_LENGTH,
                                     button.layer, hit) &&
            hit.collider == face && TapScreen(glm::vec2(screen)))
            return true;
    }
    return false;
}

bool AutoplayHands::TapScreen(glm::vec2 point) {
    if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(engine::Screen::width()) ||
        point.y >= static_cast<float>(engine::Screen::height()))
        return false;
    Let();
    input.Tap(point);
    return true;
}

void AutoplayHands::SteerTo(const glm::vec3& goal, const glm::vec3& from) {
    if (Flat(goal, from) <= ARRIVED) {
        Let();
        return;
    }
    glm::vec3 next = goal;
    std::vector<glm::vec3> corners;
    // A failed search may still leave corners of a partial path, and those are followed. With no
    // corners at all, next stays the goal and the way is a straight line.
    if (engine::NavMesh* nav = engine::World::Current()->GetSystem<engine::NavMesh>())
        if (nav->CalculatePath(from, goal, corners) || !corners.empty())
            for (const glm::vec3& c : corners)
                if (Flat(c, from) > 0.3f) {
                    next = c;
                    break;
                }
    const glm::vec2 d(next.x - from.x, next.z - from.z);
    if (glm::length(d) < 1e-4f) {
        Let();
        return;
    }
    Hold(glm::normalize(d));
}

void AutoplayHands::Hold(glm::vec2 direction) {
    // Screen up is the world's +z: the camera never turns about the vertical.
    if (!holding) {
        stickCentre = {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.22f};
        input.Press(stickCentre);
        holding = true;
        deflection = glm::vec2(0.0f);
    }
    const glm::vec2 wanted = direction - deflection;
    // Unscaled time keeps the thumb moving while game time is held. At a rate of 6 and 1/60 s a
    // frame, it covers 0.1 of a deflection.
    const float swing = stickRate * engine::Time::unscaledDeltaTime;
    const float length = glm::length(wanted);
    // An infinite rate jumps straight to the wanted direction, even on a zero-length frame, where
    // the product is NaN. The length test also keeps a zero length out of the division.
    deflection = !std::isfinite(swing) || length <= swing ? direction : deflection + wanted * (swing / length);
    input.MoveTo(stickCentre + deflection * STICK_PIXELS);
}

void AutoplayHands::Let() {
    if (!holding) return;
    input.Release(stickCentre);
    holding = false;
}

}  // namespace app
