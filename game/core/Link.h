#pragma once
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// A handle to a component seen through one of the small interfaces the game
// flow talks to (ICrewmate, IVent, ...). Like Ref, it reads as none once the
// component is gone; unlike Ref, the interface need not derive from Object,
// so a class that already has a base can still implement it.
template <class I>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    Link(I* target) : ref(dynamic_cast<engine::Object*>(target)) {}

    I* Get() const { return dynamic_cast<I*>(ref.Get()); }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Link& other) const { return Get() == other.Get(); }
    bool operator==(const I* other) const { return Get() == other; }

private:
    engine::Ref<engine::Object> ref;
};

}  // namespace game
