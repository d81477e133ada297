#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The enabled, active components of one kind, in the order they were
// enabled, so the renderer need not search the whole world every frame.
// Components add themselves in OnEnable and leave in OnDisable.
template <class T>
class ComponentRegistry {
public:
    static const std::vector<T*>& All() { return items; }
    static void Add(T* component) {
        if (items.empty()) items.reserve(CAPACITY);  // once: they come and go all level long
        if (std::find(items.begin(), items.end(), component) == items.end()) items.push_back(component);
    }
    static void Remove(T* component) { std::erase(items, component); }

private:
    static constexpr size_t CAPACITY = 256;
    static inline std::vector<T*> items;
};

}  // namespace engine
