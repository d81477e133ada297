#pragma once
#include <memory>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace content::ui {

// The kit's drawn shapes, made once: a rounded card and the soft shadow
// under it, both white (the image's colour tints them).
class Shapes {
public:
    static constexpr float CORNER = 28.0f;  // canvas units of a card's corner radius

    static const std::shared_ptr<engine::Sprite>& Rounded();
    static const std::shared_ptr<engine::Sprite>& SoftShadow();
    // Rounds the image's corners (a pill where it is thinner than two corners).
    static void Round(engine::Image& image);
    // And lifts it off what lies behind with a shadow below.
    static void Lift(engine::Image& image);
};

}  // namespace content::ui
