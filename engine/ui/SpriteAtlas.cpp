/*
 * Keeps shared sprites in a map by name and reports each successful lookup to onLookup.
 */
#include "engine/ui/SpriteAtlas.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    // The key is the name at this moment; renaming the sprite later does not move it. A null
    // sprite is not stored.
    if (sprite) sprites[sprite->name] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> SpriteAtlas::Add(std::string spriteName, std::shared_ptr<Texture> texture,
                                         const Rect& pixelRect) {
    return Add(std::make_shared<Sprite>(std::move(spriteName), std::move(texture), pixelRect));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = sprites.find(spriteName);
    if (it == sprites.end()) return nullptr;
    if (onLookup) onLookup(*it->second);
    return it->second;
}

}  // namespace engine
