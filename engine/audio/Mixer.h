#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Sums the playing voices in floats and puts the sum through a limiter, so
// many loud moments at once never clip. A change of volume, a stop and a
// pause glide over a few milliseconds instead of jumping: no clicks. Play,
// Stop and SetVolume come from the main thread, Mix from the audio thread.
class Mixer {
public:
    using Voice = uint64_t;
    // Interleaved frames at the mixer's own channel count and rate.
    using Pcm = std::shared_ptr<const std::vector<float>>;

    // The limiter holds every output sample at or below this.
    static constexpr float CEILING = 0.9f;
    static constexpr size_t MAX_VOICES = 48;

    Mixer(int channels, int frequency);

    // 0 when every voice is taken or there is nothing to play.
    Voice Play(Pcm pcm, float volume, bool loop);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;
    void SetVolume(Voice voice, float volume);
    void SetPaused(bool paused);
    int Channels() const { return channels; }

    // Writes `frames` frames to `out`; silence when nothing plays.
    void Mix(float* out, size_t frames);

private:
    struct Playing {
        Voice voice;
        Pcm pcm;
        bool loop;
        float gain;
        float target;
        size_t frame = 0;
        bool stopping = false;
    };
    // Moves `value` toward `target` by at most `step`.
    static float Glide(float value, float target, float step);
    bool Ended(const Playing& p) const;

    const int channels;
    const float glideStep;  // gain change per frame
    const float releaseRate;
    mutable std::mutex lock;
    std::vector<Playing> voices;
    std::vector<float> frameSum;
    Voice nextVoice = 1;
    float master = 1.0f;
    bool paused = false;
    float limiterGain = 1.0f;
};

}  // namespace engine
