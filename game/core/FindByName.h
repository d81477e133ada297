#pragma once
#include <string_view>

namespace game {

// The first entry of a list of handles (Ref, shared_ptr) that is live and
// whose target is named `name`; an empty handle when there is none.
template <class List>
auto FindByName(const List& list, std::string_view name) -> typename List::value_type {
    for (const auto& entry : list)
        if (entry && entry->name == name) return entry;
    return {};
}

}  // namespace game
