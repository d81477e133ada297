#pragma once

namespace game {

class Room;

// A crewmate as the room volumes see it (the crew implements this): the room
// it is counted in, or none.
class IRoomOccupant {
public:
    virtual ~IRoomOccupant() = default;
    virtual Room* CurrentRoom() const = 0;
    virtual void SetCurrentRoom(Room* room) = 0;
};

}  // namespace game
