#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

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
    // Left, bottom, right, top, in pixels: the edges a sliced image keeps
    // whole while its middle stretches (rounded corners stay round).
    glm::vec4 border{0.0f};

    // The region in texture coordinates, 0 to 1.
    Rect uvRect() const;
};

}  // namespace engine
