/*
 * Starts, stops and follows the sounds of one component through the current world's AudioSystem.
 * `voice` is the handle of `clip`, and `oneShots` holds the overlapping sounds with their scales.
 * After a start, AudioSystem::Render calls Refresh until it returns false, which takes the source
 * off the system's list until its next start.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::Play() {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !clip) return;
    // The old voice must stop before its handle is overwritten, or it would play on with nothing
    // left to stop it by.
    if (voice) system->Backend().Stop(voice);
    voice = system->Start(*this, clip, 1.0f, loop);
}

void AudioSource::Stop() {
    AudioSystem* system = AudioSystem::Current();
    if (system) {
        system->Backend().Stop(voice);
        for (const Playing& p : oneShots) system->Backend().Stop(p.voice);
    }
    voice = 0;
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !shot) return;
    if (const auto v = system->Start(*this, shot, volumeScale, false)) oneShots.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return false;
    const AudioBackend& b = system->Backend();
    // Handles of ended voices linger until the next Refresh, so the backend is asked as well.
    return (voice && b.IsPlaying(voice)) ||
           std::any_of(oneShots.begin(), oneShots.end(),
                       [&](const Playing& p) { return b.IsPlaying(p.voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

float AudioSource::VolumeFor(float scale) const {
    // The source's share is clamped before the listener's: volume 0.8 with scale 2 gives 1.0, and
    // a listener at 0.5 makes it 0.5.
    return std::clamp(volume * scale, 0.0f, 1.0f) * std::clamp(AudioListener::volume, 0.0f, 1.0f);
}

bool AudioSource::Refresh(AudioBackend& backend) {
    if (voice && !backend.IsPlaying(voice)) voice = 0;
    if (voice) backend.SetVolume(voice, VolumeFor(1.0f));
    std::erase_if(oneShots, [&](const Playing& p) {
        if (!backend.IsPlaying(p.voice)) return true;
        backend.SetVolume(p.voice, VolumeFor(p.scale));
        return false;
    });
    return voice || !oneShots.empty();
}

}  // namespace engine
