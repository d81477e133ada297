/*
 * Mixes the playing voices frame by frame into a float buffer and limits the sum. The control
 * calls change targets and flags under `lock`; Mix holds the same lock for a whole buffer, moves
 * the gains toward those targets and removes finished voices at the end. A stopped voice therefore
 * keeps its slot until its gain has glided to zero, though IsPlaying already denies it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float GLIDE_SECONDS = 0.01f;     // a full-scale change of gain
constexpr float RELEASE_SECONDS = 0.15f;   // the limiter letting go after a peak

}  // namespace

// At 44100 Hz the glide step is 1/441, so a full change of gain takes 441 frames. The release
// closes a fixed share of the gap per frame, leaving about 37% of it after RELEASE_SECONDS.
Mixer::Mixer(int channelCount, int frequency)
    : channels(std::max(channelCount, 1)), glideStep(1.0f / (GLIDE_SECONDS * static_cast<float>(frequency))),
      releaseRate(1.0f - std::exp(-1.0f / (RELEASE_SECONDS * static_cast<float>(frequency)))),
      frameSum(static_cast<size_t>(channels)) {
    // Play refuses voices beyond this number, so adding one does not reallocate the list.
    voices.reserve(MAX_VOICES);
}

Mixer::Voice Mixer::Play(Pcm pcm, float volume, bool loop) {
    // Demanding at least one whole frame also means a looping voice can go back to frame 0 in Mix
    // and find something to read.
    if (!pcm || pcm->size() < static_cast<size_t>(channels)) return 0;
    const std::lock_guard guard(lock);
    if (voices.size() >= MAX_VOICES) return 0;
    const float v = std::clamp(volume, 0.0f, 1.0f);
    // A sound starts at its own zero, so it may start at full gain.
    voices.push_back({nextVoice, std::move(pcm), loop, v, v});
    return nextVoice++;
}

void Mixer::Stop(Voice voice) {
    const std::lock_guard guard(lock);
    for (Playing& p : voices)
        if (p.voice == voice) p.stopping = true, p.target = 0.0f;
}

// Reads voice state that Mix changes, so the caller must hold `lock`.
bool Mixer::Ended(const Playing& p) const {
    return p.stopping || (!p.loop && p.frame * static_cast<size_t>(channels) >= p.pcm->size());
}

bool Mixer::IsPlaying(Voice voice) const {
    const std::lock_guard guard(lock);
    return std::any_of(voices.begin(), voices.end(), [&](const Playing& p) { return p.voice == voice && !Ended(p); });
}

void Mixer::SetVolume(Voice voice, float volume) {
    const std::lock_guard guard(lock);
    // A stopping voice ignores new volumes; otherwise its target could rise again and it would not
    // fade to zero and be removed.
    for (Playing& p : voices)
        if (p.voice == voice && !p.stopping) p.target = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetPaused(bool value) {
    const std::lock_guard guard(lock);
    paused = value;
}

float Mixer::Glide(float value, float target, float step) {
    // The min and max land exactly on the target, which the comparisons with 0.0f in Mix depend
    // on.
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

void Mixer::Mix(float* out, size_t frames) {
    const std::lock_guard guard(lock);
    const size_t ch = static_cast<size_t>(channels);
    // Clearing the whole buffer up front makes the early return below leave silence in the frames
    // not yet written.
    std::fill(out, out + frames * ch, 0.0f);
    for (size_t f = 0; f < frames; ++f) {
        master = Glide(master, paused ? 0.0f : 1.0f, glideStep);
        // Paused and faded out: time stands still for every voice.
        if (paused && master == 0.0f) return;
        std::fill(frameSum.begin(), frameSum.end(), 0.0f);
        for (Playing& p : voices) {
            const size_t length = p.pcm->size() / ch;
            if (p.frame >= length) {
                if (!p.loop) continue;
                p.frame = 0;
            }
            p.gain = Glide(p.gain, p.target, glideStep);
            const float* in = p.pcm->data() + p.frame * ch;
            for (size_t c = 0; c < ch; ++c) frameSum[c] += in[c] * p.gain;
            ++p.frame;
        }
        float peak = 0.0f;
        for (float& s : frameSum) peak = std::max(peak, std::abs(s *= master));
        const float wanted = peak > CEILING ? CEILING / peak : 1.0f;
        // The gain drops at once and recovers slowly. A peak of 1.8 wants 0.9 / 1.8 = 0.5 and gets
        // it in the same frame. One gain serves all channels, so their balance holds.
        limiterGain = wanted < limiterGain ? wanted : limiterGain + (wanted - limiterGain) * releaseRate;
        for (size_t c = 0; c < ch; ++c) out[f * ch + c] = std::clamp(frameSum[c] * limiterGain, -CEILING, CEILING);
    }
    std::erase_if(voices, [&](const Playing& p) {
        return (p.stopping && p.gain == 0.0f) || (!p.loop && p.frame * ch >= p.pcm->size());
    });
}

}  // namespace engine
