#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

// What the hunt player and the bonus player share: a physics body and the
// two operations each may override.
class Character : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> mBody;

    virtual void Die(glm::vec3 _point);
    virtual void Move();
};

}  // namespace game
