/*
 * Builds in code the keyframed clips and animator controllers for bodies, hands, throwers and
 * pets. Each public method creates its controller on the first call, keeps it in a function static
 * and returns the same shared one afterwards. Strings tie everything together: clips find objects
 * by paths such as "Model" and "Arm", parameters are set by name, and clip events such as
 * "TargetDie" are sent by name, so a renamed string must change on both sides. Body and Hand use
 * the same attack triggers, so setting one on both animators plays a matching pair.
 */
#include "content/models/FigureAnimations.h"

#include <string>

#include "engine/core/AnimationClip.h"
#include "engine/core/AnimatorController.h"

namespace content {

namespace {

using Clip = engine::AnimationClip;
using P = engine::AnimationClip::Property;
using Keys = std::vector<engine::AnimationClip::Key>;
using Controller = engine::AnimatorController;

// Assembles a clip from curves and optional events. Times are in seconds from the clip's start,
// and keys are written in rising order.
std::shared_ptr<Clip> Make(float length, std::initializer_list<std::tuple<std::string, P, Keys>> curves,
                           std::initializer_list<std::pair<float, std::string>> events = {}) {
    auto clip = std::make_shared<Clip>(length);
    for (const auto& [path, property, keys] : curves) clip->AddCurve(path, property, keys);
    for (const auto& [time, name] : events) clip->AddEvent(time, name);
    return clip;
}

// Body clips move "Model".
std::shared_ptr<Clip> Breathe() {
    // The single-key curves hold position and rotation at rest, which clears the lean or offset of
    // the clip played before. The squash widens x and z by 2% while y drops 3%, so the volume
    // hardly changes: 1.02 * 0.97 * 1.02 is about 1.01.
    return Make(1.6f, {{"Model", P::LocalPosition, {{0, {0, 0, 0}}}},
                       {"Model", P::LocalEulerAngles, {{0, {0, 0, 0}}}},
                       {"Model", P::LocalScale, {{0, {1, 1, 1}}, {0.8f, {1.02f, 0.97f, 1.02f}}, {1.6f, {1, 1, 1}}}}});
}
// A waddle: bob twice per cycle and rock from foot to foot.
std::shared_ptr<Clip> Walk() {
    // The roll goes from -7 to 7 degrees and back in 0.5 s, with one bob in each half, highest
    // midway between the two tilts. First and last keys are equal, so the loop has no jump.
    return Make(0.5f, {{"Model", P::LocalPosition, {{0, {0, 0, 0}}, {0.125f, {0, 0.07f, 0}}, {0.25f, {0, 0, 0}}, {0.375f, {0, 0.07f, 0}}, {0.5f, {0, 0, 0}}}},
                       {"Model", P::LocalEulerAngles, {{0, {6, 0, -7}}, {0.25f, {6, 0, 7}}, {0.5f, {6, 0, -7}}}},
                       {"Model", P::LocalScale, {{0, {1, 1, 1}}}}});
}
// Leans forward to its farthest point at 0.15 s and returns to rest. It serves the knife attack,
// the fruit attack and the looping preview, so a change here shows in all three.
std::shared_ptr<Clip> Lunge() {
    return Make(0.4f, {{"Model", P::LocalPosition, {{0, {0, 0, 0}}, {0.15f, {0, 0.05f, 0.25f}}, {0.4f, {0, 0, 0}}}},
                       {"Model", P::LocalEulerAngles, {{0, {0, 0, 0}}, {0.15f, {14, 0, 0}}, {0.4f, {0, 0, 0}}}}});
}
// The body is pushed back furthest at 0.1 s, the same moment the arm kicks up in Shoot, so the two
// animators read as one recoil.
std::shared_ptr<Clip> Recoil() {
    return Make(0.35f, {{"Model", P::LocalPosition, {{0, {0, 0, 0}}, {0.1f, {0, 0, -0.1f}}, {0.35f, {0, 0, 0}}}},
                        {"Model", P::LocalEulerAngles, {{0, {0, 0, 0}}, {0.1f, {-10, 0, 0}}, {0.35f, {0, 0, 0}}}}});
}
// Swings the yaw between -18 and 18 degrees with a steady forward lean, ending where it began
// because the Broom state loops.
std::shared_ptr<Clip> Sweep() {
    return Make(0.6f, {{"Model", P::LocalPosition, {{0, {0, 0, 0}}}},
                       {"Model", P::LocalEulerAngles, {{0, {10, -18, 0}}, {0.3f, {10, 18, 0}}, {0.6f, {10, -18, 0}}}}});
}
// Both directions hop 0.15 above the floor next to the vent move, and the way up is the way down
// reversed: 0.35 - 0.1 puts its hop at 0.25 s. The depth of 1.4 hides the whole body, which is
// 1.15 tall and stretched by 1.1 to about 1.27. VentUp starts in the pose where VentDown ends.
std::shared_ptr<Clip> Sink(bool down) {
    const glm::vec3 under(0, -1.4f, 0), over(0, 0.15f, 0), rest(0);
    return down ? Make(0.35f, {{"Model", P::LocalPosition, {{0, rest}, {0.1f, over}, {0.35f, under}}},
                               {"Model", P::LocalScale, {{0, {1, 1, 1}}, {0.35f, {0.8f, 1.1f, 0.8f}}}}})
                : Make(0.35f, {{"Model", P::LocalPosition, {{0, under}, {0.25f, over}, {0.35f, rest}}},
                               {"Model", P::LocalScale, {{0, {0.8f, 1.1f, 0.8f}}, {0.35f, {1, 1, 1}}}}});
}
// Ends leaning back by 8 degrees instead of at rest, because Tremble holds that same pitch and
// follows it in Body.
std::shared_ptr<Clip> Startle() {
    return Make(0.35f, {{"Model", P::LocalPosition, {{0, {0, 0, 0}}, {0.12f, {0, 0.35f, 0}}, {0.35f, {0, 0, 0}}}},
                        {"Model", P::LocalEulerAngles, {{0, {0, 0, 0}}, {0.12f, {-15, 0, 0}}, {0.35f, {-8, 0, 0}}}}});
}
std::shared_ptr<Clip> Tremble() {
    return Make(0.2f, {{"Model", P::LocalEulerAngles, {{0, {-8, 0, -4}}, {0.1f, {-8, 0, 4}}, {0.2f, {-8, 0, -4}}}}});
}

// Adds the pair of transitions between standing and moving. Both tests are strict, so a speed of
// exactly 0.1 leaves the current state as it is.
void AddWalking(Controller& c, const char* idle, const char* walk) {
    c.AddTransition(idle, walk).WhenGreater("Speed", 0.1f);
    c.AddTransition(walk, idle).WhenLess("Speed", 0.1f);
}

// Hand clips move "Arm" from its rest beside the body.
constexpr glm::vec3 ARM_REST{0, 0, 0};
// The "TargetDie" event shares its time with the key where the arm reaches furthest forward, so
// the kill lands with the blade. STAB_HIT has to stay between 0.08 and 0.5 to keep the keys in
// order.
std::shared_ptr<Clip> Stab() {
    return Make(0.5f, {{"Arm", P::LocalPosition, {{0, ARM_REST}, {0.08f, {0, 0.1f, -0.15f}}, {FigureAnimations::STAB_HIT, {-0.1f, 0.05f, 0.45f}}, {0.5f, ARM_REST}}},
                       {"Arm", P::LocalEulerAngles, {{0, {-40, 0, 0}}, {FigureAnimations::STAB_HIT, {10, -20, 0}}, {0.5f, {0, 0, 0}}}}},
                {{FigureAnimations::STAB_HIT, "TargetDie"}, {FigureAnimations::STAB_END, "StopAttack"}});
}
// Starts and ends in the aiming pose rather than at ARM_REST; the Rest state brings the arm back.
// Firing and killing are separate events, so the target can fall at a different moment from the
// flash.
std::shared_ptr<Clip> Shoot() {
    return Make(0.5f, {{"Arm", P::LocalPosition, {{0, {-0.15f, 0.2f, 0.2f}}, {0.1f, {-0.15f, 0.25f, 0.1f}}, {0.5f, {-0.15f, 0.2f, 0.2f}}}},
                       {"Arm", P::LocalEulerAngles, {{0, {0, 0, 0}}, {0.1f, {-25, 0, 0}}, {0.5f, {0, 0, 0}}}}},
                {{FigureAnimations::SHOT_FIRE, "GunFire"}, {FigureAnimations::SHOT_HIT, "TargetDie"}, {FigureAnimations::SHOT_END, "StopAttack"}});
}
// One clip mirrored by the sign of side. For the left slash side is -1, so the arm goes from x =
// -0.1 to 0.5 and the yaw from -40 to 50 degrees. It ends away from rest, and the Rest state
// resets it.
std::shared_ptr<Clip> Slash(bool left) {
    const float side = left ? -1.0f : 1.0f;
    return Make(0.25f, {{"Arm", P::LocalPosition, {{0, {side * 0.1f, 0.3f, 0.1f}}, {FigureAnimations::SLASH_HIT, {-side * 0.5f, 0.1f, 0.45f}}, {0.25f, {-side * 0.4f, 0.05f, 0.3f}}}},
                        {"Arm", P::LocalEulerAngles, {{0, {0, side * 40, 0}}, {FigureAnimations::SLASH_HIT, {20, -side * 50, 0}}, {0.25f, {0, 0, 0}}}}},
                {{FigureAnimations::SLASH_HIT, "TargetDie"}, {FigureAnimations::SLASH_END, "StopAttack"}});
}

}  // namespace

// The body's state machine: Speed moves between Idle and Walk, the Broom flag holds the sweep, and
// triggers interrupt whatever is playing.
std::shared_ptr<const Controller> FigureAnimations::Body() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        // The default of -1 is below the walking threshold, so a figure whose speed was never set
        // stands idle.
        c->AddFloat("Speed", -1.0f).AddBool("Broom");
        // Each trigger has the same name as its state, which lets one loop below wire them all.
        for (const char* t : {"Attack", "AttackGun", "AttackFruit", "VentDown", "VentUp", "Surprise"}) c->AddTrigger(t);
        c->AddState("Idle", Breathe()).AddState("Walk", Walk()).AddState("Broom", Sweep());
        c->AddState("Attack", Lunge(), 1.0f, false).AddState("AttackGun", Recoil(), 1.0f, false);
        // Played at 1.6 times the speed, the 0.4 s lunge takes 0.25 s, the length of the hand's
        // Slash clip.
        c->AddState("AttackFruit", Lunge(), 1.6f, false);
        c->AddState("VentDown", Sink(true), 1.0f, false).AddState("VentUp", Sink(false), 1.0f, false);
        c->AddState("Surprise", Startle(), 1.0f, false).AddState("Alarmed", Tremble());
        AddWalking(*c, "Idle", "Walk");
        // The flag stays true while sweeping, so without the self-transition ban the clip would
        // keep restarting from its first frame.
        c->AddAnyStateTransition("Broom").WhenBool("Broom", true).SetCanTransitionToSelf(false);
        c->AddTransition("Broom", "Idle").WhenBool("Broom", false);
        for (const char* t : {"Attack", "AttackGun", "AttackFruit", "VentDown", "VentUp", "Surprise"})
            c->AddAnyStateTransition(t).WhenTrigger(t);
        // VentDown is left out on purpose of the pose: it doesn't loop and has no exit of its own,
        // so the figure stays under the floor until another trigger or the broom takes over.
        for (const char* s : {"Attack", "AttackGun", "AttackFruit", "VentUp"}) c->AddTransition(s, "Idle").SetExitTime(1.0f);
        // Alarmed has no timed way out and ignores Speed, so a startled figure trembles until an
        // any-state transition fires.
        c->AddTransition("Surprise", "Alarmed").SetExitTime(1.0f);
        // "Model" carries only meshes and hats: the colliders and the hand hang off the root.
        c->SetDrawOnly();
        return c;
    }();
    return controller;
}

// Poses for the report scenes, driven by flags. Neither pose leads back to Idle, so clearing a
// flag afterwards doesn't calm the figure.
std::shared_ptr<const Controller> FigureAnimations::ReportBody() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->AddBool("Scare").AddBool("Surprise");
        c->AddState("Idle", Breathe()).AddState("Scare", Tremble()).AddState("Surprise", Startle(), 1.0f, false);
        // Breathes like Idle but as a separate state: returning to Idle with "Surprise" still true
        // would set off the jump again.
        c->AddState("Amazed", Breathe());
        c->AddTransition("Idle", "Scare").WhenBool("Scare", true);
        c->AddTransition("Idle", "Surprise").WhenBool("Surprise", true);
        c->AddTransition("Surprise", "Amazed").SetExitTime(1.0f);
        return c;
    }();
    return controller;
}

// Uses a flag instead of a trigger, so the lunge repeats for as long as "Attack" is true and stops
// when it is cleared.
std::shared_ptr<const Controller> FigureAnimations::PreviewBody() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->AddBool("Attack");
        c->AddState("Idle", Breathe()).AddState("Attack", Lunge());
        c->AddTransition("Idle", "Attack").WhenBool("Attack", true);
        c->AddTransition("Attack", "Idle").WhenBool("Attack", false);
        return c;
    }();
    return controller;
}

// The weapon hand's one-shot attacks. Their clips carry the events that time the shot, the kill
// and the end of the attack.
std::shared_ptr<const Controller> FigureAnimations::Hand() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        // "Hand" picks the slash: 1 is left, 2 is right. It defaults to 1, so it should be set
        // before the "AttackFruit" trigger when the right one is wanted.
        c->AddTrigger("Attack").AddTrigger("AttackGun").AddTrigger("AttackFruit").AddInteger("Hand", 1);
        // Puts both position and rotation back to zero, which the slash and shoot clips rely on
        // because they end in other poses.
        c->AddState("Rest", Make(0.1f, {{"Arm", P::LocalPosition, {{0, ARM_REST}}}, {"Arm", P::LocalEulerAngles, {{0, {0, 0, 0}}}}}));
        c->AddState("Stab", Stab(), 1.0f, false).AddState("Shoot", Shoot(), 1.0f, false);
        c->AddState("SlashLeft", Slash(true), 1.0f, false).AddState("SlashRight", Slash(false), 1.0f, false);
        c->AddAnyStateTransition("Stab").WhenTrigger("Attack");
        c->AddAnyStateTransition("Shoot").WhenTrigger("AttackGun");
        c->AddAnyStateTransition("SlashLeft").WhenTrigger("AttackFruit").WhenEquals("Hand", 1);
        c->AddAnyStateTransition("SlashRight").WhenTrigger("AttackFruit").WhenEquals("Hand", 2);
        for (const char* s : {"Stab", "Shoot", "SlashLeft", "SlashRight"}) c->AddTransition(s, "Rest").SetExitTime(1.0f);
        return c;
    }();
    return controller;
}

// The shop version of Hand: looping one-second clips driven by flags, with no events, so no kill
// or shot is signalled.
std::shared_ptr<const Controller> FigureAnimations::PreviewHand() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->AddBool("Attack").AddBool("AttackGun");
        c->AddState("Rest", Make(0.1f, {{"Arm", P::LocalPosition, {{0, ARM_REST}}}}));
        c->AddState("Stab", Make(1.0f, {{"Arm", P::LocalPosition, {{0, ARM_REST}, {0.3f, {-0.1f, 0.05f, 0.45f}}, {1.0f, ARM_REST}}}}));
        c->AddState("Shoot", Make(1.0f, {{"Arm", P::LocalPosition, {{0, {-0.15f, 0.2f, 0.2f}}, {0.15f, {-0.15f, 0.25f, 0.1f}}, {1.0f, {-0.15f, 0.2f, 0.2f}}}},
                                         {"Arm", P::LocalEulerAngles, {{0, {0, 0, 0}}, {0.15f, {-25, 0, 0}}, {1.0f, {0, 0, 0}}}}}));
        // The three rules cover each combination of flags once: "AttackGun" wins whenever it is
        // true, "Attack" alone stabs, and neither means rest. Since flags persist, the
        // self-transition ban keeps a running clip from restarting.
        c->AddAnyStateTransition("Stab").WhenBool("Attack", true).WhenBool("AttackGun", false).SetCanTransitionToSelf(false);
        c->AddAnyStateTransition("Shoot").WhenBool("AttackGun", true).SetCanTransitionToSelf(false);
        c->AddAnyStateTransition("Rest").WhenBool("Attack", false).WhenBool("AttackGun", false).SetCanTransitionToSelf(false);
        return c;
    }();
    return controller;
}

// Throwing hands for one or both arms, with the release reported per arm.
std::shared_ptr<const Controller> FigureAnimations::ThrowHands() {
    static const auto controller = [] {
        // Builds one clip for the chosen arms. An arm that isn't throwing gets no curve, so this
        // clip doesn't move it.
        auto throwClip = [](bool left, bool right) {
            auto clip = std::make_shared<Clip>(0.5f);
            for (const auto& [path, on] : {std::pair{"ArmL", left}, std::pair{"ArmR", right}}) {
                if (!on) continue;
                // The arm winds back to -60 degrees by 0.15 s and swings to 20 at the release, so
                // THROW_RELEASE must lie between 0.15 and 0.5.
                clip->AddCurve(path, P::LocalEulerAngles, {{0, {40, 0, 0}}, {0.15f, {-60, 0, 0}}, {THROW_RELEASE, {20, 0, 0}}, {0.5f, {0, 0, 0}}});
            }
            // A throw with both arms sends "Throw1" and "Throw2" at the same time, but "EndThrow"
            // only once.
            if (left) clip->AddEvent(THROW_RELEASE, "Throw1");
            if (right) clip->AddEvent(THROW_RELEASE, "Throw2");
            clip->AddEvent(THROW_END, "EndThrow");
            return clip;
        };
        auto c = std::make_shared<Controller>();
        // "Hand" is 1 for left, 2 for right and 3 for both.
        c->AddTrigger("ThrowFruit").AddInteger("Hand", 1);
        c->AddState("Rest", Make(0.1f, {{"ArmL", P::LocalEulerAngles, {{0, {0, 0, 0}}}}, {"ArmR", P::LocalEulerAngles, {{0, {0, 0, 0}}}}}));
        c->AddState("ThrowLeft", throwClip(true, false), 1.0f, false);
        c->AddState("ThrowRight", throwClip(false, true), 1.0f, false);
        c->AddState("ThrowBoth", throwClip(true, true), 1.0f, false);
        c->AddAnyStateTransition("ThrowLeft").WhenTrigger("ThrowFruit").WhenEquals("Hand", 1);
        c->AddAnyStateTransition("ThrowRight").WhenTrigger("ThrowFruit").WhenEquals("Hand", 2);
        c->AddAnyStateTransition("ThrowBoth").WhenTrigger("ThrowFruit").WhenEquals("Hand", 3);
        for (const char* s : {"ThrowLeft", "ThrowRight", "ThrowBoth"}) c->AddTransition(s, "Rest").SetExitTime(1.0f);
        return c;
    }();
    return controller;
}

// Pets share the figures' breathing and speed threshold, but run with a 0.12 hop every 0.3 s,
// pitching from -8 to 6 degrees and back.
std::shared_ptr<const Controller> FigureAnimations::Pet() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->AddFloat("Speed", -1.0f);
        c->AddState("Idle", Breathe());
        c->AddState("Run", Make(0.3f, {{"Model", P::LocalPosition, {{0, {0, 0, 0}}, {0.15f, {0, 0.12f, 0}}, {0.3f, {0, 0, 0}}}},
                                       {"Model", P::LocalEulerAngles, {{0, {-8, 0, 0}}, {0.15f, {6, 0, 0}}, {0.3f, {-8, 0, 0}}}}}));
        AddWalking(*c, "Idle", "Run");
        return c;
    }();
    return controller;
}

}  // namespace content
