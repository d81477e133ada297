#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace content {

// What a button does, as a white pictogram (tinted by its widget).
enum class ButtonIcon { Sweep, Vent, Door, Light, Shop, Upgrade, Spin, Sound, Retry, Next, Back, Close, Key, Pause };

// The pictograms, each painted from a few shapes on first use and kept.
class ButtonIcons {
public:
    static constexpr int SIZE = 96;
    static const std::shared_ptr<engine::Texture>& Get(ButtonIcon icon);
};

}  // namespace content
