#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The music: one looping tune at a time. A new tune fades in while the old
// one fades out; asking again for the tune that plays lets it play on.
class MusicDeck {
public:
    // nullptr fades the music out; a fade of 0 cuts.
    void Play(AudioBackend& backend, std::shared_ptr<AudioClip> tune, float fadeSeconds);
    // Moves the fades on by `seconds` and gives each tune its gain times `master`.
    void Update(AudioBackend& backend, float seconds, float master);
    // The tune fading in or playing, or nullptr.
    std::shared_ptr<AudioClip> Current() const;

private:
    struct Track {
        std::shared_ptr<AudioClip> tune;
        AudioBackend::Voice voice;
        float gain;
        float target;  // 1 for the current tune, 0 for one on its way out
        float rate;    // gain per second
    };
    std::vector<Track> tracks;
};

}  // namespace engine
