/*
 * Turns lists of Voice into sample buffers by adding one voice after another into a shared vector.
 * Render and RenderLoop each seed one noise state and pass it through all their AddVoice calls, so
 * noise voices draw on a single sequence and reordering them changes the samples. Render scales a
 * mix down when it peaks above HEADROOM, while RenderLoop returns the raw sum and leaves the level
 * to its caller.
 */
#include "content/sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

// The shortest fade at both ends of every voice, so none starts or stops with a click.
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

// Adds one voice into `out`; with `wrap` its samples past the end go on at the start.
void AddVoice(const Voice& v, std::vector<float>& out, uint32_t& noise, bool wrap) {
    const size_t count = out.size();
    if (count == 0) return;
    const float dt = 1.0f / SoundSynth::SAMPLE_RATE;
    const size_t first = static_cast<size_t>(v.start * SoundSynth::SAMPLE_RATE);
    const size_t span = static_cast<size_t>(v.duration * SoundSynth::SAMPLE_RATE);
    // Without wrap a voice is cut at the buffer's end, and comparing before subtracting keeps the
    // unsigned difference from wrapping when it starts past that end. With wrap it lasts at most
    // one pass of the loop.
    const size_t length = wrap ? std::min(span, count) : std::min(span, count > first ? count - first : 0);
    // The share of the gap to the raw wave that the filter closes per sample: 900 Hz gives 1 -
    // exp(-0.128), about 0.12. An alpha of 1 passes the wave unchanged.
    const float alpha =
        v.lowpass > 0.0f ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * v.lowpass * dt) : 1.0f;
    const float release = std::max(v.release, EDGE_FADE);
    const bool glides = v.freqEnd != v.freqStart;
    double phase = 0.0;
    float filtered = 0.0f;
    for (size_t n = 0; n < length; ++n) {
        const float t = static_cast<float>(n) * dt;
        // Exponential glide: pitch moves evenly in octaves.
        const float freq = glides ? v.freqStart * std::pow(v.freqEnd / v.freqStart, t / v.duration) : v.freqStart;
        // Phase is summed step by step so the wave stays continuous while the frequency glides.
        phase += freq * dt;
        const float raw = Oscillator(v.wave, phase, noise);
        filtered += alpha * (raw - filtered);
        // An attack of 0 goes straight to the decay, so nothing is divided by zero.
        float envelope = t < v.attack ? t / v.attack : std::exp(-v.decay * (t - v.attack));
        envelope *= std::min({1.0f, t / EDGE_FADE, (v.duration - t) / release});
        out[(first + n) % count] += v.amplitude * envelope * filtered;
    }
}

}  // namespace

std::vector<float> SoundSynth::Render(const std::vector<Voice>& voices, float length, uint32_t noiseSeed) {
    std::vector<float> out(SampleCount(length), 0.0f);
    uint32_t noise = noiseSeed;
    for (const Voice& v : voices) AddVoice(v, out, noise, /*wrap=*/false);
    // Loud voices together must not clip.
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak > HEADROOM) Normalize(out, HEADROOM);
    return out;
}

std::vector<float> SoundSynth::RenderLoop(const std::vector<Voice>& voices, size_t samples, uint32_t noiseSeed) {
    std::vector<float> out(samples, 0.0f);
    uint32_t noise = noiseSeed;
    for (const Voice& v : voices) AddVoice(v, out, noise, /*wrap=*/true);
    return out;
}

void SoundSynth::Normalize(std::vector<float>& samples, float level) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak > 0.0f)
        for (float& s : samples) s *= level / peak;
}

}  // namespace content
