#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer. Each clip is converted to the device format once
// and kept as a chunk for the rest of the run. One open at a time: the mixer
// is process-wide.
class MixerAudioBackend : public AudioBackend {
public:
    // nullptr when no device opens; `error` then says why.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(bool value) override;
    bool HasDevice() const override { return true; }

private:
    struct Converted {
        std::vector<uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    MixerAudioBackend(int frequency, uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(Voice voice) const;

    int deviceFrequency;
    uint16_t deviceFormat;
    int deviceChannels;
    std::unordered_map<uint64_t, Converted> chunks;  // by clip id
    std::vector<Voice> channelVoice;                  // voice now on each channel
    Voice nextSerial = 1;
    bool paused = false;
};

}  // namespace engine
