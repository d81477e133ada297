#pragma once

namespace game {

// What the game flow does to a live crewmate: the lights and slow-time
// effects. The crewmate component implements it and joins
// GameManager::listCrewmate (AddCrewmate) when first activated.
class ICrewmate {
public:
    virtual ~ICrewmate() = default;
    // Radius of the sight volume `radar`.
    virtual void SetRadarRadius(float radius) = 0;
    // Shows or hides the small light it carries (`lightPoint`).
    virtual void SetLightPoint(bool active) = 0;
    // Agent speed becomes moveSpeed times factor; the running task tween (if
    // any) and the animation play at factor.
    virtual void SetPace(float factor) = 0;
};

}  // namespace game
