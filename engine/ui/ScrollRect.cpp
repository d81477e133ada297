#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float STOP_SPEED = 1.0f;  // units per second below which a glide ends

}  // namespace

float ScrollRect::offset() const { return content ? content->anchoredPosition().y : 0.0f; }

float ScrollRect::maxOffset() const {
    if (!content) return 0.0f;
    return std::max(0.0f, content->rect().height - RectTransform::Of(gameObject())->rect().height);
}

void ScrollRect::SetOffset(float value) {
    speed = 0.0f;
    Place(value);
}

void ScrollRect::Place(float value) {
    if (!content) return;
    const float clamped = std::clamp(value, 0.0f, maxOffset());
    // A glide that meets an end stops there.
    if (clamped != value) speed = 0.0f;
    const glm::vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x, clamped});
}

void ScrollRect::ScrollIntoView(const RectTransform& widget) {
    const auto view = RectTransform::Of(gameObject())->ScreenCorners();
    const auto cell = widget.ScreenCorners();
    // Screen y grows upward; the offset grows as the list scrolls down.
    const float above = cell[3].y - view[3].y;
    const float below = view[0].y - cell[0].y;
    if (above > 0.0f)
        SetOffset(offset() - above / PixelsPerUnit());
    else if (below > 0.0f)
        SetOffset(offset() + std::min(below, -above) / PixelsPerUnit());
}

float ScrollRect::PixelsPerUnit() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    const auto k = rt->ScreenCorners();
    const float units = rt->rect().height;
    return units > 0.0f ? glm::length(k[3] - k[0]) / units : 1.0f;
}

bool ScrollRect::PressIsOurs() const {
    const UiSystem* ui = UiSystem::Current();
    const Graphic* top = ui ? ui->Raycast(Input::MousePosition()) : nullptr;
    return top && (top->transform() == transform() || top->transform()->IsChildOf(transform()));
}

void ScrollRect::Update() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    const glm::vec2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown() && PressIsOurs()) {
        drag = true;
        moved = false;
        pressY = pointer.y;
        pressOffset = offset();
        speed = 0.0f;
    }
    if (drag && Input::GetMouseButton()) {
        const float dy = pointer.y - pressY;
        if (!moved && std::abs(dy) > dragThreshold) {
            moved = true;
            // From here on the press moves the list; the cell under it must not click.
            if (UiSystem* ui = UiSystem::Current()) ui->CancelPress();
            pressY = pointer.y;
        }
        if (moved) {
            const float before = offset();
            // The content follows the finger: dragging up shows what lies below.
            Place(pressOffset + (pointer.y - pressY) / PixelsPerUnit());
            if (dt > 0.0f) speed += ((offset() - before) / dt - speed) * std::min(1.0f, dt * 10.0f);
        }
        return;
    }
    if (drag) {
        drag = false;
        if (!moved) speed = 0.0f;
    }
    const float wheel = Input::MouseScrollDelta();
    if (wheel != 0.0f && RectTransform::Of(gameObject())->ContainsScreenPoint(pointer)) {
        // The glide's whole path is speed / -ln(rate): one notch travels one step.
        speed -= wheel * wheelStep * -std::log(decelerationRate);
    }
    if (speed == 0.0f || dt <= 0.0f) return;
    // The exact path of a speed that decays by the rate each second, so the
    // glide travels the same at any frame rate.
    const float kept = std::pow(decelerationRate, dt);
    const float step = speed * (1.0f - kept) / -std::log(decelerationRate);
    speed *= kept;
    Place(offset() + step);
    if (std::abs(speed) < STOP_SPEED) speed = 0.0f;
}

void ScrollRect::OnDisable() {
    drag = moved = false;
    speed = 0.0f;
}

}  // namespace engine
