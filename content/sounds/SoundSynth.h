#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One voice of a synthesized sound: a wave (or noise) whose pitch glides
// from `freqStart` to `freqEnd`, shaped by a linear attack, an exponential
// decay and a linear release at its end, optionally darkened by a one-pole
// low-pass.
struct Voice {
    float start = 0.0f;     // seconds into the sound
    float duration = 0.1f;  // seconds
    Wave wave = Wave::Sine;
    float freqStart = 440.0f;
    float freqEnd = 440.0f;
    float amplitude = 0.5f;
    float attack = 0.005f;  // seconds to full amplitude
    float decay = 8.0f;     // exponential fall per second after the attack
    float lowpass = 0.0f;   // cut-off in Hz; 0 leaves the voice bright
    float release = 0.0f;   // seconds of fade before the voice ends (a few ms at least)
};

// Mixes voices into mono samples in -1..1. Noise comes from a fixed-seed
// generator, so a sound is the same on every run.
class SoundSynth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // How many samples Render makes of a sound `length` seconds long.
    static size_t SampleCount(float length) { return static_cast<size_t>(length * SAMPLE_RATE); }
    static std::vector<float> Render(const std::vector<Voice>& voices, float length, uint32_t noiseSeed = 1);
    // A loop of exactly `samples` samples: what rings past its end sounds
    // again at its start, so the end joins the start without a seam.
    static std::vector<float> RenderLoop(const std::vector<Voice>& voices, size_t samples, uint32_t noiseSeed = 1);
    // Scales the samples so their loudest is `level`; silence stays silence.
    static void Normalize(std::vector<float>& samples, float level);
};

}  // namespace content
