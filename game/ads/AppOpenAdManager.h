#pragma once
#include "engine/core/Component.h"

namespace game {

// The place of an app-open ad: the loading scene keeps one, and nothing
// loads or shows its ad.
class AppOpenAdManager : public engine::Component {
public:
    static inline AppOpenAdManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
