#pragma once
#include "app/CrewForecast.h"

namespace game {
class Crewmate;
class Ghost;
}  // namespace game

namespace app {

// The expert's forecast, read off the crewmate's own task list: it walks
// its stations in order over the navigation mesh and works each for its
// time. Refreshed from what the crewmate does now, so errors do not pile up.
class AutoplayForecast : public CrewForecast {
public:
    // `workStart`: when the work at the current station began, if it has;
    // `stuck`: it has stopped getting on, and is taken to stay put.
    void Refresh(const game::Crewmate& crewmate, float now, float workStart, bool stuck, engine::NavMesh& nav);
    // When a ghost at large will be done with each of its stations, read
    // off its task list, from `wakesAt` on.
    static std::vector<Completion> GhostWork(const game::Ghost& ghost, float now, float wakesAt);
};

}  // namespace app
