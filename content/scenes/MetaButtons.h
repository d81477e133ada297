#pragma once

namespace engine {
class Transform;
}

namespace content {

// The start screen's ways to the meta game: SKINS opens the shop, WEAPONS
// the upgrade screen (locked, with the level it opens at, until then).
class MetaButtons {
public:
    static void Build(engine::Transform* startScreen);
};

}  // namespace content
