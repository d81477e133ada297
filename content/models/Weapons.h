#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Ten knives and ten guns, one per weapon level, each finer than the last.
// Held at the grip (the origin), pointing along +z.
class Weapons {
public:
    static constexpr int LEVELS = 10;

    struct Gun {
        engine::GameObject* root;
        engine::GameObject* muzzle;  // the flash at the barrel's end, inactive
    };

    // level 1 to 10; the object is named "Knife_" or "Gun_" and the level.
    static engine::GameObject* BuildKnife(int level, engine::Transform* parent = nullptr);
    static Gun BuildGun(int level, engine::Transform* parent = nullptr);
};

}  // namespace content
