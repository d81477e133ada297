#pragma once
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace game {
class Body;
class Crewmate;
class EdgeMarker;
class LightOff;
class Player;
class TaskObject;
}  // namespace game

namespace app {

// What a person sees of a hunt level: only what the main camera shows at
// the moment (crewmates with their sight rings and task bars, bodies, the
// buttons over them, the floor), the markers at the screen's edge and
// the HUD's crew count and task bar.
// Every frame's view is kept a little while, so that decisions can be made
// on what was seen a reaction time ago.
class PersonEyes {
public:
    // A button in the world, where it shows on the screen and how far it
    // would move there for a unit's move on the floor (x, z).
    struct Button {
        glm::vec2 at;
        glm::mat2 perUnit;
    };
    struct Crewmate {
        const game::Crewmate* who;  // told apart by colour and hat
        glm::vec3 at;
        float ring;  // radius of the sight ring on the floor
        bool working;
        float bar;  // its task bar, while working
        std::optional<Button> killButton;
    };
    struct Body {
        const game::Body* who;
        glm::vec3 at;
        std::optional<Button> broomButton;
    };
    // A marker at the screen's edge: which way on the floor, from the
    // player, the crewmate of its colour (none: a body) is off screen.
    struct Marker {
        const game::Crewmate* who;
        glm::vec2 toward;
    };
    struct View {
        float time = 0.0f;
        glm::vec3 player{0.0f};
        bool dark = false;  // the lights are off
        // The light switch's button, while the player stands at the switch.
        std::optional<Button> switchButton;
        bool busy = false;  // the player's knife, gun or broom at work
        float progress = 0.0f;
        int crewLeft = 0;
        std::vector<Crewmate> crew;
        std::vector<Body> bodies;
        std::vector<Marker> markers;
        // The screen's outline on the floor (x, z), corner by corner round.
        std::array<glm::vec2, 4> floor{};

        const Crewmate* Find(const game::Crewmate* who) const;
        const Body* Find(const game::Body* who) const;
        const Marker* MarkerOf(const game::Crewmate* who) const;
        // The floor point (x, z) is inside the screen's outline.
        bool Shows(const glm::vec2& p) const;
    };

    // A new level's scene.
    void Begin();
    // What the screen shows now.
    void Look(float now);
    // What the screen showed `ago` seconds before `now`: the newest view at
    // least that old, none before the first.
    const View* Seen(float now, float ago) const;
    // Every station of the level: the rooms are there to see.
    const std::vector<engine::Ref<game::TaskObject>>& Stations() const { return stations; }
    // Where the light switch stands, when this level lets the player use it.
    std::optional<glm::vec3> Switch() const;

private:
    engine::Ref<game::Player> player;
    std::vector<engine::Ref<game::Crewmate>> crew;
    std::vector<engine::Ref<game::Body>> bodies;
    std::vector<engine::Ref<game::TaskObject>> stations;
    std::vector<engine::Ref<game::EdgeMarker>> markers;
    engine::Ref<game::LightOff> lightSwitch;
    std::deque<View> views;
};

}  // namespace app
