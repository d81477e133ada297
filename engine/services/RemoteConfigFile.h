#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/Json.h"

namespace engine {

// The stand-in for a remote configuration service: remote_config.json in the
// profile folder, one JSON object of values by name.
class RemoteConfigFile {
public:
    static constexpr const char* FILE_NAME = "remote_config.json";

    // The folder the file is read from; empty (the default): there is none.
    static void Use(std::string folder);
    // The file's object; none when the file is missing or is not a JSON
    // object, with the reason in `error`.
    static std::optional<OrderedJson> Read(std::string& error);
    // The object a file's text holds; none when it holds no JSON object.
    static std::optional<OrderedJson> Parse(const std::string& text);

    // No configuration comes near this; a larger file is a mistake or a trick.
    static constexpr uintmax_t MAX_FILE_BYTES = 1024 * 1024;
};

}  // namespace engine
