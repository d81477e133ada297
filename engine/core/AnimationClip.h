#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A timeline of keyed values on objects below the animator (by path of
// names, "" for the animator's own object) and of named events. Built in
// code and shared between animators.
class AnimationClip {
public:
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale, Active };
    struct Key {
        float time;
        glm::vec3 value;  // Active: x > 0.5 means active
    };
    struct Curve {
        std::string path;
        Property property;
        std::vector<Key> keys;  // by time
    };
    struct Event {
        float time;
        std::string name;
    };

    explicit AnimationClip(float length) : length(length) {}

    float Length() const { return length; }

    // Values are linear between keys and hold before the first and after the
    // last; active flags switch at their keys.
    AnimationClip& AddCurve(std::string path, Property property, std::vector<Key> keys);
    // Times are clamped into the clip; events at one time fire in the order added.
    AnimationClip& AddEvent(float time, std::string name);

    const std::vector<Curve>& Curves() const { return curves; }
    const std::vector<Event>& Events() const { return events; }

    static glm::vec3 Sample(const Curve& curve, float time);

private:
    float length;
    std::vector<Curve> curves;
    std::vector<Event> events;  // by time
};

}  // namespace engine
