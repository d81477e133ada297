#pragma once
#include <memory>
#include <string>

#include "engine/render/Rect.h"

namespace engine {

class Texture;

// A named region of a texture, in pixels (origin bottom-left).
class Sprite {
public:
    // The whole texture.
    Sprite(std::string name, std::shared_ptr<Texture> texture);
    Sprite(std::string name, std::shared_ptr<Texture> texture, const Rect& pixelRect);

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;

    // The region in texture coordinates, 0 to 1.
    Rect uvRect() const;
};

}  // namespace engine
