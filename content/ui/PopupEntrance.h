#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace content::ui {

// A popup's entrance, on its box (the Card made straight under a Modal, or
// added by hand to a popup without one): each time the popup shows, the box
// scales up from a little small with a slight overshoot and the popup's
// shade (its full-size plain panels) fades in, over SECONDS of unscaled time
// so a paused level shows it too. Only the look moves: the popup is open,
// and its buttons take presses where they are drawn, from its first frame.
class PopupEntrance : public engine::Component {
public:
    static constexpr float SECONDS = 0.22f;
    static constexpr float START_SCALE = 0.8f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Shade {
        engine::Ref<engine::Image> image;
        float alpha;
    };
    void Show(float t);

    std::vector<Shade> shades;
    float shownAt = 0.0f;
    bool done = true;
};

}  // namespace content::ui
