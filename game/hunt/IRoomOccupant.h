#pragma once

namespace game {

class Room;

// A crewmate as the room volumes see it (the crew implements this). Volumes
// overlap at doorways, so a crewmate may stand in two rooms at once; each
// room counts it while it is inside, and it keeps which rooms hold it.
class IRoomOccupant {
public:
    virtual ~IRoomOccupant() = default;
    virtual void EnterRoom(Room* room) = 0;
    virtual void LeaveRoom(Room* room) = 0;
};

}  // namespace game
