#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};
}

AudioClip::AudioClip(std::string clipName, std::vector<int16_t> pcm, int channelCount, int rate)
    : name(std::move(clipName)), samples(std::move(pcm)), channels(channelCount), frequency(rate),
      id(nextId++) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("AudioClip: 1 or 2 channels");
    if (frequency <= 0) throw std::invalid_argument("AudioClip: frequency must be positive");
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples,
                                             int channels, int frequency) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& samples,
                                                 int channels, int frequency) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return Create(std::move(name), std::move(pcm), channels, frequency);
}

}  // namespace engine
