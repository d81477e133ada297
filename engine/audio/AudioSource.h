#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips through the world's AudioSystem. Without one, playing is a
// no-op, so game logic runs in worlds built without sound.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` each time the source becomes enabled

    // Restarts `clip` from the beginning.
    void Play();
    // Stops `clip` and every one-shot of this source.
    void Stop();
    // Plays alongside whatever this source already plays.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct Playing {
        AudioBackend::Voice voice;
        float scale;
    };
    // Drops voices that have ended and gives the rest their current volume;
    // false once nothing plays.
    bool Refresh(AudioBackend& backend);
    // Its own volume times the listener's.
    float VolumeFor(float scale) const;

    AudioBackend::Voice voice = 0;
    std::vector<Playing> oneShots;
};

}  // namespace engine
