/*
 * Each LateUpdate projects the target's point onto the screen. With nothing to point at, or with
 * the point in view, the marker is hidden; otherwise a line from the centre of the allowed
 * rectangle toward the point is cut at the border and the marker is put there. Start switches the
 * component off when `marker` is missing, so the rest uses it unchecked.
 */
#include "game/hunt/EdgeMarker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hunt/Billboard.h"

namespace game {

void EdgeMarker::Start() {
    drawn = WorldIsDrawn();
    if (marker) return;
    engine::Debug::LogWarning("%s: an edge marker needs its marker", gameObject()->name.c_str());
    SetEnabled(false);
}

void EdgeMarker::Show(bool shown) {
    engine::GameObject* shape = marker->gameObject();
    if (shape->activeSelf() != shown) shape->SetActive(shown);
}

void EdgeMarker::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Transform* thing = target.Get();
    if (!camera || !thing || !thing->gameObject()->activeInHierarchy()) {
        Show(false);
        return;
    }
    const glm::vec3 seen = camera->WorldToScreenPoint(thing->Position() + aim);
    const engine::Rect view = camera->pixelRect();
    const bool ahead = seen.z > 0.0f;
    if (ahead && view.Contains(seen.x, seen.y)) {
        Show(false);
        return;
    }

    const glm::vec2 size(view.width, view.height);
    const glm::vec2 low = glm::vec2(view.x, view.y) + edgeMin * size;
    const glm::vec2 high = glm::vec2(view.x, view.y) + edgeMax * size;
    const glm::vec2 centre = (low + high) * 0.5f;
    const glm::vec2 half = (high - low) * 0.5f;
    // Behind the camera the projection comes out mirrored through the centre.
    glm::vec2 toward = (glm::vec2(seen) - centre) * (ahead ? 1.0f : -1.0f);
    // A point exactly at the centre has no direction, so straight down is taken; otherwise both
    // divisions would be skipped and `reach` would stay at its huge start value.
    if (toward == glm::vec2(0.0f)) toward = {0.0f, -1.0f};
    // The border met first wins: with half (400, 200) and toward (800, 100), 0.5 beats 2 and the
    // marker stands at (400, 50) from the centre.
    float reach = std::numeric_limits<float>::max();
    if (toward.x != 0.0f) reach = std::min(reach, half.x / std::abs(toward.x));
    if (toward.y != 0.0f) reach = std::min(reach, half.y / std::abs(toward.y));

    Show(true);
    marker->SetScreenPosition(centre + toward * reach);
    // Where the marker stands is read (a player's eye finds it there); its
    // pointer and colour are only looked at.
    if (!drawn) return;
    // atan2 counts from +x and the pointer's tip is +y, so a target to the right gives 0 - 90 =
    // -90 degrees.
    if (pointer)
        pointer->SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(toward.y, toward.x)) - 90.0f});
    if (!tint || !badge) return;
    if (const auto material = tint->sharedMaterial()) {
        const glm::vec4 colour = material->color();
        badge->color = {colour.r, colour.g, colour.b, badge->color.a};
    }
}

}  // namespace game
