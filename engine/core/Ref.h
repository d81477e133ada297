#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

// A generation-checked handle. It reads as none once its object has been freed
// (at the end of the frame in which it was destroyed).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            slot = object->SlotIndex();
            generation = object->SlotGeneration();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // upcasts only

    T* Get() const {
        if (generation == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot, generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live object
};

}  // namespace engine
