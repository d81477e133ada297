#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The key placed in a level; it starts to tumble anew each time it is placed.
class KeyObject : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> mBody;
    glm::vec3 vt{0.0f};  // the spin given at the last appearance

    void OnEnable() override;
};

}  // namespace game
