#pragma once
#include "game/core/Singleton.h"

namespace game {

// The place of an app-open ad: the loading scene keeps one, and nothing
// loads or shows its ad.
class AppOpenAdManager : public Singleton<AppOpenAdManager> {};

}  // namespace game
