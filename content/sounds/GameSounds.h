#pragma once
#include "content/sounds/SoundBank.h"
#include "game/core/Sfx.h"

namespace content {

// Gives the game its sounds: each cue and tune its clip, every widget its
// tap. Only where a sound device will play them: a headless or muted run
// synthesizes nothing.
class GameSounds {
public:
    static void Install();
    static SoundId SoundOf(game::Cue cue);
};

}  // namespace content
