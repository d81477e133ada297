#include "engine/services/RemoteConfigFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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
    const std::filesystem::path path = std::filesystem::path(Folder()) / FILE_NAME;
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    OrderedJson values = OrderedJson::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!values.is_object()) {
        error = path.string() + " is not a JSON object";
        return std::nullopt;
    }
    return values;
}

}  // namespace engine
