#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace game {

// Icons of one kind, each its own image, looked up by the texture's name.
class SpriteAtlas {
public:
    std::vector<std::shared_ptr<engine::Texture>> sprites;

    // The first icon with that name, or none.
    std::shared_ptr<engine::Texture> GetSprite(std::string_view name) const;
};

}  // namespace game
