#pragma once
#include <string>

#include "engine/core/Component.h"

namespace content::ui {

// Swells a caption on its own object for a moment each time its text
// changes (the money as it is paid or spent), on the unscaled clock so a
// payout during a pause shows too. A count-up that changes it every frame
// keeps it swollen until the count stops. What the caption says when it
// first shows is no change.
class ChangeBump : public engine::Component {
public:
    static constexpr float SECONDS = 0.25f;
    static constexpr float SCALE = 1.3f;

    void OnEnable() override;
    void LateUpdate() override;

private:
    std::string seen;
    bool watching = false;
    float left = 0.0f;  // of the bump, 1 at a change to 0
};

}  // namespace content::ui
