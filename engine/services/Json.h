#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Saved records use the compact JSON form: members by name in declaration
// order, no white space. Reading fills what is there: a missing member keeps
// the record's default, an unknown one is ignored, and text that is not JSON
// of the right shape gives nullopt, never an exception.
using OrderedJson = nlohmann::ordered_json;

template <class T>
std::string ToJson(const T& record) {
    OrderedJson j = record;
    return j.dump();
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
    OrderedJson j = OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        return j.get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace engine

// Declares the JSON form of a plain record, members in the order given; each
// member is read only when present, so missing ones keep their defaults. A
// record nested as anything but an object is a wrong type, not an empty record.
#define STOWAWAY_JSON_TO_MEMBER(member) json[#member] = record.member;
#define STOWAWAY_JSON_FROM_MEMBER(member) \
    if (auto it = json.find(#member); it != json.end()) it->get_to(record.member);
#define STOWAWAY_JSON_RECORD(Type, ...)                                                     \
    inline void to_json(::engine::OrderedJson& json, const Type& record) {                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STOWAWAY_JSON_TO_MEMBER, __VA_ARGS__))      \
    }                                                                                        \
    inline void from_json(const ::engine::OrderedJson& json, Type& record) {                \
        if (!json.is_object())                                                               \
            throw ::nlohmann::json::type_error::create(302, "a record must be an object", &json); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STOWAWAY_JSON_FROM_MEMBER, __VA_ARGS__))    \
    }
