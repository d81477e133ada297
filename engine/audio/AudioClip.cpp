/*
 * Builds clips and keeps their samples as 16-bit PCM cut to whole frames. The factories all go
 * through the constructor, which checks channels and rate and takes the next id. A clip from Later
 * begins with an empty sample vector and a pending `make`; the first Samples call runs it and
 * stores the result, and later calls return the stored vector.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};

std::vector<int16_t> Pcm(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping first keeps the product inside int16_t: 0.5 becomes 16384, and 1.7 counts as
        // 1.0 and becomes 32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

}  // namespace

AudioClip::AudioClip(std::string clipName, std::vector<int16_t> pcm, int channelCount, int rate)
    : name(std::move(clipName)), samples(std::move(pcm)), channels(channelCount), frequency(rate),
      frames(0), id(nextId++) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("AudioClip: 1 or 2 channels");
    if (frequency <= 0) throw std::invalid_argument("AudioClip: frequency must be positive");
    // Integer division drops the partial frame: 5 stereo samples give 2 frames, and the resize
    // leaves 4 samples.
    frames = samples.size() / static_cast<size_t>(channels);
    samples.resize(frames * static_cast<size_t>(channels));
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (make) {
        samples = Pcm(std::exchange(make, nullptr)());
        // Pads with silence or cuts, so the vector agrees with the frame count announced to Later.
        samples.resize(frames * static_cast<size_t>(channels));
    }
    return samples;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples,
                                             int channels, int frequency) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& samples,
                                                 int channels, int frequency) {
    return Create(std::move(name), Pcm(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Later(std::string name, size_t frames, std::function<std::vector<float>()> make,
                                            int channels, int frequency) {
    auto clip = Create(std::move(name), {}, channels, frequency);
    // Set after construction, which counted 0 frames from the empty vector; Length works from this
    // without running `make`.
    clip->frames = frames;
    clip->make = std::move(make);
    return clip;
}

}  // namespace engine
