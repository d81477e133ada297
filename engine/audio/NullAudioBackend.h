#pragma once
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays into nothing, but keeps time: a voice lasts as long as its clip
// (forever when looping), so game logic sees the same isPlaying as with sound.
class NullAudioBackend : public AudioBackend {
public:
    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override { voices.erase(voice); }
    bool IsPlaying(Voice voice) const override { return voices.count(voice) > 0; }
    void SetVolume(Voice, float) override {}
    void SetPaused(bool value) override { paused = value; }
    void Update(float unscaledDeltaTime) override;
    bool HasDevice() const override { return false; }

private:
    struct Playing {
        float remaining;  // seconds; ignored when looping
        bool loop;
        bool fresh = true;  // started this frame: its time starts with the next one
    };
    std::unordered_map<Voice, Playing> voices;
    Voice nextVoice = 1;
    bool paused = false;
};

}  // namespace engine
