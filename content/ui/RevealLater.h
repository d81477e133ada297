#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content::ui {

// Shows `target` a moment after its own object is shown: a popup's second
// offer, after the first has had its moment.
class RevealLater : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float delay = 1.0f;

    void OnEnable() override;
};

}  // namespace content::ui
