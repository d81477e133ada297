/*
 * Places a display beside its owner in screen space, then turns that point back into a world
 * position. Each LateUpdate projects owner and player to pixel boxes, measures the pixels per
 * world unit at the owner's depth, picks a side and steps outward past both boxes. The side
 * carries over between frames until the component is enabled again.
 */
#include "game/hunt/ClearOfPlayer.h"

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

struct ClearOfPlayer::ScreenBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

void ClearOfPlayer::Start() {
    if (!player)
        if (engine::GameObject* found = engine::GameObject::Find("Player")) player = found->transform();
    if (owner) return;
    engine::Debug::LogWarning("%s: a display kept clear of the player needs its owner", gameObject()->name.c_str());
    SetEnabled(false);
}

void ClearOfPlayer::OnEnable() { side = 0; }

ClearOfPlayer::ScreenBox ClearOfPlayer::Project(const engine::Camera& camera, const engine::Transform& figure) const {
    const glm::vec3 feet = figure.Position();
    // Starts inside out, so the first corner sets both bounds.
    ScreenBox box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of `corner` pick x, y and z: corner 5 is +radius, foot height, +radius.
        const glm::vec3 at = feet + glm::vec3((corner & 1) ? figureRadius : -figureRadius,
                                              (corner & 2) ? figureHeight : 0.0f,
                                              (corner & 4) ? figureRadius : -figureRadius);
        const glm::vec2 p(camera.WorldToScreenPoint(at));
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

void ClearOfPlayer::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !player) return;
    const ScreenBox crew = Project(*camera, *owner);
    const ScreenBox killer = Project(*camera, *player);

    // The display's scale on screen, at the depth of the owner's upper body.
    const glm::vec3 middle = owner->Position() + glm::vec3(0.0f, figureHeight * 0.6f, 0.0f);
    const glm::vec3 seen = camera->WorldToScreenPoint(middle);
    // A step of one unit along the camera's right keeps the depth, so its length on screen is the
    // scale there.
    const float pixels = glm::length(glm::vec2(camera->WorldToScreenPoint(middle + camera->transform()->Right())) -
                                     glm::vec2(seen));
    const float half = size * 0.5f * pixels;
    const float space = gap * pixels;

    const float away = crew.Centre().x - killer.Centre().x;
    const float crossed = (crew.max.x - crew.min.x) * 0.5f;
    // With an owner box 80 pixels wide, `crossed` is 40: a display on the right moves left only
    // once `away` drops below -40, and one on the left moves back only above 40.
    if (side == 0 || away * static_cast<float>(side) < -crossed) side = away >= 0.0f ? 1 : -1;
    // Beside the owner, then past the player's edge should a nearer player stand out further.
    const float x = side > 0 ? std::max(crew.max.x, killer.max.x) + space + half
                             : std::min(crew.min.x, killer.min.x) - space - half;
    // Reusing the depth of `seen` keeps the pixel scale measured above valid for the display.
    transform()->SetPosition(camera->ScreenToWorldPoint({x, seen.y, seen.z}));
}

}  // namespace game
