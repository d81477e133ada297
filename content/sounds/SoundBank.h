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
    Door,
    VentHatch,
    Alarm,
    Coins,
    FruitSlash1,
    FruitSlash2,
    ButtonTap,
    Win,
    Lose,
};

// Every sound of the game, synthesized on first use and kept.
class SoundBank {
public:
    static constexpr SoundId ALL[] = {SoundId::Step1,      SoundId::Step2,       SoundId::Knife,
                                      SoundId::GunShot,    SoundId::Door,        SoundId::VentHatch,
                                      SoundId::Alarm,      SoundId::Coins,       SoundId::FruitSlash1,
                                      SoundId::FruitSlash2, SoundId::ButtonTap,  SoundId::Win,
                                      SoundId::Lose};

    static std::string_view Name(SoundId id);
    // Mono samples in -1..1 at SoundSynth::SAMPLE_RATE.
    static std::vector<float> Samples(SoundId id);
    static std::shared_ptr<engine::AudioClip> Clip(SoundId id);
};

}  // namespace content
