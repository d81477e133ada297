#include "content/ui/Shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace content::ui {
namespace {

constexpr int SIZE = 64;
constexpr float RADIUS = 24.0f;       // pixels of the card's corner
constexpr float SHADOW_BLUR = 12.0f;  // pixels the shadow fades over

// Signed distance from a rounded square filling the texture, less `inset`.
float RoundedDistance(float x, float y, float radius, float inset) {
    const glm::vec2 half(SIZE * 0.5f - inset);
    const glm::vec2 q = glm::abs(glm::vec2(x, y) - glm::vec2(SIZE * 0.5f)) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

std::shared_ptr<engine::Sprite> Make(const char* name, float radius, float inset, float blur) {
    // White with a coverage: drawn by the same overlay code as the text.
    auto texture = std::make_shared<engine::Texture>(SIZE, SIZE, name, engine::TextureFormat::Coverage);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const float d = RoundedDistance(x + 0.5f, y + 0.5f, radius, inset);
            const float a = blur > 0.0f ? 1.0f - glm::smoothstep(-blur, blur, d) : std::clamp(0.5f - d, 0.0f, 1.0f);
            texture->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f))});
        }
    auto sprite = std::make_shared<engine::Sprite>(name, texture);
    const float edge = SIZE * 0.5f - 1.0f;  // everything but the middle texels stays whole
    sprite->border = glm::vec4(edge);
    return sprite;
}

}  // namespace

const std::shared_ptr<engine::Sprite>& Shapes::Rounded() {
    static const auto sprite = Make("Rounded", RADIUS, 0.0f, 0.0f);
    return sprite;
}

const std::shared_ptr<engine::Sprite>& Shapes::SoftShadow() {
    static const auto sprite = Make("SoftShadow", RADIUS, SHADOW_BLUR, SHADOW_BLUR);
    return sprite;
}

void Shapes::Round(engine::Image& image) {
    image.sprite = Rounded();
    image.type = engine::Image::Type::Sliced;
    // The sprite's border holds its corner; scaled so the corner is CORNER units.
    image.slicePixelsPerUnit = RADIUS / CORNER;
}

void Shapes::Lift(engine::Image& image) {
    Round(image);
    image.shadow = SoftShadow();
    image.shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
    image.shadowOffset = {0.0f, -10.0f};
    // The shadow's shape sits SHADOW_BLUR inside its texture: spread so it meets the card's edge.
    image.shadowSpread = SHADOW_BLUR / image.slicePixelsPerUnit;
}

}  // namespace content::ui
