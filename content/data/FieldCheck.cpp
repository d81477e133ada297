/*
 * Holds the first problem of a record and words its message. Within and Index do nothing once a
 * problem is held, so a caller can run its checks in a row and look at the result once.
 */
#include "content/data/FieldCheck.h"

#include <cmath>
#include <cstdio>

namespace content {
namespace {

// Whole numbers as written; others as %g does.
std::string Number(double value) {
    char text[32];
    // Prices stay readable this way: 1000000000 prints in full, where %g would give 1e+09. The
    // 1e15 limit keeps the digits well inside the buffer.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

void FieldCheck::Fail(std::string_view field, const std::string& problem) {
    if (first.empty()) first = std::string(field) + ": " + problem;
}

void FieldCheck::Within(std::string_view field, double value, double min, double max) {
    // NaN fails both comparisons, so it is reported like any number out of range.
    if (!Ok() || (value >= min && value <= max)) return;
    Fail(field, Number(value) + " is not within " + Number(min) + " to " + Number(max));
}

void FieldCheck::Index(std::string_view field, long long value, size_t count, std::string_view things) {
    // With a count of 0 no index passes, and the message leaves out the range because count - 1
    // would wrap around.
    if (!Ok() || (value >= 0 && static_cast<unsigned long long>(value) < count)) return;
    Fail(field, std::to_string(value) + " is not one of the " + std::to_string(count) + " " + std::string(things) +
                    (count ? " (0 to " + std::to_string(count - 1) + ")" : ""));
}

std::string FieldCheck::Element(std::string_view field, size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

std::string FieldCheck::Member(std::string_view field, std::string_view member) {
    return std::string(field) + "." + std::string(member);
}

}  // namespace content
