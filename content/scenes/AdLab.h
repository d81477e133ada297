#pragma once

namespace engine {
class World;
}

namespace content {

// "AdLab", a scene for checking the ads by hand: a button per ad format and
// per reward kind, the ad service's state and the last recorded events. It
// works the game's own ad manager, so the game boots before it opens.
class AdLab {
public:
    static constexpr const char* SCENE = "AdLab";
    static void Register(engine::World& world);
};

}  // namespace content
