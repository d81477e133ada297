#pragma once

namespace engine {
class World;
}

namespace content {

// The two scenes a lost hunt level leads to, "EjectScene" (a body was
// reported) and "ReportScene" (the crew finished its tasks), each a plain
// screen with a retry button that reloads the level.
class LoseScenes {
public:
    static void Register(engine::World& world);
};

}  // namespace content
