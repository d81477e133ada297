// The ship file: parsed, then checked.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/ship/ShipData.h"

// Unusable runs only when parsing gave a ship; its result is dropped, because any answer is fine
// without a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto ship = engine::ReadJson<content::ShipData>(text)) ship->Unusable();
    return 0;
}
