/*
 * Turns the running scene into a short history of snapshots, each holding only what the main
 * camera and the HUD show. Begin gathers the level's objects, Look reads them through the camera
 * into a View, and Seen hands back a View old enough for a caller that reacts late. Begin must
 * come before Look, which records nothing without a player. A View pointer stays good only until
 * Look drops or replaces that view or Begin clears them.
 */
#include "app/PersonEyes.h"

#include <algorithm>
#include <cstdlib>

#include "app/AutoplaySense.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/ButtonLightOff.h"
#include "game/hunt/EdgeMarker.h"
#include "game/hunt/LightOff.h"
#include "game/hunt/Player.h"
#include "game/hunt/TaskObject.h"
#include "game/screens/UIManager.h"

namespace app {
namespace {

// Views older than this are of no more use.
constexpr float KEEP = 1.0f;
// A figure counts as on screen when its middle is.
const glm::vec3 MIDDLE(0.0f, 0.6f, 0.0f);

// The screen's outline is cut off this far out where it meets no floor.
constexpr float FARTHEST = 40.0f;

// Where the point shows on the screen, if it does.
std::optional<glm::vec2> OnScreen(const engine::Camera& camera, const glm::vec3& point) {
    const glm::vec3 p = camera.WorldToScreenPoint(point);
    // Depth is tested too, because a point behind the camera can still project to coordinates
    // inside the rectangle.
    if (p.z <= camera.nearClipPlane || !camera.pixelRect().Contains(p.x, p.y)) return std::nullopt;
    return glm::vec2(p);
}

// Where the screen point shows the floor (x, z).
glm::vec2 FloorAt(const engine::Camera& camera, const glm::vec2& point) {
    const engine::Ray ray = camera.ScreenPointToRay(point);
    // The floor is the plane y = 0. From height 10, a ray with direction.y = -0.5 meets it at t =
    // 20; with -0.1 it would be 100, cut to 40. Level or rising rays take 40 outright, which also
    // avoids dividing by zero.
    const float t = ray.direction.y < 0.0f ? std::min(-ray.origin.y / ray.direction.y, FARTHEST) : FARTHEST;
    const glm::vec3 p = ray.origin + ray.direction * t;
    return {p.x, p.z};
}

std::optional<PersonEyes::Button> ButtonOnScreen(const engine::Camera& camera, const glm::vec3& point) {
    const std::optional<glm::vec2> at = OnScreen(camera, point);
    if (!at) return std::nullopt;
    // Projecting the points one unit along x and z gives the matrix columns, so perUnit times a
    // small floor move is the shift on screen. If the x neighbour lies 50 pixels to the right, a
    // move of 0.2 along x shifts the button by 10. Perspective makes this an estimate that worsens
    // with distance.
    const glm::vec2 x(camera.WorldToScreenPoint(point + glm::vec3(1.0f, 0.0f, 0.0f)));
    const glm::vec2 z(camera.WorldToScreenPoint(point + glm::vec3(0.0f, 0.0f, 1.0f)));
    return PersonEyes::Button{*at, glm::mat2(x - *at, z - *at)};
}

}  // namespace

// Null means not on screen in this view, not gone from the level. The result points into this
// view's own list and lives no longer than it.
const PersonEyes::Crewmate* PersonEyes::View::Find(const game::Crewmate* who) const {
    for (const Crewmate& c : crew)
        if (c.who == who) return &c;
    return nullptr;
}

const PersonEyes::Body* PersonEyes::View::Find(const game::Body* who) const {
    for (const Body& b : bodies)
        if (b.who == who) return &b;
    return nullptr;
}

// Asking with null gives the first marker whose target is no crewmate.
const PersonEyes::Marker* PersonEyes::View::MarkerOf(const game::Crewmate* who) const {
    for (const Marker& m : markers)
        if (m.who == who) return &m;
    return nullptr;
}

bool PersonEyes::View::Shows(const glm::vec2& p) const {
    int sign = 0;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 edge = floor[(i + 1) % 4] - floor[i], to = p - floor[i];
        // The cross product's sign tells which side of the edge the point is on; inside a convex
        // outline it is the same for all four, whichever way round the corners run. For the square
        // (0,0) (2,0) (2,2) (0,2), the point (3,1) gives 2, then -2, and is out. A zero, on the
        // edge's line, decides nothing.
        const float c = edge.x * to.y - edge.y * to.x;
        const int s = c > 0.0f ? 1 : c < 0.0f ? -1 : 0;
        if (s != 0 && sign != 0 && s != sign) return false;
        if (s != 0) sign = s;
    }
    return true;
}

void PersonEyes::Begin() {
    engine::World* world = engine::World::Current();
    player = world->FindObjectOfType<game::Player>();
    crew.clear();
    // Inactive ones are gathered as well, since the list is not refreshed during the level; Look
    // skips whichever are inactive at the moment.
    for (game::Crewmate* c : world->FindObjectsOfType<game::Crewmate>(/*includeInactive=*/true)) crew.push_back(c);
    bodies.clear();
    for (game::Body* b : world->FindObjectsOfType<game::Body>(/*includeInactive=*/true)) bodies.push_back(b);
    stations.clear();
    markers.clear();
    for (game::EdgeMarker* m : world->FindObjectsOfType<game::EdgeMarker>(/*includeInactive=*/true))
        markers.push_back(m);
    lightSwitch = nullptr;
    views.clear();
}

void PersonEyes::Look(float now) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !player) return;
    // The rooms are placed once the level starts.
    if (stations.empty()) {
        for (game::TaskObject* t : engine::World::Current()->FindObjectsOfType<game::TaskObject>())
            stations.push_back(t);
        // Sought only in the same pass as the stations, so once a station is found the switch is
        // not looked for again. If several qualify, the last one wins.
        for (game::LightOff* l : engine::World::Current()->FindObjectsOfType<game::LightOff>())
            if (l->mVolume && l->mVolume->enabled()) lightSwitch = l;
    }

    View v;
    v.time = now;
    const game::Player& p = *player;
    v.player = p.transform()->Position();
    v.busy = p.isAttack || p.target || p.isBroom || p.targetBroom;
    v.dark = game::GameManager::Instance && game::GameManager::Instance->isLightOff;
    if (const game::LightOff* l = lightSwitch.Get();
        l && l->uiVentGroup && l->uiVentGroup->activeInHierarchy() && l->buttonDoor && l->buttonDoor->OnClick)
        v.switchButton = ButtonOnScreen(*camera, l->buttonDoor->transform()->Position());
    if (const game::UIManager* hud = game::UIManager::Instance) {
        if (hud->taskProcess) v.progress = hud->taskProcess->value();
        // Text that does not start with a number reads as 0, the same as having no HUD.
        if (hud->txtNumVremate) v.crewLeft = std::atoi(hud->txtNumVremate->text.c_str());
    }
    for (const auto& ref : crew) {
        const game::Crewmate* c = ref.Get();
        if (!c || !c->gameObject()->activeInHierarchy()) continue;
        const glm::vec3 at = c->transform()->Position();
        // The middle decides whether it is seen, but the position kept is the unraised one, so the
        // feet may be off screen.
        if (!OnScreen(*camera, at + MIDDLE)) continue;
        Crewmate seen{c, at, c->radar ? c->radar->radius : 0.0f, false, 0.0f, std::nullopt};
        seen.working = c->canvasTask && c->canvasTask->activeInHierarchy();
        if (seen.working && c->sliderTask) seen.bar = c->sliderTask->value();
        if (ButtonShows(c->canvasHUD, c->buttonKill.Get()))
            seen.killButton = ButtonOnScreen(*camera, c->buttonKill->transform()->Position());
        v.crew.push_back(seen);
    }
    for (const auto& ref : bodies) {
        const game::Body* b = ref.Get();
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        const glm::vec3 at = b->transform()->Position();
        if (!OnScreen(*camera, at)) continue;
        Body seen{b, at, std::nullopt};
        if (ButtonShows(b->canvasHUD, b->buttonBroom.Get()))
            seen.broomButton = ButtonOnScreen(*camera, b->buttonBroom->transform()->Position());
        v.bodies.push_back(seen);
    }
    const engine::Rect r = camera->pixelRect();
    const glm::vec2 corners[] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    // The corners go round in order, as Shows needs to take neighbouring entries as edges.
    for (size_t i = 0; i < 4; ++i) v.floor[i] = FloorAt(*camera, corners[i]);
    for (const auto& ref : markers) {
        const game::EdgeMarker* m = ref.Get();
        if (!m || !m->marker || !m->marker->gameObject()->activeInHierarchy()) continue;
        // A pin shows the way from the middle of the markers' frame; its
        // colour tells whose it is.
        const glm::vec2 size(r.width, r.height);
        // The frame's edges are fractions of the screen: 0.1 and 0.7 on a width of 1000 put the
        // middle at 400.
        const glm::vec2 middle = glm::vec2(r.x, r.y) + (m->edgeMin + m->edgeMax) * 0.5f * size;
        // Both points are cast onto the floor before subtracting, so the way is a floor direction
        // rather than a screen one.
        const glm::vec2 way = FloorAt(*camera, m->marker->ScreenCenter()) - FloorAt(*camera, middle);
        // Too short a way has no direction, and normalizing it would divide by almost nothing.
        if (glm::length(way) < 1e-3f) continue;
        const game::Crewmate* who = nullptr;
        // When no crewmate matches the target, who stays null.
        for (const auto& c : crew)
            if (c && m->target.Get() == c->transform()) who = c.Get();
        v.markers.push_back({who, glm::normalize(way)});
    }

    // While game time stands still (a popup holds it) the screen is one view.
    if (!views.empty() && views.back().time >= now)
        views.back() = std::move(v);
    else
        views.push_back(std::move(v));
    while (views.size() > 1 && views.front().time < now - KEEP) views.pop_front();
}

// Empty until a Look has found a usable switch.
std::optional<glm::vec3> PersonEyes::Switch() const {
    if (!lightSwitch) return std::nullopt;
    return lightSwitch->transform()->Position();
}

const PersonEyes::View* PersonEyes::Seen(float now, float ago) const {
    // Going from newest to oldest, the first view old enough is the newest such one. At now = 10
    // and ago = 0.25, views at 9.70 and 9.76 yield 9.70. The small tolerance absorbs float
    // rounding.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (it->time <= now - ago + 1e-4f) return &*it;
    return nullptr;
}

}  // namespace app
