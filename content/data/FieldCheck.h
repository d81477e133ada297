#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace content {

// What is wrong with a record read from a data file. Keeps the first
// problem, as "field: problem", which is what one error line has room for.
class FieldCheck {
public:
    bool Ok() const { return first.empty(); }
    const std::string& Problem() const { return first; }

    void Fail(std::string_view field, const std::string& problem);
    // A finite number within [min, max].
    void Within(std::string_view field, double value, double min, double max);
    template <glm::length_t N>
    void Within(std::string_view field, const glm::vec<N, float, glm::defaultp>& v, double min, double max) {
        for (glm::length_t i = 0; i < N; ++i) Within(Element(field, static_cast<size_t>(i)), v[i], min, max);
    }
    // An index into `count` things, named for the message ("stations of the level").
    void Index(std::string_view field, long long value, size_t count, std::string_view things);

    // "crewmates", 2 gives "crewmates[2]"; "crewmates[2]", "pos" gives "crewmates[2].pos".
    static std::string Element(std::string_view field, size_t index);
    static std::string Member(std::string_view field, std::string_view member);

private:
    std::string first;
};

}  // namespace content
