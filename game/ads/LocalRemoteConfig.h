#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/Json.h"
#include "game/ads/IRemoteConfig.h"

namespace game {

// The remote configuration of this game: a fetch reads remote_config.json
// in the profile folder after `latency` seconds; a missing or malformed file
// is a failed fetch and the active values stay as they were.
class LocalRemoteConfig : public engine::Component, public IRemoteConfig {
public:
    static constexpr float FETCH_LATENCY = 0.5f;

    float latency = FETCH_LATENCY;

    // The file is read on every fetch, so no cache age ever applies.
    void FetchAsync(float cacheExpirationSeconds, std::function<void(const FetchTask&)> done) override;
    const Info& GetInfo() const override { return info; }
    void ActivateAsync(std::function<void()> done) override;
    bool GetBoolean(std::string_view key) const override;

private:
    void Fetched(const std::function<void(const FetchTask&)>& done);

    Info info;
    engine::OrderedJson fetched = engine::OrderedJson::object();
    engine::OrderedJson active = engine::OrderedJson::object();
};

}  // namespace game
