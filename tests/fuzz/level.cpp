// A hunt level's file: parsed, then checked against the shipped ship.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/levels/LevelData.h"
#include "content/ship/ShipData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const content::ShipData ship = content::ShipData::Load().value();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto level = engine::ReadJson<content::LevelData>(text)) level->Unplayable(level->level, ship);
    return 0;
}
