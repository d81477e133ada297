#include "content/ship/ShipData.h"

#include "content/data/DataFiles.h"

namespace content {

std::optional<ShipData> ShipData::Load() {
    const auto text = ReadText(DataDir() / "ship.json");
    if (!text) return std::nullopt;
    return engine::FromJson<ShipData>(*text);
}

}  // namespace content
