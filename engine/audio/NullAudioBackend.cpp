/*
 * Stands in for a device by counting down each clip's length. IsPlaying looks only for the voice
 * in the map, so erasing the entry is what ends a sound.
 */
#include "engine/audio/NullAudioBackend.h"

#include <iterator>
#include <utility>

namespace engine {

AudioBackend::Voice NullAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float /*volume*/,
                                           bool loop) {
    if (!clip || clip->Frames() == 0) return 0;
    const Voice v = nextVoice++;
    voices[v] = {clip->Length(), loop};
    return v;
}

void NullAudioBackend::Update(float dt) {
    if (paused) return;
    for (auto it = voices.begin(); it != voices.end();) {
        Playing& p = it->second;
        // The order matters: a fresh voice clears its flag and loses no time in this update, and a
        // looping one is not counted down.
        const bool ends = !std::exchange(p.fresh, false) && !p.loop && (p.remaining -= dt) <= 0.0f;
        it = ends ? voices.erase(it) : std::next(it);
    }
}

}  // namespace engine
