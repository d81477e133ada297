#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Texture;

// Sprites looked up by name, as the item icons are.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    // Told of every sprite looked up, so its image can be made when first wanted.
    std::function<void(const Sprite&)> onLookup;

    // Replaces a sprite of the same name.
    std::shared_ptr<Sprite> Add(std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> Add(std::string spriteName, std::shared_ptr<Texture> texture, const Rect& pixelRect);
    // nullptr when there is none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    size_t spriteCount() const { return sprites.size(); }

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

}  // namespace engine
