/*
 * Works out where a widget lies by walking up to the outermost enabled canvas and composing one
 * placement per level on the way back down. Nothing is cached: rect, ScreenCorners and the other
 * queries repeat the walk, so a changed anchor or parent shows in the next call. The offset
 * setters change sizeDelta and the transform's local position together, because both corners
 * derive from that pair.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Laid out from the root canvas (the outermost enabled one above, or the
// screen when there is none) down to the object.
UiPlacement PlaceBelow(const Canvas* root, GameObject* object) {
    // The recursion ends here, or at the object without a parent when no canvas is enabled. A
    // canvas nested below the root gets no special treatment and is placed like any other object.
    if (root && root->gameObject() == object) return root->RootPlacement();
    UiPlacement parent;
    if (Transform* p = object->transform()->Parent())
        parent = PlaceBelow(root, p->gameObject());
    else
        parent.size = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const RectTransform* rt = object->GetComponent<RectTransform>();
    // An object without a RectTransform hands its parent's placement on unchanged, so its own
    // local position, rotation and scale do not affect the widgets below it.
    return rt ? rt->PlaceIn(parent) : parent;
}

Canvas* OutermostCanvas(GameObject* object) {
    Canvas* outermost = nullptr;
    for (Transform* t = object->transform(); t; t = t->Parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) outermost = c;
    // Overwritten on the way up, so the last enabled canvas found is the one nearest the
    // hierarchy's root.
    return outermost;
}

UiPlacement PlacementOf(GameObject* object) { return PlaceBelow(OutermostCanvas(object), object); }

}  // namespace

RectTransform* RectTransform::Of(GameObject* object) {
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(transform()->LocalPosition()); }

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    const glm::vec3 p = transform()->LocalPosition();
    // The depth is kept; only x and y belong to the layout.
    transform()->SetLocalPosition({value, p.z});
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta * (1.0f - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // The upper-right corner stays put. With size 100, pivot 0.5 and position 0, raising the
    // minimum from -50 to -30 gives size 80 and position 10, and the maximum is still 50.
    const glm::vec2 delta = value - offsetMin();
    sizeDelta -= delta;
    SetAnchoredPosition(anchoredPosition() + delta * (1.0f - pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 delta = value - offsetMax();
    sizeDelta += delta;
    SetAnchoredPosition(anchoredPosition() + delta * pivot);
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
    SetAnchoredPosition(glm::vec2(0.0f));
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    UiPlacement out;
    // Anchors that coincide leave sizeDelta as the size; spread anchors make it a difference from
    // the parent's span: 400 wide, anchors 0 and 1 and sizeDelta -20 give 380.
    out.size = parent.size * (anchorMax - anchorMin) + sizeDelta;
    const glm::vec3 local = transform()->LocalPosition();
    const glm::vec2 at = parent.size * (anchorMin + (anchorMax - anchorMin) * pivot) + glm::vec2(local);
    // Moved to `at`, turned and scaled about the pivot: one product with the
    // parent's matrix instead of four.
    const glm::vec3 scale = transform()->LocalScale();
    glm::mat3 turned = glm::mat3_cast(transform()->LocalRotation());
    for (int i = 0; i < 3; ++i) turned[i] *= scale[i];
    glm::mat4 local4(turned);
    // The matrix starts at the rectangle's lower-left corner, not at its pivot, so the way from
    // pivot to corner is turned and scaled before it is added.
    local4[3] = glm::vec4(glm::vec3(at, local.z) + turned * glm::vec3(-pivot * out.size, 0.0f), 1.0f);
    out.matrix = parent.matrix * local4;
    return out;
}

UiPlacement RectTransform::Placement() const { return PlacementOf(gameObject()); }

Rect RectTransform::rect() const {
    const glm::vec2 size = Placement().size;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Canvas* RectTransform::canvas() const { return OutermostCanvas(gameObject()); }

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const UiPlacement p = Placement();
    return {p.ToScreen({0.0f, 0.0f}), p.ToScreen({p.size.x, 0.0f}), p.ToScreen(p.size),
            p.ToScreen({0.0f, p.size.y})};
}

glm::vec2 RectTransform::ScreenCenter() const {
    const UiPlacement p = Placement();
    return p.ToScreen(p.size * 0.5f);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const { return Placement().ContainsScreenPoint(point); }

void RectTransform::SetScreenPosition(glm::vec2 point) {
    Transform* parent = transform()->Parent();
    if (!parent) {
        SetAnchoredPosition(point);
        return;
    }
    const UiPlacement p = PlacementOf(parent->gameObject());
    // Undoes the position step of PlaceIn: what remains after the anchors' reference point is the
    // anchored position.
    SetAnchoredPosition(p.FromScreen(point) - p.size * (anchorMin + (anchorMax - anchorMin) * pivot));
}

}  // namespace engine
