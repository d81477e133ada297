/*
 * Writes the level text once at start; the bonus check comes second so that it wins when both
 * managers exist.
 */
#include "game/screens/LblLevel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/bonus/LevelBonus.h"
#include "game/hunt/LevelManager.h"

namespace game {

void LblLevel::Start() {
    if (!lblLevel) return;
    if (LevelManager::Instance) lblLevel->text = "LEVEL " + std::to_string(LevelManager::Instance->level);
    if (LevelBonus::Instance) lblLevel->text = "LEVEL BONUS";
}

}  // namespace game
