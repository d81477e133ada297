/*
 * Shows a hat by looking up its number as an object name, so a made hat must carry that name or
 * the next wearing makes another; other worn hats are left as they are.
 */
#include "game/core/CrewHats.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/FindByName.h"

namespace game {

void CrewHats::Wear(std::vector<engine::Ref<engine::GameObject>>& worn, const Maker& make, int32_t n) {
    engine::Ref<engine::GameObject> hat = FindByName(worn, std::to_string(n));
    if (!hat && make) {
        hat = make(n);
        if (hat) worn.push_back(hat);
    }
    if (hat) hat->SetActive(true);
}

}  // namespace game
