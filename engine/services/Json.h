#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Saved records use the compact JSON form: members by name in declaration
// order, no white space. Reading fills what is there: a missing member keeps
// the record's default, an unknown one is ignored, and text that is not JSON
// of the right shape gives nullopt, never an exception. Numbers too large
// for their member stop at its largest value rather than wrapping.
using OrderedJson = nlohmann::ordered_json;

// What is wrong in a JSON text and where, as "crewmates[2].pos: type must be
// number, but is string". A library exception, so its catchers take it too.
class JsonFieldError : public nlohmann::json::exception {
public:
    JsonFieldError(std::string field, std::string problem)
        : nlohmann::json::exception(0, (field.empty() ? problem : field + ": " + problem).c_str()),
          path(std::move(field)),
          reason(std::move(problem)) {}

    const std::string& field() const { return path; }
    const std::string& problem() const { return reason; }
    // The same problem one level out: inside member or element `outer`.
    JsonFieldError Within(std::string_view outer) const {
        std::string outerPath(outer);
        if (!path.empty()) outerPath += (path.front() == '[' ? "" : ".") + path;
        return {std::move(outerPath), reason};
    }

    // A library exception's text without its "[json.exception...] " tag.
    static std::string ProblemOf(const std::exception& error) {
        const std::string_view text = error.what();
        const size_t tag = text.starts_with("[json.exception.") ? text.find("] ") : std::string_view::npos;
        return std::string(tag == std::string_view::npos ? text : text.substr(tag + 2));
    }

private:
    std::string path;
    std::string reason;
};

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] inline void WrongType(const OrderedJson& json, const char* wanted) {
    throw JsonFieldError({}, std::string("type must be ") + wanted + ", but is " + json.type_name());
}

template <class T>
T Saturated(const OrderedJson& json) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<T>(value);
    }
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<T>(value);
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        if (!(value > static_cast<double>(Limits::min()))) return Limits::min();
        if (value >= static_cast<double>(Limits::max())) return Limits::max();
        return static_cast<T>(value);
    }
    WrongType(json, "number");
}

template <class T>
T Real(const OrderedJson& json) {
    if (!json.is_number()) WrongType(json, "number");
    const double value = json.get<double>();
    constexpr double largest = std::numeric_limits<T>::max();
    if (std::isfinite(value) && std::fabs(value) > largest) return static_cast<T>(std::copysign(largest, value));
    return static_cast<T>(value);
}

}  // namespace json_detail

// Reads one value of any kind the records hold. Integers and enums
// saturate, vectors name the element at fault, records read themselves.
template <class T>
void ReadValue(const OrderedJson& json, T& out) {
    if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(json_detail::Saturated<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        out = json_detail::Saturated<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = json_detail::Real<T>(json);
    } else if constexpr (json_detail::IsVector<T>::value) {
        if (!json.is_array()) json_detail::WrongType(json, "array");
        T elements(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            try {
                ReadValue(json[i], elements[i]);
            } catch (const JsonFieldError& error) {
                throw error.Within("[" + std::to_string(i) + "]");
            } catch (const nlohmann::json::exception& error) {
                throw JsonFieldError("[" + std::to_string(i) + "]", JsonFieldError::ProblemOf(error));
            }
        }
        out = std::move(elements);
    } else {
        json.get_to(out);
    }
}

// Reads member `name` of an object into out if it is there; says whether it was.
template <class T>
bool ReadMember(const OrderedJson& object, const char* name, T& out) {
    const auto it = object.find(name);
    if (it == object.end()) return false;
    try {
        ReadValue(*it, out);
    } catch (const JsonFieldError& error) {
        throw error.Within(name);
    } catch (const nlohmann::json::exception& error) {
        throw JsonFieldError(name, JsonFieldError::ProblemOf(error));
    }
    return true;
}

template <class T>
std::string ToJson(const T& record) {
    OrderedJson j = record;
    return j.dump();
}

// The record a text holds, or none with what is wrong and where in *problem.
template <class T>
std::optional<T> ReadJson(std::string_view text, std::string* problem = nullptr) {
    const auto fail = [problem](std::string why) {
        if (problem) *problem = std::move(why);
        return std::optional<T>();
    };
    OrderedJson json;
    try {
        json = OrderedJson::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return fail(JsonFieldError::ProblemOf(error));
    }
    if (!json.is_object()) return fail(std::string("the text is not a JSON object but ") + json.type_name());
    try {
        T record{};
        ReadValue(json, record);
        return record;
    } catch (const nlohmann::json::exception& error) {
        return fail(error.what());
    }
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
    return ReadJson<T>(text);
}

}  // namespace engine

// Declares the JSON form of a plain record, members in the order given; each
// member is read only when present, so missing ones keep their defaults. A
// record nested as anything but an object is a wrong type, not an empty record.
#define STOWAWAY_JSON_TO_MEMBER(member) json[#member] = record.member;
#define STOWAWAY_JSON_FROM_MEMBER(member) ::engine::ReadMember(json, #member, record.member);
#define STOWAWAY_JSON_RECORD(Type, ...)                                                     \
    inline void to_json(::engine::OrderedJson& json, const Type& record) {                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STOWAWAY_JSON_TO_MEMBER, __VA_ARGS__))      \
    }                                                                                        \
    inline void from_json(const ::engine::OrderedJson& json, Type& record) {                \
        if (!json.is_object()) ::engine::json_detail::WrongType(json, "object");             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STOWAWAY_JSON_FROM_MEMBER, __VA_ARGS__))    \
    }
