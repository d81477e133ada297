#include "content/ship/ShipData.h"

#include "game/core/DataFolder.h"

namespace content {

std::optional<ShipData> ShipData::Load() {
    const auto text = game::DataFolder::ReadText("ship.json");
    if (!text) return std::nullopt;
    return engine::FromJson<ShipData>(*text);
}

}  // namespace content
