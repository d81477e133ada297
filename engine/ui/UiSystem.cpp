/*
 * Finds the widget under the pointer, turns presses into clicks and paints the canvases. Walk
 * carries a placement and a clip down the object tree; Raycast and PaintCanvas both run it over
 * DrawOrder, so the last hit found is also the one painted on top. Input handles the pointer
 * first, then the focus, then the joysticks, which are told whether the press began on the
 * interface. Whether the pointer is over a widget is cached, and HandlePointer drops the cached
 * answer at its start.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

bool IsWorld(const Canvas& c) { return c.renderMode == Canvas::RenderMode::WorldSpace; }

void Box(float x, float y, float w, float h, const glm::vec4& colour) {
    const glm::vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const glm::vec2 uvs[4] = {};
    Overlay2D::Quad(corners, uvs, colour, nullptr);
}

// A mask's rectangle in pixels, cut to the clip it lies in.
Rect MaskedBy(const UiPlacement& placement, const std::optional<Rect>& outer) {
    // The bounds start inverted, so the first corner sets both. Taking all four corners gives an
    // upright bounding box even for a rotated widget.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2 c : {glm::vec2(0.0f), glm::vec2(placement.size.x, 0.0f), placement.size,
                              glm::vec2(0.0f, placement.size.y)}) {
        const glm::vec2 s = placement.ToScreen(c);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    if (outer) {
        lo = glm::max(lo, glm::vec2(outer->x, outer->y));
        hi = glm::min(hi, glm::vec2(outer->xMax(), outer->yMax()));
    }
    // A mask wholly outside its outer clip leaves hi below lo, so the size is held at 0: lo.x 300
    // and hi.x 200 give width 0, not -100, and PaintCanvas then skips what lies inside.
    return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

}  // namespace

UiSystem* UiSystem::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<UiSystem>() : nullptr;
}

bool UiSystem::IsPointerOverUI() {
    const UiSystem* s = Current();
    return s && (s->pressOnUi || s->OverUi());
}

bool UiSystem::IsModalOpen() { return !ComponentRegistry<Modal>::All().empty(); }

bool UiSystem::OverUi() const {
    // Works the answer out at the first question after HandlePointer cleared it; later questions
    // reuse it. On a press or release HandlePointer has filled it in already.
    if (!overUiKnown) {
        overUi = IsModalOpen() || Raycast(engine::Input::MousePosition()) != nullptr;
        overUiKnown = true;
    }
    return overUi;
}

bool UiSystem::PressBeganOnUI() {
    const UiSystem* s = Current();
    return s && s->pressOnUi;
}

const std::vector<Canvas*>& UiSystem::DrawOrder() const {
    // Reused from frame to frame, so steady frames allocate nothing.
    std::vector<Canvas*>& roots = drawOrder;
    // The returned reference is to this one list, which the next call clears and fills again.
    // Raycast therefore gets its modal, which may need this list too, before its own loop begins.
    roots.clear();
    for (Canvas* c : ComponentRegistry<Canvas>::All())
        if (c->isRootCanvas()) roots.push_back(c);
    const Camera* camera = Camera::main();
    // Without a main camera, distances are measured from the world's origin.
    const glm::vec3 eye = camera ? camera->transform()->Position() : glm::vec3(0.0f);
    auto distance = [&](const Canvas* c) { return glm::length(c->transform()->Position() - eye); };
    // World-space canvases first, far before near, so nearer billboards cover
    // farther ones. An insertion sort: stable, and unlike std::stable_sort it
    // needs no buffer, for a list of a few dozen canvases.
    auto before = [&](const Canvas* a, const Canvas* b) {
        if (IsWorld(*a) != IsWorld(*b)) return IsWorld(*a);
        // sortingOrder goes before distance, also among world-space canvases. With equal orders,
        // one 20 units away is drawn before one at 5, while overlays keep their registry order.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return IsWorld(*a) && distance(a) > distance(b);
    };
    for (size_t i = 1; i < roots.size(); ++i)
        for (size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
    return roots;
}

// Visits an object's own graphics before its children, so children are painted over their parent.
// An inactive child is left out with everything below it, and a child without a RectTransform
// passes its parent's placement on unchanged.
void UiSystem::Walk(GameObject& object, const UiPlacement& placement, const Clip& clip, const Visit& visit) {
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->IsDestroyed() && g->isActiveAndEnabled())
            visit(*g, placement, clip);
    // The mask narrows the clip for the children only; this object's own graphics were visited
    // above with the outer clip.
    const RectMask* mask = object.GetComponent<RectMask>();
    const Clip inner = mask && mask->isActiveAndEnabled() ? Clip(MaskedBy(placement, clip)) : clip;
    for (Transform* child : object.transform()->Children()) {
        GameObject* o = child->gameObject();
        if (!o->activeInHierarchy()) continue;
        const RectTransform* rt = o->GetComponent<RectTransform>();
        Walk(*o, rt ? rt->PlaceIn(placement) : placement, inner, visit);
    }
}

Modal* UiSystem::TopModal() const {
    const std::vector<Modal*>& open = ComponentRegistry<Modal>::All();
    // With no modal or just one open, the tree walk below is not needed.
    if (open.size() <= 1) return open.empty() ? nullptr : open.front();
    // Drawn last is on top: overlay canvases in drawing order, each depth first.
    Modal* top = nullptr;
    const std::function<void(GameObject&)> visit = [&](GameObject& o) {
        // Each find replaces the one before, so a modal nested in another wins over its parent.
        if (Modal* m = o.GetComponent<Modal>(); m && m->isActiveAndEnabled()) top = m;
        for (Transform* child : o.transform()->Children())
            if (child->gameObject()->activeInHierarchy()) visit(*child->gameObject());
    };
    for (Canvas* c : DrawOrder())
        if (!IsWorld(*c)) visit(*c->gameObject());
    // No modal found under an overlay canvas, for example because they all sit on world-space
    // ones: the last in the registry stands in.
    return top ? top : open.back();
}

Graphic* UiSystem::Raycast(glm::vec2 point) const {
    const Modal* modal = TopModal();
    const Transform* within = modal ? modal->transform() : nullptr;
    Graphic* top = nullptr;  // the last hit in drawing order is drawn on top
    for (Canvas* c : DrawOrder()) {
        if (IsWorld(*c)) continue;
        Walk(*c->gameObject(), c->RootPlacement(), std::nullopt,
             [&](Graphic& g, const UiPlacement& p, const Clip& clip) {
                 // The clip test keeps a widget that is scrolled out of its mask from catching the
                 // pointer, though its own rectangle still holds the point.
                 if (g.raycastTarget && p.ContainsScreenPoint(point) && (!clip || clip->Contains(point.x, point.y)) &&
                     (!within || g.transform()->IsChildOf(within)))
                     top = &g;
             });
    }
    return top;
}

// Climbs from the graphic to the nearest enabled Selectable, so a hit on a button's label presses
// the button. A disabled Selectable is passed over in favour of one further up; one that is
// enabled but not interactable is still returned, and HandlePointer drops its click.
Selectable* UiSystem::HandlerOf(Graphic* graphic) {
    if (!graphic) return nullptr;
    for (Transform* t = graphic->transform(); t; t = t->Parent())
        for (const auto& c : t->gameObject()->Components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->IsDestroyed() && s->isActiveAndEnabled())
                return s;
    return nullptr;
}

// pressOnUi stays as it is, so the rest of the held press still belongs to where it began.
void UiSystem::CancelPress() {
    if (Selectable* s = pressed.Get()) s->pressed = s->pointerInside = false;
    pressed = nullptr;
}

void UiSystem::Input() {
    Gui::Clear();
    HandlePointer();
    focus.Update(TopModal(), [this]() -> const std::vector<Canvas*>& { return DrawOrder(); });
    // A copy: tracking may enable or disable joysticks.
    joysticks.assign(ComponentRegistry<Joystick>::All().begin(), ComponentRegistry<Joystick>::All().end());
    // A popup opening under a held stick takes it from the finger.
    const bool modal = IsModalOpen();
    for (Joystick* j : joysticks) {
        if (modal)
            j->Release();
        else
            j->Track(pressOnUi);
    }
}

void UiSystem::HandlePointer() {
    // A widget still marked as pressed keeps the frame from being idle, so its press is ended
    // below even when no release was reported.
    const bool idle = !engine::Input::GetMouseButtonDown() && !engine::Input::GetMouseButton() &&
                      !engine::Input::GetMouseButtonUp() && !pressed.Get();
    overUiKnown = false;
    if (idle) {
        pressOnUi = false;
        return;
    }
    // A drag that pressed no button (the stick's) needs nothing from under the
    // pointer; OverUi looks when asked.
    if (!engine::Input::GetMouseButtonDown() && !engine::Input::GetMouseButtonUp() && !pressed.Get()) return;
    Graphic* top = Raycast(engine::Input::MousePosition());
    Selectable* under = HandlerOf(top);
    // An open modal counts even if the pointer hits nothing, so a press beside the popup does not
    // reach the world.
    overUi = top != nullptr || IsModalOpen();
    overUiKnown = true;
    if (engine::Input::GetMouseButtonDown()) {
        pressOnUi = overUi;
        pressed = under;
        if (under) under->pressed = true;
    } else if (!engine::Input::GetMouseButton() && !engine::Input::GetMouseButtonUp()) {
        pressOnUi = false;
    }
    Selectable* s = pressed.Get();
    if (!s) return;
    // Sliding off the widget turns this false and sliding back turns it true again, so only the
    // place of the release decides the click.
    s->pointerInside = under == s;
    if (!engine::Input::GetMouseButton()) {
        // The click is decided before the flags are reset, because the next line clears
        // pointerInside. The press is forgotten before OnClick, so the handler runs with no press
        // held.
        const bool click = s->pointerInside && s->IsInteractable();
        s->pressed = s->pointerInside = false;
        pressed = nullptr;
        if (!click) return;
        if (AudioSystem* audio = AudioSystem::Current()) audio->PlayOneShot(clickSound);
        focus.Clicked(*s);
        s->OnClick();
    }
}

void UiSystem::Render() {
    // Comes before the draw check, so tints are applied in headless runs too.
    for (Selectable* s : ComponentRegistry<Selectable>::All()) s->ApplyTint();
    if (!draw) return;
    for (Canvas* c : DrawOrder()) {
        PaintCanvas(*c);
        // Runs right after its canvas, so canvases later in the order are painted over the focus
        // frame.
        focus.Paint(*c);
    }
    PaintLabels();
    if (showSafeArea) PaintSafeArea();
}

void UiSystem::PaintCanvas(Canvas& canvas) const {
    UiPainter painter;
    if (IsWorld(canvas)) {
        const Camera* camera = canvas.camera();
        if (!camera) return;
        painter = UiPainter([camera](const glm::vec3& world) -> std::optional<glm::vec2> {
            const glm::vec3 s = camera->WorldToScreenPoint(world);
            // A point in front of the near plane has no screen position; UiPainter::Quad then
            // drops the whole quad rather than stretching it.
            if (s.z < camera->nearClipPlane) return std::nullopt;
            return glm::vec2(s);
        });
    }
    // Masks clip only on overlays: a billboard's rectangle is not a screen rectangle.
    const bool masks = !IsWorld(canvas);
    Walk(*canvas.gameObject(), canvas.RootPlacement(), std::nullopt,
         [&](Graphic& g, const UiPlacement& p, const Clip& clip) {
             if (masks && clip) {
                 if (clip->width <= 0.0f || clip->height <= 0.0f) return;
                 // The clip goes around each graphic, not around a whole masked subtree, because
                 // Walk hands over a rectangle already cut by all the masks above.
                 Overlay2D::PushClip(*clip);
                 g.Paint(painter, p);
                 Overlay2D::PopClip();
             } else {
                 g.Paint(painter, p);
             }
         });
}

void UiSystem::PaintLabels() const {
    const UiPainter painter;
    Font& font = Font::Default();
    for (const Gui::LabelCall& label : Gui::Labels()) {
        UiPlacement p;
        p.size = {label.rect.width, label.rect.height};
        const TextStyle style{label.style.fontSize, label.style.alignment, HorizontalWrapMode::Overflow,
                              VerticalWrapMode::Overflow};
        // Label rectangles are in screen pixels already, hence 1 pixel per unit and matrices that
        // only move. The glyphs are laid out once and painted twice.
        const auto glyphs = TextLayout::Layout(font, label.text, style, p.size, 1.0f, true);
        // A dark shadow keeps debug text readable over any background.
        p.matrix = glm::translate(glm::mat4(1.0f), glm::vec3(label.rect.x + 1.0f, label.rect.y - 1.0f, 0.0f));
        // The shadow fades with its label: a label alpha of 0.5 gives 0.6 * 0.5 = 0.3.
        painter.Glyphs(p, glyphs, {0.0f, 0.0f, 0.0f, 0.6f * label.style.color.a}, font.atlas().get());
        p.matrix = glm::translate(glm::mat4(1.0f), glm::vec3(label.rect.x, label.rect.y, 0.0f));
        painter.Glyphs(p, glyphs, label.style.color, font.atlas().get());
    }
}

void UiSystem::PaintSafeArea() const {
    const SafeAreaInsets in = SafeArea::Insets();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.35f};
    // One band for each inset, given in pixels; an inset of 0 makes a band without area.
    Box(0.0f, h - in.top, w, in.top, shade);
    Box(0.0f, 0.0f, w, in.bottom, shade);
    Box(0.0f, 0.0f, in.left, h, shade);
    Box(w - in.right, 0.0f, in.right, h, shade);
    // The notch itself, and the home indicator's pill.
    if (in.top > 0.0f) Box(w * 0.3f, h - in.top, w * 0.4f, in.top, {0.0f, 0.0f, 0.0f, 1.0f});
    if (in.bottom > 0.0f) {
        // The pill takes 15% of the inset but at least 3 pixels: an inset of 34 gives 5.1,
        // starting (34 - 5.1) / 2 = 14.45 above the screen's edge.
        const float pill = std::max(3.0f, in.bottom * 0.15f);
        Box(w * 0.325f, (in.bottom - pill) * 0.5f, w * 0.35f, pill, {0.9f, 0.9f, 0.9f, 0.9f});
    }
}

}  // namespace engine
