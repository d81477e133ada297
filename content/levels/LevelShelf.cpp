/*
 * Loads the ship and the levels on demand and remembers each outcome, failures included, so
 * neither a read nor an error line is repeated. A level is kept only if its check against the ship
 * finds no problem.
 */
#include "content/levels/LevelShelf.h"

#include <string>

#include "content/levels/LevelFiles.h"
#include "engine/core/Debug.h"
#include "game/core/DataFolder.h"

namespace content {

// The outer optional tells whether loading was tried, the inner one whether it worked.
const ShipData* LevelShelf::Ship() {
    if (!ship) {
        std::string problem;
        ship = ShipData::Load(&problem);
        if (!*ship)
            engine::Debug::LogError("%s/ship.json: %s; no hunt level can be played without the ship",
                                    game::DataFolder::Path().c_str(), problem.c_str());
    }
    return *ship ? &**ship : nullptr;
}

// try_emplace stores an empty entry first, so asking again after a failure returns null at once.
const LevelData* LevelShelf::Level(int number) {
    auto [it, fresh] = levels.try_emplace(number);
    if (fresh) {
        const ShipData* onBoard = Ship();
        if (!onBoard) return nullptr;
        std::string problem;
        it->second = LevelData::Load(number, &problem);
        if (it->second) problem = it->second->Unplayable(number, *onBoard);
        if (!problem.empty()) {
            engine::Debug::LogError("%s: %s; level %d will not be played", LevelPath(number).c_str(), problem.c_str(),
                                    number);
            it->second.reset();
        }
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace content
