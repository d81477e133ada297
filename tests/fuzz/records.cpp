// The saved profile's JSON records: the item lists and the weapons. What
// reads must write, and what it writes must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/Json.h"
#include "game/core/ListItemData.h"
#include "game/core/Weapon.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    const auto record = engine::ReadJson<T>(text);
    if (!record) return;
    const std::string written = engine::ToJson(*record);
    const auto again = engine::ReadJson<T>(written);
    if (!again || engine::ToJson(*again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<game::ListItemData>(text);
    RoundTrip<game::Weapon>(text);
    return 0;
}
