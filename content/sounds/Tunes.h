#pragma once
#include <memory>
#include <vector>

#include "game/core/Sfx.h"

namespace engine {
class AudioClip;
}

namespace content {

// The two music loops, synthesized like every other sound: four bars of a
// soft pad, a round bass, a light kit and a few bell notes with an echo.
// The hunt's is in a minor key and slower; the screens' in a major one.
class Tunes {
public:
    // Where a loop peaks: under every sound the player makes.
    static constexpr float PEAK = 0.3f;
    static constexpr int BARS = 4;

    // One loop, mono at SoundSynth::SAMPLE_RATE; played again from its start it goes on seamlessly.
    static std::vector<float> Samples(game::Theme theme);
    static std::shared_ptr<engine::AudioClip> Clip(game::Theme theme);
    static float BeatsPerMinute(game::Theme theme);
};

}  // namespace content
