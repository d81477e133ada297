#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// What the hunt player and the bonus player share: a physics body and the
// two operations each may override.
class Character : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> mBody;

    virtual void Die(glm::vec3 _point);
    virtual void Move();

protected:
    // Puts on the saved skin, and swaps the hat worn for the saved one from
    // the pool, on `hatRoot`.
    static void Dress(engine::MeshRenderer* bodyRender, engine::Ref<engine::GameObject>& hat,
                      engine::Transform* hatRoot);
};

}  // namespace game
