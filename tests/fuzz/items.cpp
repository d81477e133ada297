// The shipped item lists: parsed, then checked.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/data/ShippedItems.h"
#include "engine/services/Json.h"

// Problem runs only on a list that parsed. Its answer is dropped, since a run fails by crashing
// and not by its result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto list = engine::ReadJson<game::ListItemData>(text)) content::ShippedItems::Problem(*list);
    return 0;
}
