#pragma once
#include "engine/core/Component.h"

namespace content {

// A title that lands like a stamp each time it is shown: big, then down to
// its size with a little bounce, a beat after its screen appears, on the
// unscaled clock (the win popup's "VICTORY!").
class TitleStamp : public engine::Component {
public:
    static constexpr float DELAY = 0.12f;
    static constexpr float SECONDS = 0.35f;
    static constexpr float FROM_SCALE = 2.4f;

    void OnEnable() override;
    void Update() override;

private:
    float shownAt = 0.0f;
};

}  // namespace content
