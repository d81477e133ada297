#include "game/core/Settings.h"

#include <optional>

#include "engine/core/Debug.h"
#include "game/core/DataFolder.h"

namespace game {
namespace {

std::optional<Settings>& Loaded() {
    static std::optional<Settings> settings;
    return settings;
}

// Members the text names replace those of settings; the rest stay.
void Overlay(Settings& settings, const std::string& text, const char* origin) {
    const auto json = engine::OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_object()) {
        Settings merged = settings;
        try {
            from_json(json, merged);
            settings = std::move(merged);
            return;
        } catch (const nlohmann::json::exception&) {
        }
    }
    engine::Debug::Log("settings: %s is not a settings object, ignored", origin);
}

}  // namespace

void Settings::Load(const std::string& profileFolder) {
    Settings settings;
    if (auto shipped = DataFolder::ReadText("settings.json"))
        Overlay(settings, *shipped, "the shipped settings.json");
    else
        engine::Debug::Log("settings: no settings.json in %s", DataFolder::Path().c_str());
    if (!profileFolder.empty())
        if (auto local = DataFolder::ReadFile(profileFolder + "/settings.json"))
            Overlay(settings, *local, "the profile's settings.json");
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

const Settings& Settings::Current() {
    if (!Loaded()) Load({});
    return *Loaded();
}

}  // namespace game
