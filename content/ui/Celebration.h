#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::ui {

// Slow golden rays turning behind a prize, `length` canvas units across,
// centred on an anchor point of its parent.
void Rays(engine::Transform* parent, glm::vec2 at, float length);

// Spinning flakes over the top of its parent, hidden until shown.
engine::GameObject* Confetti(const std::string& name, engine::Transform* parent);

}  // namespace content::ui
