#pragma once
#include "content/data/GlmJson.h"
#include "engine/services/Json.h"
#include "game/hunt/RoomInfo.h"

// The level files' form of a room placement. Declared beside the record's
// namespace so lookup finds it.
namespace game {
STOWAWAY_JSON_RECORD(RoomInfo, index, pos, rotate, scalse)
}  // namespace game
