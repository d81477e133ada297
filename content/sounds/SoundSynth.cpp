#include "content/sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

// A short fade at both ends of every voice, so none starts or stops with a click.
constexpr float EDGE_FADE = 0.003f;
constexpr float HEADROOM = 0.9f;

float Oscillator(Wave wave, double phase, uint32_t& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Wave::Square: return p < 0.5 ? 0.8f : -0.8f;
        case Wave::Saw: return static_cast<float>(2.0 * p - 1.0) * 0.8f;
        case Wave::Triangle: return static_cast<float>(1.0 - 4.0 * std::abs(p - 0.5));
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / float(1u << 23) - 1.0f;
    }
    return 0.0f;
}

}  // namespace

std::vector<float> SoundSynth::Render(const std::vector<Voice>& voices, float length, uint32_t noiseSeed) {
    const size_t count = static_cast<size_t>(length * SAMPLE_RATE);
    std::vector<float> out(count, 0.0f);
    uint32_t noise = noiseSeed;
    const float dt = 1.0f / SAMPLE_RATE;
    for (const Voice& v : voices) {
        const size_t first = static_cast<size_t>(v.start * SAMPLE_RATE);
        const size_t last = std::min(count, first + static_cast<size_t>(v.duration * SAMPLE_RATE));
        const float alpha = v.lowpass > 0.0f ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * v.lowpass * dt) : 1.0f;
        double phase = 0.0;
        float filtered = 0.0f;
        for (size_t i = first; i < last; ++i) {
            const float t = static_cast<float>(i - first) * dt;
            const float k = v.duration > 0.0f ? t / v.duration : 0.0f;
            // Exponential glide: pitch moves evenly in octaves.
            const float freq = v.freqStart * std::pow(v.freqEnd / v.freqStart, k);
            phase += freq * dt;
            const float raw = Oscillator(v.wave, phase, noise);
            filtered += alpha * (raw - filtered);
            float envelope = t < v.attack ? t / v.attack : std::exp(-v.decay * (t - v.attack));
            envelope *= std::min({1.0f, t / EDGE_FADE, (v.duration - t) / EDGE_FADE});
            out[i] += v.amplitude * envelope * filtered;
        }
    }
    // Loud voices together must not clip.
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak > HEADROOM)
        for (float& s : out) s *= HEADROOM / peak;
    return out;
}

}  // namespace content
