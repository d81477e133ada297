/*
 * Chooses the sound backend and keeps the volume of what plays up to date. Sounds come in three
 * groups: sources through Start, ownerless sounds through PlayOneShot and tunes through PlayMusic.
 * Render advances the backend, then visits the three groups, so a change of the listener's volume
 * reaches sounds that are already playing.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend> OpenBackend(bool mute) {
    if (mute) return std::make_unique<NullAudioBackend>();
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error)) return mixer;
    // Falling back to the null backend leaves `backend` set, which the other methods rely on when
    // they use it without a check.
    Debug::LogWarning("no sound device (%s); playing silently", error.c_str());
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

AudioSystem::AudioSystem(bool mute) : AudioSystem(OpenBackend(mute)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> b) : backend(std::move(b)) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetPaused(bool value) {
    isPaused = value;
    backend->SetPaused(value);
}

AudioBackend::Voice AudioSystem::Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                                       float scale, bool loop) {
    const AudioBackend::Voice voice = backend->Play(clip, source.VolumeFor(scale), loop);
    // A source is listed once however many voices it has, because one Refresh call handles them
    // all. Voice 0 means nothing started, so there is nothing to follow.
    if (voice && std::find(playing.begin(), playing.end(), &source) == playing.end())
        playing.emplace_back(&source);
    return voice;
}

void AudioSystem::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    const float v = std::clamp(volume, 0.0f, 1.0f);
    if (const auto voice = backend->Play(clip, v * std::clamp(AudioListener::volume, 0.0f, 1.0f), false))
        loose.push_back({voice, v});
}

void AudioSystem::PlayMusic(std::shared_ptr<AudioClip> tune, float fadeSeconds) {
    music.Play(*backend, std::move(tune), fadeSeconds);
}

void AudioSystem::Render() {
    // The backend's clock moves first, so voices that run out in this step already count as ended
    // in the passes below.
    backend->Update(Time::unscaledDeltaTime);
    const float listener = std::clamp(AudioListener::volume, 0.0f, 1.0f);
    music.Update(*backend, Time::unscaledDeltaTime, listener);
    std::erase_if(loose, [&](const Loose& l) {
        if (!backend->IsPlaying(l.voice)) return true;
        backend->SetVolume(l.voice, l.volume * listener);
        return false;
    });
    // The test for a source that is gone must come first, as it guards the Refresh call.
    std::erase_if(playing, [&](const Ref<AudioSource>& s) { return !s || !s->Refresh(*backend); });
}

}  // namespace engine
