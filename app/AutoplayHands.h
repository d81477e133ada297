#pragma once
#include <glm/glm.hpp>

#include "app/ButtonFinder.h"

namespace engine {
class ScriptedInput;
}
namespace game {
class ActionButton;
}

namespace app {

// A bot's hands on the game's own input: taps on screen buttons and on
// buttons in the world, and a thumb on the floating joystick. The thumb
// swings toward the wanted direction at `stickRate` (full deflections per
// second; infinite for a machine's instant stick).
class AutoplayHands {
public:
    AutoplayHands(engine::ScriptedInput& input, float stickRate) : input(input), stickRate(stickRate) {}

    // False when the button or the point is not on the screen.
    bool TapButton(const char* objectName);
    // A button floating in the world, tapped where a tap reaches it: its
    // middle, else nearer an edge, as a person taps the part left in view
    // when another button floats in front. False when none of it is.
    bool TapWorld(const game::ActionButton& button);
    bool TapScreen(glm::vec2 point);
    // Along the navigation mesh's path, so walls are walked round.
    void SteerTo(const glm::vec3& goal, const glm::vec3& from);
    void Hold(glm::vec2 direction);
    void Let();
    // A new scene: whatever the thumb held belonged to the last one.
    void Forget() { holding = false; }
    bool Idle() const;
    // Where the thumb holds the stick, in full deflections; zero when off it.
    glm::vec2 Thumb() const { return holding ? deflection : glm::vec2(0.0f); }

    // Near enough a goal to stop steering.
    static constexpr float ARRIVED = 0.6f;

private:
    engine::ScriptedInput& input;
    float stickRate;
    ButtonFinder buttons;
    bool holding = false;
    glm::vec2 stickCentre{0.0f};
    glm::vec2 deflection{0.0f};  // where the thumb is, in full deflections
};

}  // namespace app
