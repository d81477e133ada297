#pragma once

namespace engine {

// Frame clock. Game time is scaled by timeScale; unscaled time is not.
struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float timeScale = 1.0f;
    // A frame longer than this counts as this long, so one stall cannot
    // run an avalanche of physics steps.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;
    // Frame rate the game asks for; the windowed backend honours it.
    static inline int targetFrameRate = 60;

    static void Reset();
};

}  // namespace engine
