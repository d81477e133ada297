#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The crew hats a figure has worn, named by their numbers "0" to "18". A
// figure holds only these: a hat is made when first worn and kept for any
// later wearing.
struct CrewHats {
    // Makes hat `n` on the wearer's head; none when not set.
    using Maker = std::function<engine::GameObject*(int32_t n)>;

    // Shows hat `n`, made by `make` when `worn` has none of that number.
    static void Wear(std::vector<engine::Ref<engine::GameObject>>& worn, const Maker& make, int32_t n);
};

}  // namespace game
