#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "app/AutoplaySense.h"
#include "app/CrewForecast.h"

namespace {

using app::CrewForecast;

// A crewmate walking round three sides of a square, then standing.
class Walker : public CrewForecast {
public:
    Walker() {
        Clear(0.0f);
        const float arrival = Walk({{0.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 12.0f}, {0.0f, 0.0f, 12.0f}},
                                   1.5f, 0.0f, 0.0f);
        Stand({0.0f, 0.0f, 12.0f}, arrival + 10.0f);
        Walk({{0.0f, 0.0f, 12.0f}, {0.0f, 0.0f, 0.0f}}, 1.5f, 0.0f, arrival + 10.0f);
        Settle({});
    }
};

// Sample by sample, as the search is meant to answer.
float Scan(const CrewForecast& f, const glm::vec3& point, float radius, float from, float to) {
    const float last = CrewForecast::STEP * static_cast<float>(CrewForecast::SAMPLES - 1);
    const int first = static_cast<int>(std::max(std::floor(from / CrewForecast::STEP), 0.0f));
    for (int i = first; i < CrewForecast::SAMPLES; ++i) {
        const float t = CrewForecast::STEP * static_cast<float>(i);
        if (t > to) return CrewForecast::NEVER;
        if (app::Flat(f.At(t), point) <= radius) return std::max(t, from);
    }
    return to > last && app::Flat(f.At(last), point) <= radius ? std::max(last, from) : CrewForecast::NEVER;
}

// Skipping the runs of samples that stay far away finds the same first time,
// for windows long and short, starting anywhere in a run.
TEST(CrewForecast, FirstWithinFindsWhatAScanOfEverySampleFinds) {
    const Walker walker;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-3.0f, 15.0f), radius(0.0f, 4.0f), start(-1.0f, 130.0f),
        length(0.0f, 40.0f);
    for (int i = 0; i < 5000; ++i) {
        const glm::vec3 point(coordinate(random), 0.0f, coordinate(random));
        const float r = radius(random), from = start(random), to = from + length(random);
        ASSERT_EQ(walker.FirstWithin(point, r, from, to), Scan(walker, point, r, from, to))
            << "point (" << point.x << ", " << point.z << ") radius " << r << " in [" << from << ", " << to << "]";
    }
}

// A window that opens past the horizon, or never, reads only where the
// forecast ends.
TEST(CrewForecast, FirstWithinAWindowPastTheHorizonLooksOnlyAtTheLastSample) {
    const Walker walker;
    const float last = CrewForecast::STEP * static_cast<float>(CrewForecast::SAMPLES - 1);
    EXPECT_EQ(walker.FirstWithin({0.0f, 0.0f, 0.0f}, 1.0f, last + 5.0f, last + 9.0f), last + 5.0f);
    EXPECT_EQ(walker.FirstWithin({12.0f, 0.0f, 12.0f}, 1.0f, last + 5.0f, last + 9.0f), CrewForecast::NEVER);
    EXPECT_EQ(walker.FirstWithin({12.0f, 0.0f, 12.0f}, 1.0f, CrewForecast::NEVER, CrewForecast::NEVER),
              CrewForecast::NEVER);
}

}  // namespace
