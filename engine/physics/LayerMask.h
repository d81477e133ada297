#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layers are the 32 bits of a mask; GameObject::layer is the bit index.
class LayerMask {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr uint32_t EVERYTHING = 0xffffffffu;

    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < LAYER_COUNT ? 1u << layer : 0u;
    }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static void SetLayerName(int layer, std::string name);
    // Unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
