#pragma once

namespace engine {

// The ear of the game: one global volume over every source (0 = silent).
class AudioListener {
public:
    static inline float volume = 1.0f;
};

}  // namespace engine
