/*
 * Crossfades looping tunes. Play sets targets and rates and starts new voices silent; Update moves
 * the gains, passes them to the backend and stops tracks that have faded out. The wanted tune sits
 * at the back of `tracks`, which is where Current looks.
 */
#include "engine/audio/MusicDeck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

void MusicDeck::Play(AudioBackend& backend, std::shared_ptr<AudioClip> tune, float fadeSeconds) {
    if (tune && tune == Current()) return;
    const float rate = fadeSeconds > 0.0f ? 1.0f / fadeSeconds : std::numeric_limits<float>::infinity();
    for (Track& t : tracks) t.target = 0.0f, t.rate = rate;
    if (!tune) return;
    // A tune still fading out comes back from where it is.
    auto back = std::find_if(tracks.begin(), tracks.end(), [&](const Track& t) { return t.tune == tune; });
    if (back != tracks.end()) {
        back->target = 1.0f;
        // Moves the returning tune to the back and keeps the others in order: asking for A in [A,
        // B] gives [B, A].
        std::rotate(back, back + 1, tracks.end());
        return;
    }
    // If no voice starts, no track is added, but the old tunes still fade out.
    if (const AudioBackend::Voice voice = backend.Play(tune, 0.0f, /*loop=*/true))
        tracks.push_back({std::move(tune), voice, 0.0f, 1.0f, rate});
}

void MusicDeck::Update(AudioBackend& backend, float seconds, float master) {
    std::erase_if(tracks, [&](Track& t) {
        const float step = t.rate * seconds;
        t.gain = t.gain < t.target ? std::min(t.target, t.gain + step) : std::max(t.target, t.gain - step);
        // The target is tested too, since a new track also begins at gain 0.
        if (t.target == 0.0f && t.gain == 0.0f) {
            backend.Stop(t.voice);
            return true;
        }
        // Equal power: the two tunes of a crossfade sum to a steady loudness.
        const float level = std::sin(t.gain * std::numbers::pi_v<float> / 2.0f);
        // Halfway through a fade both levels are about 0.707, and their squares add up to 1.
        backend.SetVolume(t.voice, level * std::clamp(master, 0.0f, 1.0f));
        return false;
    });
}

std::shared_ptr<AudioClip> MusicDeck::Current() const {
    return !tracks.empty() && tracks.back().target > 0.0f ? tracks.back().tune : nullptr;
}

}  // namespace engine
