/*
 * Looks up an icon by name among the sprites through FindByName.
 */
#include "game/core/SpriteAtlas.h"

#include "game/core/FindByName.h"

namespace game {

std::shared_ptr<engine::Texture> SpriteAtlas::GetSprite(std::string_view name) const {
    return FindByName(sprites, name);
}

}  // namespace game
