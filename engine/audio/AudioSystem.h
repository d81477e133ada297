#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MusicDeck.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class AudioClip;
class AudioSource;

// Owns the sound backend and, at the end of every frame, gives each playing
// source, loose sound and tune its volume (its own times the listener's) and
// forgets ended voices.
class AudioSystem : public System {
public:
    // Opens the sound device unless muted; a device that will not open means
    // silence and one warning line, never a failure.
    explicit AudioSystem(bool mute = false);
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    // The current world's audio system, or nullptr.
    static AudioSystem* Current();

    AudioBackend& Backend() { return *backend; }
    bool HasDevice() const { return backend->HasDevice(); }
    // Everything holds while paused (the window lost focus) and resumes after.
    void SetPaused(bool value);
    bool paused() const { return isPaused; }

    // A sound of no object (a tap, a sting): it plays to its end whatever
    // scene comes next.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
    // Crossfades to `tune`, looped, over real seconds; the tune that plays
    // already goes on. nullptr fades the music out.
    void PlayMusic(std::shared_ptr<AudioClip> tune, float fadeSeconds = MUSIC_FADE);
    std::shared_ptr<AudioClip> Music() const { return music.Current(); }

    static constexpr float MUSIC_FADE = 1.5f;

    void Render() override;

private:
    friend class AudioSource;
    AudioBackend::Voice Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                              float scale, bool loop);

    std::unique_ptr<AudioBackend> backend;
    std::vector<Ref<AudioSource>> playing;
    struct Loose {
        AudioBackend::Voice voice;
        float volume;
    };
    std::vector<Loose> loose;
    MusicDeck music;
    bool isPaused = false;
};

}  // namespace engine
