#pragma once
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/services/Json.h"

// Vectors and colours in the shipped data are plain arrays: [x, y, z] and
// [r, g, b, a]. Found by argument-dependent lookup, so these live in glm.
namespace glm {

template <length_t N>
void to_json(nlohmann::ordered_json& json, const vec<N, float, defaultp>& v) {
    json = nlohmann::ordered_json::array();
    for (length_t i = 0; i < N; ++i) json.push_back(v[i]);
}

template <length_t N>
void from_json(const nlohmann::ordered_json& json, vec<N, float, defaultp>& v) {
    if (!json.is_array() || json.size() != static_cast<size_t>(N))
        throw engine::JsonFieldError({}, "must be an array of " + std::to_string(N) + " numbers");
    for (length_t i = 0; i < N; ++i) {
        try {
            engine::ReadValue(json[static_cast<size_t>(i)], v[i]);
        } catch (const engine::JsonFieldError& error) {
            throw error.Within("[" + std::to_string(i) + "]");
        }
    }
}

}  // namespace glm
