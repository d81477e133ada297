#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace content::ui {

// Stretches an object between two anchor points of its parent (0 to 1 on
// each axis), with no margin.
engine::RectTransform* Place(engine::GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax);

// Keeps a widget's heights and gives it a fixed width in canvas units,
// centred: on a landscape screen it stays a box instead of a band.
engine::RectTransform* CentreWidth(engine::RectTransform* rect, float width);

// An empty object filling its parent, to show or hide a set of widgets at once.
engine::GameObject* Group(const std::string& name, engine::Transform* parent, bool active);

}  // namespace content::ui
