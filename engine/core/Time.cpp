/*
 * Puts the static clock back to its declared defaults, settings such as timeScale and
 * targetFrameRate included.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    time = unscaledTime = fixedTime = 0.0f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
    targetFrameRate = 60;
}

}  // namespace engine
