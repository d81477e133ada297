#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int CHANNELS = 32;
constexpr int CHANNEL_BITS = 8;  // a voice is (serial << 8) | channel

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, uint16_t format, int channels)
    : deviceFrequency(frequency), deviceFormat(format), deviceChannels(channels),
      channelVoice(CHANNELS, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks.find(clip.Id()); it != chunks.end()) return it->second.chunk;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()),
                                                 clip.Frequency(), deviceFormat,
                                                 static_cast<Uint8>(deviceChannels), deviceFrequency);
    if (!stream) return nullptr;
    const auto& s = clip.Samples();
    SDL_AudioStreamPut(stream, s.data(), static_cast<int>(s.size() * sizeof(int16_t)));
    SDL_AudioStreamFlush(stream);
    Converted c;
    c.pcm.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, c.pcm.data(), static_cast<int>(c.pcm.size()));
    SDL_FreeAudioStream(stream);
    c.pcm.resize(static_cast<size_t>(std::max(got, 0)));
    if (c.pcm.empty()) return nullptr;
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) return nullptr;
    // The vector's buffer does not move when the entry is moved into the map.
    return chunks.emplace(clip.Id(), std::move(c)).first->second.chunk;
}

AudioBackend::Voice MixerAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume,
                                            bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkFor(*clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= CHANNELS) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    if (paused) Mix_Pause(channel);
    const Voice v = (nextSerial++ << CHANNEL_BITS) | static_cast<Voice>(channel);
    channelVoice[static_cast<size_t>(channel)] = v;
    return v;
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
    if (voice == 0) return -1;
    const auto channel = static_cast<int>(voice & ((1u << CHANNEL_BITS) - 1));
    if (channel >= CHANNELS || channelVoice[static_cast<size_t>(channel)] != voice) return -1;
    return channel;
}

void MixerAudioBackend::Stop(Voice voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

bool MixerAudioBackend::IsPlaying(Voice voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

void MixerAudioBackend::SetPaused(bool value) {
    paused = value;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine
