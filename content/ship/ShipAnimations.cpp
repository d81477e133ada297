/*
 * Builds the animator controllers for doors, vents and light switches in code: keyframe clips move
 * or toggle child objects found by path, and triggers choose which clip plays. Each controller is
 * made on the first call, kept in a function-local static and handed out as a pointer to const, so
 * all users share one. The paths and trigger names are plain strings, so they have to match the
 * built objects and the code that fires them.
 */
#include "content/ship/ShipAnimations.h"

#include "engine/core/AnimationClip.h"
#include "engine/core/AnimatorController.h"

namespace content {

namespace {

using Clip = engine::AnimationClip;
using Property = engine::AnimationClip::Property;

// Active curves take the same vector keys as positions and angles, so on and off are written as
// all ones and all zeros.
constexpr glm::vec3 ON{1.0f}, OFF{0.0f};

std::shared_ptr<Clip> DoorSlide(bool open) {
    // With w = 1.2 the closed panels are centred at -0.6 and 0.6 and together span 2.4. Open, they
    // are centred at -1.9 and 1.9, which leaves each inner edge at 1.3, 0.1 beyond the span they
    // close. Opening and closing use the same two poses with the keys swapped.
    const float w = ShipAnimations::DOOR_PANEL_WIDTH;
    const float t = ShipAnimations::DOOR_SLIDE_TIME;
    // Closed panels meet in the middle; open ones hide inside the walls.
    const glm::vec3 leftClosed(-w * 0.5f, 0, 0), leftOpen(-w * 1.5f - 0.1f, 0, 0);
    const glm::vec3 rightClosed(w * 0.5f, 0, 0), rightOpen(w * 1.5f + 0.1f, 0, 0);
    auto clip = std::make_shared<Clip>(t);
    clip->AddCurve("PanelL", Property::LocalPosition,
                   {{0, open ? leftClosed : leftOpen}, {t, open ? leftOpen : leftClosed}});
    clip->AddCurve("PanelR", Property::LocalPosition,
                   {{0, open ? rightClosed : rightOpen}, {t, open ? rightOpen : rightClosed}});
    // Closing blocks at once so nobody slips through the closing gap.
    clip->AddCurve("Blocker", Property::Active, {{0, open ? OFF : ON}});
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ShipAnimations::Door() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Open").AddTrigger("Close");
        c->AddState("Opened", DoorSlide(true), 1.0f, false);
        c->AddState("Closed", DoorSlide(false), 1.0f, false);
        c->AddAnyStateTransition("Opened").WhenTrigger("Open");
        c->AddAnyStateTransition("Closed").WhenTrigger("Close");
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ShipAnimations::Vent() {
    static const auto controller = [] {
        // The lid is up 110 degrees after 0.2 s, stays there until 0.45 s and is down again at 0.7
        // s.
        auto swing = std::make_shared<Clip>(0.7f);
        swing->AddCurve("Model/Hatch", Property::LocalEulerAngles,
                        {{0.0f, {0, 0, 0}}, {0.2f, {-110, 0, 0}}, {0.45f, {-110, 0, 0}}, {0.7f, {0, 0, 0}}});
        // A single key that pins the hatch at 0 degrees, the angle at which the swing ends, so
        // passing from one state to the other shows no jump.
        auto shut = std::make_shared<Clip>(0.1f);
        shut->AddCurve("Model/Hatch", Property::LocalEulerAngles, {{0.0f, {0, 0, 0}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Open");
        c->AddState("Shut", shut, 1.0f, false);
        c->AddState("Open", swing, 1.0f, false);
        c->AddAnyStateTransition("Open").WhenTrigger("Open");
        // Leaves on exit time instead of a trigger, so the vent shuts by itself and callers only
        // ever fire "Open".
        c->AddTransition("Open", "Shut").SetExitTime(1.0f);
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ShipAnimations::LightSwitch() {
    static const auto controller = [] {
        // Each flip starts at the angle where the opposite one ends, 35 or -35 degrees. The lamps
        // swap at time 0, while the lever still has 0.2 s to travel.
        auto flip = [](bool on) {
            auto clip = std::make_shared<Clip>(0.2f);
            clip->AddCurve("Lever", Property::LocalEulerAngles,
                           {{0.0f, {on ? 35.0f : -35.0f, 0, 0}}, {0.2f, {on ? -35.0f : 35.0f, 0, 0}}});
            clip->AddCurve("LampOn", Property::Active, {{0.0f, on ? ON : OFF}});
            clip->AddCurve("LampOff", Property::Active, {{0.0f, on ? OFF : ON}});
            return clip;
        };
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Off").AddTrigger("On");
        c->AddState("On", flip(true), 1.0f, false);
        c->AddState("Off", flip(false), 1.0f, false);
        c->AddAnyStateTransition("Off").WhenTrigger("Off");
        c->AddAnyStateTransition("On").WhenTrigger("On");
        return c;
    }();
    return controller;
}

}  // namespace content
