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

// A file with any member of the wrong type is not used at all, with one
// error line.
void Overlay(Settings& settings, const std::string& path) {
    std::string problem;
    if (const auto text = DataFolder::ReadFile(path, &problem))
        if (auto overlaid = Settings::Overlaid(settings, *text, &problem)) {
            settings = std::move(*overlaid);
            return;
        }
    engine::Debug::LogError("%s: %s; its settings are not used", path.c_str(), problem.c_str());
}

}  // namespace

void Settings::Load(const std::string& profileFolder) {
    Settings settings;
    Overlay(settings, DataFolder::Path() + "/settings.json");
    // The profile's own file is optional.
    const std::string local = profileFolder + "/settings.json";
    if (!profileFolder.empty() && std::filesystem::exists(local)) Overlay(settings, local);
    Loaded() = std::move(settings);
}

bool Settings::OverrideAds(std::string_view mode) {
    Current();
    Settings& settings = *Loaded();
    if (mode == "ready") {
        settings.adFillRate = 1.0f;
        settings.adLatency = 0.0f;
    } else if (mode == "none") {
        settings.adFillRate = 0.0f;
    } else if (mode == "flaky") {
        settings.adFillRate = 0.5f;
    } else {
        return false;
    }
    return true;
}

std::optional<Settings> Settings::Overlaid(const Settings& base, std::string_view text, std::string* problem) {
    // Read as a record first, which says what is wrong and where; then only
    // the members the text names are taken.
    if (!engine::ReadJson<Settings>(text, problem)) return std::nullopt;
    Settings merged = base;
    from_json(engine::OrderedJson::parse(text), merged);
    return merged;
}

const Settings& Settings::Current() {
    if (!Loaded()) Load({});
    return *Loaded();
}

}  // namespace game
