#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Hats, drawn from a table of designs named like the catalogue's hats. A
// hat's origin is the top of the wearer's head.
class Hats {
public:
    static constexpr int CREW_HAT_COUNT = 19;

    // The hat of a design, as an object named `objectName` (a shop hat is
    // named by its id). An unknown design picks one by `fallback`.
    static engine::GameObject* Build(std::string_view design, std::string objectName, engine::Transform* parent,
                                     int32_t fallback = 0);
    // The design crew hat number `index` (0 to 18) wears.
    static std::string_view CrewDesign(int index);
    static bool HasDesign(std::string_view design);
};

}  // namespace content
