#pragma once

namespace game {
class Room;
}

namespace content {

struct RoomParts;

// Gives a built room piece's vents their behaviour: the Vent component
// with its button over the hatch, the "TO CREW" button beside it, and an
// arrow on the floor toward each neighbour, all hidden until used.
class ShipVents {
public:
    static void Wire(const RoomParts& parts, game::Room* room);
};

}  // namespace content
