/*
 * Lets keys and the gamepad work the widgets of overlay canvases, with one Selectable in focus at
 * a time. Update hides the focus when the pointer is used, drops one that is no longer eligible or
 * whose popup has changed, and then turns input into a cancel click, a move or a click. The focus
 * is kept while hidden, so the keys carry on from the same widget. Paint draws the frame from that
 * same state.
 */
#include "engine/ui/FocusNavigator.h"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// How far the stick must lean to push, and how near the middle to let go.
constexpr float STICK_PUSH = 0.5f;
constexpr float STICK_REST = 0.3f;
// A widget off to the side counts this many times its sideways distance,
// so the next in a row or a column wins over a nearer one askew.
constexpr float ASKEW_WEIGHT = 2.0f;

bool AnyDown(std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (Input::GetKeyDown(k)) return true;
    return false;
}

void UseAll(std::initializer_list<Key> keys) {
    for (Key k : keys) Input::UseKeyDown(k);
}

// Null for a widget without a RectTransform, without a canvas or on a world-space one. Eligible
// demands a result, which is why Move and Paint use the RectTransform without testing it.
const Canvas* OverlayOf(const Selectable& s) {
    const RectTransform* rt = s.GetComponent<RectTransform>();
    const Canvas* c = rt ? rt->canvas() : nullptr;
    return c && c->renderMode != Canvas::RenderMode::WorldSpace ? c : nullptr;
}

}  // namespace

Selectable* FocusNavigator::focused() const { return current.Get(); }

bool FocusNavigator::shown() const { return visible && current; }

bool FocusNavigator::Eligible(const Selectable& s, const Modal* top) {
    if (s.IsDestroyed() || !s.IsInteractable() || !s.navigable || !OverlayOf(s)) return false;
    // With a popup on top, only the popup's own object and what lies below it can take the focus.
    return !top || s.transform() == top->transform() || s.transform()->IsChildOf(top->transform());
}

// Collects parents before their children, canvas by canvas in the order given; an inactive child
// is skipped with its whole subtree. The order matters: Default takes the first entry, and Move
// keeps the earlier one on equal scores.
std::vector<Selectable*> FocusNavigator::Candidates(Modal* top, const std::vector<Canvas*>& drawOrder) {
    std::vector<Selectable*> found;
    const std::function<void(GameObject&)> visit = [&](GameObject& o) {
        for (const auto& c : o.Components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Eligible(*s, top)) found.push_back(s);
        for (Transform* child : o.transform()->Children())
            if (child->gameObject()->activeInHierarchy()) visit(*child->gameObject());
    };
    if (top) {
        visit(*top->gameObject());
        return found;
    }
    for (Canvas* c : drawOrder)
        if (c->renderMode != Canvas::RenderMode::WorldSpace) visit(*c->gameObject());
    return found;
}

Selectable* FocusNavigator::Default(Modal* top, const std::vector<Selectable*>& candidates) {
    Selectable* named = top ? top->firstSelected.Get() : nullptr;
    if (named && Eligible(*named, top)) return named;
    return candidates.empty() ? nullptr : candidates.front();
}

// The direction pushed in this update, up being positive y, or zero. Opposite keys cancel out, and
// keys win over the stick.
glm::vec2 FocusNavigator::Pushed() {
    glm::vec2 keys(0.0f);
    if (AnyDown({Key::Left, Key::GamepadLeft})) keys.x -= 1.0f;
    if (AnyDown({Key::Right, Key::GamepadRight})) keys.x += 1.0f;
    if (AnyDown({Key::Down, Key::GamepadDown})) keys.y -= 1.0f;
    if (AnyDown({Key::Up, Key::GamepadUp})) keys.y += 1.0f;
    // The stick pushes once per lean, along its stronger axis.
    const glm::vec2 stick = Input::GamepadStick();
    glm::vec2 lean(0.0f);
    if (std::abs(stick.x) >= std::abs(stick.y) && std::abs(stick.x) >= STICK_PUSH)
        lean.x = stick.x > 0.0f ? 1.0f : -1.0f;
    else if (std::abs(stick.y) >= STICK_PUSH)
        lean.y = stick.y > 0.0f ? 1.0f : -1.0f;
    const bool fresh = lean != glm::vec2(0.0f) && lean != stickPush;
    // Between the two thresholds the last push is remembered. A stick going 0.6, 0.4, 0.6 pushes
    // once; it must fall below 0.3 before the same direction counts again. Swinging straight to
    // another direction counts at once.
    if (lean != glm::vec2(0.0f) || glm::length(stick) < STICK_REST) stickPush = lean;
    if (keys != glm::vec2(0.0f)) return keys;
    return fresh ? lean : glm::vec2(0.0f);
}

void FocusNavigator::Update(Modal* top, const DrawOrder& drawOrder) {
    if (Input::GetMouseButtonDown() || Input::MouseScrollDelta() != 0.0f) visible = false;

    // A popup opened or closed: the focus starts over in what is on top now.
    const bool scopeChanged = hadScope != (top != nullptr) || (top && scope != top);
    scope = top;
    hadScope = top != nullptr;
    bool lost = scopeChanged;
    if (Selectable* s = current.Get(); s && !Eligible(*s, top)) lost = true;
    if (lost) {
        current = nullptr;
        moved = false;
    }
    // Until the player moves or clicks, the focus follows the popup's firstSelected, even if that
    // is set only after the popup opened.
    if (Selectable* named = top ? top->firstSelected.Get() : nullptr;
        !moved && named && current != named && Eligible(*named, top))
        FocusOn(named);

    // Read before any of the returns below, so the stick's remembered push stays current on each
    // update.
    const glm::vec2 direction = Pushed();
    const bool submit = AnyDown({Key::Enter, Key::Space, Key::GamepadA});
    // The back keys are used up only when the popup has a cancel widget that can be clicked;
    // otherwise they are left for others.
    if (top && Input::GetBackDown())
        if (Selectable* back = top->cancel.Get(); back && Eligible(*back, top)) {
            UseAll({Key::Escape, Key::GamepadB});
            Click(*back);
            return;
        }
    // drawOrder is called only on the paths that need candidates, so an update without input
    // normally skips the walk through the widgets.
    if (direction == glm::vec2(0.0f) && !submit) {
        // Keys in use: the popup that just opened shows where they start.
        if (visible && lost) FocusOn(Default(top, Candidates(top, drawOrder())));
        return;
    }
    if (!visible || !current) {
        // The first key shows the focus, in view; only the next one acts.
        visible = true;
        // A focus that survived being hidden is shown again where it was; otherwise the default is
        // chosen.
        FocusOn(current ? current.Get() : Default(top, Candidates(top, drawOrder())));
        return;
    }
    // A direction pressed together with submit wins, and nothing is clicked.
    if (direction != glm::vec2(0.0f)) {
        Move(direction, Candidates(top, drawOrder()));
        return;
    }
    UseAll({Key::Enter, Key::Space, Key::GamepadA});
    Click(*current);
}

void FocusNavigator::Click(Selectable& widget) {
    if (widget.IsInteractable()) widget.OnClick();
}

// A pointer click takes the focus along without showing it. Setting moved keeps firstSelected from
// pulling it back at the next update.
void FocusNavigator::Clicked(Selectable& widget) {
    current = &widget;
    moved = true;
}

void FocusNavigator::FocusOn(Selectable* widget) {
    current = widget;
    // A list the pointer is using stays where the pointer put it.
    if (!widget || !visible) return;
    const RectTransform* rt = widget->GetComponent<RectTransform>();
    // Goes on past the first list, so in nested lists each active one scrolls the widget into
    // view, the innermost first.
    for (Transform* t = widget->transform()->Parent(); t && rt; t = t->Parent())
        if (auto* list = t->gameObject()->GetComponent<ScrollRect>(); list && list->isActiveAndEnabled())
            list->ScrollIntoView(*rt);
}

// Focuses the candidate with the lowest score in the pushed direction, measured between widget
// centres.
void FocusNavigator::Move(glm::vec2 direction, const std::vector<Selectable*>& candidates) {
    const glm::vec2 dir = glm::normalize(direction);
    const glm::vec2 from = current->GetComponent<RectTransform>()->ScreenCenter();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : candidates) {
        if (s == current.Get()) continue;
        const glm::vec2 d = s->GetComponent<RectTransform>()->ScreenCenter() - from;
        const float along = glm::dot(d, dir);
        if (along < 1.0f) continue;  // not on the pushed side
        // The cross product with the unit direction is the sideways distance. Pushing right, a
        // widget 100 ahead and level scores 100, while one 60 ahead and 30 aside scores 60 + 2 *
        // 30 = 120, so the level one wins.
        const float askew = std::abs(d.x * dir.y - d.y * dir.x);
        const float score = along + ASKEW_WEIGHT * askew;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    // With nothing on that side the focus stays put; it does not wrap round.
    if (!best) return;
    moved = true;
    FocusOn(best);
}

void FocusNavigator::Paint(const Canvas& canvas) const {
    const Selectable* s = current.Get();
    // Only the canvas that holds the focused widget draws the frame.
    if (!visible || !s || OverlayOf(*s) != &canvas) return;
    const UiPlacement p = s->GetComponent<RectTransform>()->Placement();
    // With padding 6 and width 8 the frame runs from 6 to 14 units outside the edge. The side bars
    // end at the inner distance, so the corners belong to the other two bars and a translucent
    // colour is not blended twice there.
    const float in = look.padding, out = look.padding + look.width;
    const glm::vec2 size = p.size;
    // Four bars round the widget, in its own rect space, so a turned or
    // scaled widget gets a frame that fits it.
    const glm::vec2 bars[4][2] = {{{-out, -out}, {size.x + out, -in}},
                                  {{-out, size.y + in}, {size.x + out, size.y + out}},
                                  {{-out, -in}, {-in, size.y + in}},
                                  {{size.x + in, -in}, {size.x + out, size.y + in}}};
    const glm::vec2 uvs[4] = {};
    for (const auto& bar : bars) {
        const glm::vec2 corners[4] = {p.ToScreen(bar[0]), p.ToScreen({bar[1].x, bar[0].y}), p.ToScreen(bar[1]),
                                      p.ToScreen({bar[0].x, bar[1].y})};
        Overlay2D::Quad(corners, uvs, look.colour, nullptr);
    }
}

}  // namespace engine
