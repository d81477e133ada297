/*
 * Reads the configuration file from the folder given to Use: Read loads the text through
 * SmallFile, Parse turns it into JSON, and either step's failure ends as an empty result with a
 * reason in the caller's string.
 */
#include "engine/services/RemoteConfigFile.h"

#include <filesystem>

#include "engine/services/SmallFile.h"

namespace engine {
namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

}  // namespace

void RemoteConfigFile::Use(std::string folder) { Folder() = std::move(folder); }

std::optional<OrderedJson> RemoteConfigFile::Read(std::string& error) {
    if (Folder().empty()) {
        error = "no profile folder";
        return std::nullopt;
    }
    const std::string path = (std::filesystem::path(Folder()) / FILE_NAME).string();
    std::string problem;
    const std::optional<std::string> text = SmallFile::Read(path, MAX_FILE_BYTES, &problem);
    if (!text) {
        error = "cannot read " + path + ": " + problem;
        return std::nullopt;
    }
    // Parse gives no reason of its own, so the message that names the path is made here.
    auto values = Parse(*text);
    if (!values) error = path + " is not a JSON object";
    return values;
}

std::optional<OrderedJson> RemoteConfigFile::Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // one test refuses both.
    OrderedJson values = OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!values.is_object()) return std::nullopt;
    return values;
}

}  // namespace engine
