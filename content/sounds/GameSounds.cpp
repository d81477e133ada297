/*
 * Fills the game's cue and theme tables with clips and sets the tap shared by the UI. Install
 * needs a current audio system with a device; without one it returns early and changes nothing.
 */
#include "content/sounds/GameSounds.h"

#include "content/sounds/Tunes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiSystem.h"

namespace content {

SoundId GameSounds::SoundOf(game::Cue cue) {
    switch (cue) {
        case game::Cue::Kill: return SoundId::Knife;
        case game::Cue::Shot: return SoundId::GunShot;
        case game::Cue::Sweep: return SoundId::Sweep;
        case game::Cue::Switch: return SoundId::LightSwitch;
        case game::Cue::Alarm: return SoundId::Alarm;
        case game::Cue::Coin: return SoundId::Coins;
        case game::Cue::Win: return SoundId::Win;
        case game::Cue::Lose: return SoundId::Lose;
    }
    // Reached only by a value outside the cases above; leaving out a default lets compilers warn
    // about an unhandled cue.
    return SoundId::ButtonTap;
}

void GameSounds::Install() {
    const engine::AudioSystem* audio = engine::AudioSystem::Current();
    if (!audio || !audio->HasDevice()) return;
    for (game::Cue cue : game::Sfx::CUES) game::Sfx::Set(cue, SoundBank::Clip(SoundOf(cue)));
    for (game::Theme theme : game::Sfx::THEMES) game::Sfx::Set(theme, Tunes::Clip(theme));
    engine::UiSystem::clickSound = SoundBank::Clip(SoundId::ButtonTap);
}

}  // namespace content
