// The remote configuration file, and the flag the game reads from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/services/RemoteConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto values = engine::RemoteConfigFile::Parse(text)) {
        const auto it = values->find("AOA_OPEN");
        if (it != values->end() && it->is_boolean()) (void)it->get<bool>();
    }
    return 0;
}
