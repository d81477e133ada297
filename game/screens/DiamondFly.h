#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// One diamond of the money effect: enabled, it waits a moment, flies on a
// curve from below to its destination, reports its landing and hides.
class DiamondFly : public engine::Component {
public:
    static constexpr float FLIGHT_SECONDS = 0.5f;
    static constexpr float MIN_DELAY = 0.2f;
    static constexpr int SCATTER_Y = 50;  // the start's vertical scatter, [-50, 50)
    static constexpr int CURVE_SUBDIVISIONS = 10;

    engine::Ref<engine::RectTransform> rTransform;
    glm::vec3 des{0.0f};   // local, in the diamond's parent
    float amountPos = 0.0f;
    float timeStart = 0.8f;
    int32_t diamond = 0;
    float pointOriginY = 0.0f;
    std::function<void(int32_t)> OnCompleteJump;

    // The curve's middle point between `start` and `des`: halfway, pushed
    // sideways by c × d and up by f.
    static glm::vec3 MiddlePoint(const glm::vec3& start, const glm::vec3& des, int c, int d, int f);

    void OnEnable() override;

private:
    void Land();
};

}  // namespace game
