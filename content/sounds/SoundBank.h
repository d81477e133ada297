#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content {

enum class SoundId {
    Step1,
    Step2,
    Knife,
    GunShot,
    Sweep,
    Door,
    VentHatch,
    LightSwitch,
    Alarm,
    Coins,
    FruitSlash1,
    FruitSlash2,
    ButtonTap,
    Win,
    Lose,
};

// Every sound of the game, synthesized on first use and kept. Each is
// brought to the loudness of its kind (steps and taps quiet, stings and
// hits louder), so no one sound stands out harshly from the rest.
class SoundBank {
public:
    static constexpr SoundId ALL[] = {SoundId::Step1,     SoundId::Step2,       SoundId::Knife,
                                      SoundId::GunShot,   SoundId::Sweep,       SoundId::Door,
                                      SoundId::VentHatch, SoundId::LightSwitch, SoundId::Alarm,
                                      SoundId::Coins,     SoundId::FruitSlash1, SoundId::FruitSlash2,
                                      SoundId::ButtonTap, SoundId::Win,         SoundId::Lose};

    static std::string_view Name(SoundId id);
    // Mono samples in -1..1 at SoundSynth::SAMPLE_RATE, peaking at their kind's level.
    static std::vector<float> Samples(SoundId id);
    static std::shared_ptr<engine::AudioClip> Clip(SoundId id);
};

}  // namespace content
