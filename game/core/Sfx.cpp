/*
 * Keeps one shared table of clips, indexed by enum value, which Set fills and Play and PlayMusic
 * read.
 */
#include "game/core/Sfx.h"

#include <array>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace game {
namespace {

// Sizes the arrays that cue values index, so a cue missing from CUES could index past their end.
constexpr size_t CUE_COUNT = std::size(Sfx::CUES);

struct Clips {
    std::array<std::shared_ptr<engine::AudioClip>, CUE_COUNT> cues;
    std::array<float, CUE_COUNT> lastPlayed;
    std::array<std::shared_ptr<engine::AudioClip>, std::size(Sfx::THEMES)> tunes;
    // Minus infinity lets a cue's first play pass the gap test even at time zero.
    Clips() { lastPlayed.fill(-std::numeric_limits<float>::infinity()); }
};

Clips& Table() {
    static Clips clips;
    return clips;
}

}  // namespace

void Sfx::Set(Cue cue, std::shared_ptr<engine::AudioClip> clip) { Table().cues[static_cast<size_t>(cue)] = std::move(clip); }

void Sfx::Set(Theme theme, std::shared_ptr<engine::AudioClip> tune) {
    Table().tunes[static_cast<size_t>(theme)] = std::move(tune);
}

void Sfx::Clear() { Table() = Clips(); }

void Sfx::Play(Cue cue) {
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    Clips& table = Table();
    const auto i = static_cast<size_t>(cue);
    if (!audio || !table.cues[i]) return;
    const float now = engine::Time::unscaledTime;
    // A dropped request leaves lastPlayed alone, so repeated requests cannot silence a cue: of
    // plays at 0, 0.04 and 0.08 seconds, the first and third sound.
    if (now - table.lastPlayed[i] < MIN_GAP) return;
    table.lastPlayed[i] = now;
    audio->PlayOneShot(table.cues[i]);
}

void Sfx::PlayMusic(Theme theme) {
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    const auto& tune = Table().tunes[static_cast<size_t>(theme)];
    if (audio && tune) audio->PlayMusic(tune);
}

}  // namespace game
