/*
 * Describes a region of a texture in pixels and converts it to texture coordinates on request.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::string spriteName, std::shared_ptr<Texture> image)
    : name(std::move(spriteName)), texture(std::move(image)) {
    // Without a texture the rectangle keeps its default.
    if (texture) rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Sprite::Sprite(std::string spriteName, std::shared_ptr<Texture> image, const Rect& pixelRect)
    : name(std::move(spriteName)), texture(std::move(image)), rect(pixelRect) {}

Rect Sprite::uvRect() const {
    if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // In a texture 128 wide, x 32 and width 64 become 0.25 and 0.5.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
