#include "game/screens/LblLevel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/hunt/LevelManager.h"

namespace game {

// The bonus level's "LEVEL BONUS" joins this with the bonus level's manager.
void LblLevel::Start() {
    if (lblLevel && LevelManager::Instance) lblLevel->text = "LEVEL " + std::to_string(LevelManager::Instance->level);
}

}  // namespace game
