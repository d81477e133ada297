#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::ui {

// The first level's pointing hand over the lower screen, dragging the way a
// person walks the killer, again and again while it is shown; it goes for
// good once the player has walked (or the level ends), as the hint does.
// Hidden with its parent until play starts.
engine::GameObject* TutorialHand(engine::Transform* parent);

}  // namespace content::ui
