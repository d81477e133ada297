/*
 * Keeps the objects of each name asked for and refreshes them all together when the world has
 * grown. Whether an object is still alive, active and so named is checked on each lookup.
 */
#include "app/ButtonFinder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace app {

bool ButtonFinder::Stale() const {
    const auto& objects = engine::World::Current()->Objects();
    // An empty world or a lost last object also counts as stale, so the lists are then rebuilt.
    return objects.empty() || !lastSeen || lastSeen.Get() != objects.back().get();
}

void ButtonFinder::Collect(std::span<Named> which) const {
    for (Named& named : which) named.objects.clear();
    for (const auto& o : engine::World::Current()->Objects())
        for (Named& named : which)
            if (o->name == named.name) named.objects.emplace_back(o.get());
}

engine::GameObject* ButtonFinder::Find(std::string_view name) {
    if (Stale()) {
        Collect(names);
        const auto& objects = engine::World::Current()->Objects();
        lastSeen = objects.empty() ? nullptr : objects.back().get();
    }
    auto named = std::find_if(names.begin(), names.end(), [name](const Named& n) { return n.name == name; });
    if (named == names.end()) {
        named = names.insert(names.end(), Named{std::string(name), {}});
        // Only the new name needs a walk here; the others are already up to date.
        Collect({&*named, 1});
    }
    for (const auto& ref : named->objects)
        if (engine::GameObject* o = ref.Get(); o && o->name == name && !o->IsDestroyed() && o->activeInHierarchy())
            return o;
    return nullptr;
}

}  // namespace app
