#pragma once
#include <cstdint>
#include <string>

#include "engine/services/Json.h"

namespace game {

// One catalogue item: a hat, a skin or a pet. Its look is found by the
// decimal text of id; its icon by name. In a saved list numAds is the number
// of ads still needed.
struct ItemData {
    int32_t id = 0;
    std::string name;
    bool unlocked = false;
    int32_t price = 0;
    int32_t numAds = 0;
    int32_t numAdsWatched = 0;
};

STOWAWAY_JSON_RECORD(ItemData, id, name, unlocked, price, numAds, numAdsWatched)

}  // namespace game
