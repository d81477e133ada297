#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace app {

// GameObject::Find for the few names a bot taps, without a walk over every
// object on each tap: the objects of each name are kept, in the world's
// order, and looked at again only when an object has joined the world since.
// An object renamed to one of the names after it was kept is not seen.
class ButtonFinder {
public:
    engine::GameObject* Find(std::string_view name);

private:
    struct Named {
        std::string name;
        std::vector<engine::Ref<engine::GameObject>> objects;
    };

    // True when the world's last object is not the one last seen: new objects
    // join at the end, so that is when some may have been missed.
    bool Stale() const;
    void Collect(std::span<Named> which) const;

    std::vector<Named> names;
    engine::Ref<engine::GameObject> lastSeen;
};

}  // namespace app
