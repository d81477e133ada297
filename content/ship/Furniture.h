#pragma once
#include <string_view>

#include "content/ship/ShipData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Task consoles and room furniture, each a solid box for the player and an
// obstacle for the crew's navigation.
class Furniture {
public:
    // A console of a kind ("Screen", "Wires", ...), its back at local +z and
    // its front, where the crewmate works, at -z.
    static constexpr float CONSOLE_DEPTH = 0.55f;
    static engine::GameObject* Console(std::string_view kind, engine::Transform* parent);
    static engine::GameObject* Prop(const PropData& prop, engine::Transform* parent);
};

}  // namespace content
