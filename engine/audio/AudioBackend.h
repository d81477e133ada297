#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sounds go: a sound device or nowhere. A voice is one playing clip,
// named by a handle that stays unique for the run (0 names none).
class AudioBackend {
public:
    using Voice = uint64_t;

    virtual ~AudioBackend() = default;
    // Returns 0 when the clip cannot be played (for example, every channel busy).
    virtual Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    // Once a frame, with the real time that passed.
    virtual void Update(float /*unscaledDeltaTime*/) {}
    virtual bool HasDevice() const = 0;
};

}  // namespace engine
