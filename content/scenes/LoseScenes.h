#pragma once

namespace engine {
class World;
}

namespace content {

// The two scenes a lost hunt level leads to: "EjectScene" (a body was
// reported), where the player's figure tumbles away into space, and
// "ReportScene" (the crew finished its tasks), where the crew stands posed;
// each with the retry controls of the lose scenes' controller.
class LoseScenes {
public:
    static void Register(engine::World& world);
};

}  // namespace content
