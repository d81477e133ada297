#include "game/core/Settings.h"

#include <filesystem>
#include <optional>

#include "engine/core/Debug.h"
#include "game/core/DataFolder.h"

namespace game {
namespace {

std::optional<Settings>& Loaded() {
    static std::optional<Settings> settings;
    return settings;
}

// Members the text names replace those of settings; the rest stay. A file
// with any member of the wrong type is ignored whole, with one error line.
void Overlay(Settings& settings, const std::string& path) {
    std::string problem;
    if (const auto text = DataFolder::ReadFile(path, &problem)) {
        auto json = engine::OrderedJson::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (json.is_object()) {
            Settings merged = settings;
            try {
                from_json(json, merged);
                settings = std::move(merged);
                return;
            } catch (const nlohmann::json::exception& error) {
                problem = error.what();
            }
        } else {
            engine::ReadJson<Settings>(*text, &problem);  // says why
        }
    }
    engine::Debug::LogError("%s: %s; its settings are not used", path.c_str(), problem.c_str());
}

}  // namespace

void Settings::Load(const std::string& profileFolder) {
    Settings settings;
    Overlay(settings, DataFolder::Path() + "/settings.json");
    // The profile's own file is optional.
    if (const std::string local = profileFolder + "/settings.json"; !profileFolder.empty() && std::filesystem::exists(local))
        Overlay(settings, local);
    Loaded() = std::move(settings);
}

const Settings& Settings::Current() {
    if (!Loaded()) Load({});
    return *Loaded();
}

}  // namespace game
