/*
 * Slides its object along local z with one endless yoyo tween.
 */
#include "game/hunt/GridScan.h"

#include "engine/core/Tween.h"

namespace game {

void GridScan::Start() {
    engine::Tween::LocalMoveZ(transform(), 0.3f, 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
