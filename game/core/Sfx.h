#pragma once
#include <memory>

namespace engine {
class AudioClip;
}

namespace game {

// Moments the player hears. Game code names the moment; content gives each its clip.
enum class Cue { Kill, Shot, Sweep, Switch, Alarm, Coin, Win, Lose };
// The two tunes: one under the hunt, one under the screens and the bonus level.
enum class Theme { Hunt, Screens };

// Plays cues and tunes through the current world's audio system. With no
// clip given (a headless run, a test that gives none) nothing plays.
class Sfx {
public:
    static constexpr Cue CUES[] = {Cue::Kill,  Cue::Shot, Cue::Sweep, Cue::Switch,
                                   Cue::Alarm, Cue::Coin, Cue::Win,   Cue::Lose};
    static constexpr Theme THEMES[] = {Theme::Hunt, Theme::Screens};
    // The same cue again within this many real seconds is heard once: a
    // shower of diamonds lands as a run of chimes, not one loud chord.
    static constexpr float MIN_GAP = 0.06f;

    static void Set(Cue cue, std::shared_ptr<engine::AudioClip> clip);
    static void Set(Theme theme, std::shared_ptr<engine::AudioClip> tune);
    // Forgets every clip.
    static void Clear();
    static void Play(Cue cue);
    // Crossfades to the tune; the one already playing plays on.
    static void PlayMusic(Theme theme);
};

}  // namespace game
