// A settings file laid over the shipped settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    game::Settings::Overlaid(game::Settings{}, text, &problem);
    return 0;
}
