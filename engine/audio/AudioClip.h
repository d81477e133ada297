#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held as 16-bit PCM, mono or stereo (interleaved). Content
// synthesizes the samples; backends convert them once to the device format.
class AudioClip {
public:
    // A trailing partial frame is dropped; channels must be 1 or 2.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);

    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> samples,
                                             int channels = 1, int frequency = 44100);
    // Floats in -1..1, clipped; the form synthesizers produce.
    static std::shared_ptr<AudioClip> FromFloats(std::string name, const std::vector<float>& samples,
                                                 int channels = 1, int frequency = 44100);
    // A sound of `frames` sample frames whose floats `make` works out only
    // when the samples are first read: a run that plays nothing never does.
    static std::shared_ptr<AudioClip> Later(std::string name, size_t frames, std::function<std::vector<float>()> make,
                                            int channels = 1, int frequency = 44100);

    const std::string& Name() const { return name; }
    const std::vector<int16_t>& Samples() const;
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    // Sample frames (one value per channel each).
    size_t Frames() const { return frames; }
    // Seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(frequency); }
    // Unique for the run, so backends can cache their converted copy.
    uint64_t Id() const { return id; }

private:
    std::string name;
    mutable std::vector<int16_t> samples;
    mutable std::function<std::vector<float>()> make;
    int channels;
    int frequency;
    size_t frames;
    uint64_t id;
};

}  // namespace engine
