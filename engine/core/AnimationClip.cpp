/*
 * Stores keyed curves and named events and works out a curve's value at a given time. AddCurve and
 * AddEvent keep their lists in time order, and the binary search in Sample relies on it.
 */
#include "engine/core/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip& AnimationClip::AddCurve(std::string path, Property property, std::vector<Key> keys) {
    // A stable sort keeps keys with equal times in the given order. Two keys at one time make a
    // jump, and Sample takes the later one at that moment.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    curves.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    const float t = std::clamp(time, 0.0f, length);
    const auto at = std::upper_bound(events.begin(), events.end(), t,
                                     [](float value, const Event& e) { return value < e.time; });
    events.insert(at, {t, std::move(name)});
    return *this;
}

glm::vec3 AnimationClip::Sample(const Curve& curve, float time) {
    const auto& keys = curve.keys;
    if (keys.empty()) return glm::vec3(0.0f);
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float value, const Key& k) { return value < k.time; });
    if (next == keys.begin()) return keys.front().value;
    const Key& before = *(next - 1);
    if (next == keys.end() || curve.property == Property::Active) return before.value;
    // With keys at 1 and 3, time 1.5 gives 0.5 / 2 = 0.25 of the way.
    const float span = next->time - before.time;
    const float s = span > 0.0f ? (time - before.time) / span : 1.0f;
    return glm::mix(before.value, next->value, s);
}

}  // namespace engine
