/*
 * Opens the SDL audio device and feeds it from the Mixer. Play runs on the caller's thread, where
 * PcmFor converts the clip and caches the result; Fill is called by SDL_mixer on the audio thread
 * and pulls mixed frames. The two sides meet inside the mixer, which has its own lock, while
 * `converted` stays with the caller and `scratch`, once constructed, with Fill.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Each failure undoes the steps that had succeeded, so a failed Open leaves no subsystem
        // reference or open device behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may differ from what was requested. Its rate and channel count are taken as they
    // are, but Fill writes int16_t, so another sample format is refused.
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS) {
        error = "the device took no 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(frequency, channels));
    // Hooked last, because Fill may run from here on and needs the finished object. It gets the
    // raw address, which stays the same when the unique_ptr is moved.
    Mix_HookMusic(&MixerAudioBackend::Fill, backend.get());
    return backend;
}

MixerAudioBackend::MixerAudioBackend(int frequency, int channels)
    : deviceFrequency(frequency), deviceChannels(channels), mixer(channels, frequency),
      scratch(static_cast<size_t>(4096 * channels)) {}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HookMusic(nullptr, nullptr);  // waits for a buffer being filled
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Fill(void* self, uint8_t* stream, int bytes) {
    auto& backend = *static_cast<MixerAudioBackend*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    // In stereo, 4096 bytes are 2048 samples, or 1024 frames.
    const size_t samples = static_cast<size_t>(bytes) / sizeof(int16_t);
    if (backend.scratch.size() < samples) backend.scratch.resize(samples);
    backend.mixer.Mix(backend.scratch.data(), samples / static_cast<size_t>(backend.deviceChannels));
    for (size_t i = 0; i < samples; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(backend.scratch[i], -1.0f, 1.0f) * 32767.0f));
}

Mixer::Pcm MixerAudioBackend::PcmFor(const AudioClip& clip) {
    // Looked up before Samples is called, so a cached clip costs no conversion.
    if (auto it = converted.find(clip.Id()); it != converted.end()) return it->second;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()),
                                                 clip.Frequency(), AUDIO_F32SYS,
                                                 static_cast<Uint8>(deviceChannels), deviceFrequency);
    if (!stream) return nullptr;
    const auto& s = clip.Samples();
    SDL_AudioStreamPut(stream, s.data(), static_cast<int>(s.size() * sizeof(int16_t)));
    // Flushing releases the end of the sound that the resampler holds back; without it the size
    // read next would miss the tail.
    SDL_AudioStreamFlush(stream);
    auto pcm = std::make_shared<std::vector<float>>(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, pcm->data(), static_cast<int>(pcm->size() * sizeof(float)));
    SDL_FreeAudioStream(stream);
    // SDL returns -1 on failure, which becomes an empty vector and then nullptr. The failure is
    // not cached, so the next Play converts again.
    pcm->resize(static_cast<size_t>(std::max(got, 0)) / sizeof(float));
    if (pcm->empty()) return nullptr;
    return converted[clip.Id()] = std::move(pcm);
}

AudioBackend::Voice MixerAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    // PcmFor may return nullptr, which Mixer::Play answers with voice 0.
    return mixer.Play(PcmFor(*clip), volume, loop);
}

}  // namespace engine
