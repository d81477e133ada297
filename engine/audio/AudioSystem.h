#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class AudioClip;
class AudioSource;

// Owns the sound backend and, at the end of every frame, gives each playing
// source its volume (its own times the listener's) and forgets ended voices.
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

    void Render() override;

private:
    friend class AudioSource;
    AudioBackend::Voice Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                              float scale, bool loop);

    std::unique_ptr<AudioBackend> backend;
    std::vector<Ref<AudioSource>> playing;
    bool isPaused = false;
};

}  // namespace engine
