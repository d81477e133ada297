#pragma once
#include <string_view>

#include "game/hunt/ActionButton.h"

namespace game {

// A way on from inside a vent: an arrow on the floor toward a neighbour, or
// the button that goes where the crew is. Only a tap on this very button
// runs its handler, which its vent installs while the player is inside.
class ButtonVentTrip : public ActionButton {
public:
    static constexpr std::string_view TAG = "ButtonVentTrip";

    ButtonVentTrip();
};

}  // namespace game
