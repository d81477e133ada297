#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace engine {

// Sound through SDL2_mixer's device, mixed by our own Mixer (which SDL_mixer
// calls for every buffer), so the sum goes through one limiter. Each clip is
// converted to the device's rate and channels once and kept for the run. One
// open at a time: the device is process-wide.
class MixerAudioBackend : public AudioBackend {
public:
    // nullptr when no device opens; `error` then says why.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override { mixer.Stop(voice); }
    bool IsPlaying(Voice voice) const override { return mixer.IsPlaying(voice); }
    void SetVolume(Voice voice, float volume) override { mixer.SetVolume(voice, volume); }
    void SetPaused(bool value) override { mixer.SetPaused(value); }
    bool HasDevice() const override { return true; }

private:
    MixerAudioBackend(int frequency, int channels);
    Mixer::Pcm PcmFor(const AudioClip& clip);
    static void Fill(void* self, uint8_t* stream, int bytes);

    int deviceFrequency;
    int deviceChannels;
    Mixer mixer;
    std::unordered_map<uint64_t, Mixer::Pcm> converted;  // by clip id
    std::vector<float> scratch;                           // the audio thread's
};

}  // namespace engine
