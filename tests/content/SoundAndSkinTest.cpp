/*
 * Checks the synthesised sounds, the looping tunes, the wiring from game cues to clips, and the
 * skin textures. The audio tests measure raw samples with Rms for loudness and Peak for the
 * largest swing, then check that clips carry those samples and are made once. The wiring tests
 * install the game's sounds into a world with an audio system, either muted or with a recording
 * device. The skin tests build each catalogue entry and compare pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "content/sounds/SoundBank.h"
#include "content/sounds/SoundSynth.h"
#include "content/sounds/Tunes.h"
#include "content/textures/SkinTextures.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/Texture.h"
#include "engine/services/Json.h"
#include "game/core/DataFolder.h"
#include "game/core/ListItemData.h"

using namespace content;

namespace {

// Covers from up to but not including to, and gives 0 for an empty range instead of dividing by
// zero. Summing in double keeps long tunes accurate.
float Rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / double(to - from))) : 0.0f;
}

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

class Sound : public ::testing::TestWithParam<SoundId> {};

TEST_P(Sound, IsAudibleUnclippedAndStartsAndEndsQuietly) {
    const std::vector<float> s = SoundBank::Samples(GetParam());
    const float seconds = static_cast<float>(s.size()) / SoundSynth::SAMPLE_RATE;
    EXPECT_GT(seconds, 0.05f);
    EXPECT_LT(seconds, 1.5f);
    EXPECT_GT(Rms(s, 0, s.size()), 0.02f);
    // Finite, and with room below full scale for other sounds at once.
    for (float v : s) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LT(Peak(s), 0.7f);
    // No click: it starts from silence and has faded to almost nothing at its end.
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_LT(std::abs(s.back()), 0.002f);
}

TEST(SoundBank, NoSoundIsMuchLouderOnAverageThanAnother) {
    // Opposite extremes, so the first sound replaces both as long as its level lies between 0 and
    // 1.
    float quietest = 1.0f, loudest = 0.0f;
    for (SoundId id : SoundBank::ALL) {
        const auto s = SoundBank::Samples(id);
        const float rms = Rms(s, 0, s.size());
        quietest = std::min(quietest, rms);
        loudest = std::max(loudest, rms);
    }
    // 8 dB is a ratio of about 2.5: levels of 0.2 and 0.1 are 6 dB apart and pass, 0.3 and 0.1 are
    // 9.5 apart and fail.
    EXPECT_LT(20.0f * std::log10(loudest / quietest), 8.0f);  // dB
}

class Tune : public ::testing::TestWithParam<game::Theme> {};

TEST_P(Tune, IsAFewBarsAtItsTempoSoftAndFinite) {
    const std::vector<float> s = Tunes::Samples(GetParam());
    // Length in seconds times beats per minute over 60. At 120 beats a minute, 16 seconds give 32
    // beats, which is 8 bars of four.
    const float beats = static_cast<float>(s.size()) / SoundSynth::SAMPLE_RATE * Tunes::BeatsPerMinute(GetParam()) / 60.0f;
    EXPECT_NEAR(beats, 4.0f * Tunes::BARS, 1e-3f);
    for (float v : s) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LE(Peak(s), Tunes::PEAK + 1e-6f);
    // Never silent for long: a tenth of a second anywhere has something in it.
    for (size_t at = 0; at + 4410 <= s.size(); at += 4410) EXPECT_GT(Rms(s, at, at + 4410), 0.005f) << at;
}

TEST_P(Tune, EndsWhereItStartsSoItLoopsWithoutASeam) {
    const std::vector<float> s = Tunes::Samples(GetParam());
    float largest = 0.0f;
    // The largest step between neighbouring samples is the yardstick for the join, so the limits
    // scale with how lively the tune is.
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    // Across the join the wave moves no more than it does anywhere inside,
    // and on the same slope as on either side.
    const float join = s.front() - s.back();
    EXPECT_LE(std::abs(join), largest);
    const float before = s[s.size() - 1] - s[s.size() - 2], after = s[1] - s[0];
    // With steps of 0.010 before and 0.012 after the join and a largest step of 0.04, the join
    // must lie within 0.01 of 0.011. A jump that passes the check above can still fail here if it
    // breaks the slope.
    EXPECT_LT(std::abs(join - (before + after) / 2.0f), 0.25f * largest);
}

INSTANTIATE_TEST_SUITE_P(Both, Tune, ::testing::ValuesIn(game::Sfx::THEMES),
                         [](const auto& info) { return info.param == game::Theme::Hunt ? "Hunt" : "Screens"; });

TEST(Tunes, TheHuntAndTheScreensHaveTunesOfTheirOwn) {
    EXPECT_NE(Tunes::Samples(game::Theme::Hunt), Tunes::Samples(game::Theme::Screens));
    // Compares the clips themselves, so the second call must return the one already made.
    EXPECT_EQ(Tunes::Clip(game::Theme::Hunt), Tunes::Clip(game::Theme::Hunt));
}

TEST(SoundSynth, ALoopedVoiceRingingPastTheEndSoundsAtTheStart) {
    const size_t rate = SoundSynth::SAMPLE_RATE;
    // The voice starts at 0.9 seconds and lasts 0.2, so in a loop of one second its last tenth
    // wraps round to the start. The length is given in samples here, while Render takes seconds.
    const auto s = SoundSynth::RenderLoop({{0.9f, 0.2f, Wave::Sine, 440, 440, 0.5f, 0.001f, 0.0f}}, rate);
    ASSERT_EQ(s.size(), rate);
    // Leaving out 200 samples at the edges keeps the voice's rise and end from pulling the average
    // down.
    EXPECT_GT(Rms(s, 200, rate / 10 - 200), 0.3f);
    // Exactly zero, not merely quiet: between the wrapped tail and the voice's start nothing may
    // be mixed in.
    EXPECT_EQ(Rms(s, rate / 10 + 1, rate * 9 / 10 - 1), 0.0f);
    EXPECT_GT(Rms(s, rate * 9 / 10 + 200, rate), 0.3f);
}

TEST_P(Sound, IsTheSameEveryTimeAndBecomesANamedMonoClip) {
    EXPECT_EQ(SoundBank::Samples(GetParam()), SoundBank::Samples(GetParam()));
    const auto clip = SoundBank::Clip(GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), SoundBank::Name(GetParam()));
    EXPECT_EQ(clip->Channels(), 1);
    // With one channel a frame is a single sample, so the two counts must match.
    EXPECT_EQ(clip->Frames(), SoundBank::Samples(GetParam()).size());
    EXPECT_EQ(SoundBank::Clip(GetParam()), clip);  // made once
}

INSTANTIATE_TEST_SUITE_P(AllSounds, Sound, ::testing::ValuesIn(SoundBank::ALL),
                         [](const auto& info) { return std::string(SoundBank::Name(info.param)); });

TEST(SoundBank, EverySoundIsItsOwn) {
    std::set<std::vector<float>> distinct;
    // Equal sample lists collapse into one entry, so two identical sounds leave the set smaller
    // than the list.
    for (SoundId id : SoundBank::ALL) distinct.insert(SoundBank::Samples(id));
    EXPECT_EQ(distinct.size(), std::size(SoundBank::ALL));
}

TEST(SoundSynth, AVoiceSoundsOnlyWithinItsTime) {
    const auto s = SoundSynth::Render({{0.1f, 0.1f, Wave::Sine, 440, 440, 0.5f, 0.001f, 0.0f}}, 0.3f);
    const size_t rate = SoundSynth::SAMPLE_RATE;
    EXPECT_EQ(Rms(s, 0, rate / 10 - 1), 0.0f);
    EXPECT_GT(Rms(s, rate / 10 + 200, rate / 5 - 200), 0.3f);  // a sine of 0.5 has an RMS near 0.35
    EXPECT_EQ(Rms(s, rate / 5 + 1, s.size()), 0.0f);
}

// A sound device that plays into nothing and remembers what it was given.
class DeviceStandIn : public engine::NullAudioBackend {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> played;
    Voice Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop) override {
        // Records the clip first, then lets the null backend hand out the voice as usual.
        played.push_back(clip);
        return NullAudioBackend::Play(clip, volume, loop);
    }
    // Reports a device although nothing is heard, so that Install gives out sounds as it would on
    // a real machine.
    bool HasDevice() const override { return true; }
};

class GameSoundsTest : public ::testing::Test {
protected:
    // The sound hooks and the click sound are static and would outlive the test's world, so they
    // are cleared even when a test stops early at an ASSERT.
    void TearDown() override {
        game::Sfx::Clear();
        engine::UiSystem::clickSound = nullptr;
    }
};

TEST_F(GameSoundsTest, WithoutASoundDeviceNothingIsGivenAndNothingPlays) {
    engine::World world;
    world.AddSystem<engine::AudioSystem>(/*mute=*/true);
    GameSounds::Install();
    EXPECT_EQ(engine::UiSystem::clickSound, nullptr);
    game::Sfx::PlayMusic(game::Theme::Hunt);
    EXPECT_EQ(engine::AudioSystem::Current()->Music(), nullptr);
}

TEST_F(GameSoundsTest, WithADeviceEachCueSoundsItsOwnClipAndTheScenesTheirTunes) {
    engine::World world;
    auto backend = std::make_unique<DeviceStandIn>();
    // Taken before the backend is moved into the audio system, which then owns it; the reference
    // stays good because the object itself does not move.
    DeviceStandIn& device = *backend;
    auto& audio = world.AddSystem<engine::AudioSystem>(std::move(backend));
    GameSounds::Install();
    EXPECT_EQ(engine::UiSystem::clickSound, SoundBank::Clip(SoundId::ButtonTap));
    std::set<SoundId> heard;
    for (game::Cue cue : game::Sfx::CUES) {
        // Emptied for each cue, so that exactly one entry, at index 0, belongs to the cue played
        // next.
        device.played.clear();
        game::Sfx::Play(cue);
        ASSERT_EQ(device.played.size(), 1u);
        EXPECT_EQ(device.played[0], SoundBank::Clip(GameSounds::SoundOf(cue)));
        heard.insert(GameSounds::SoundOf(cue));
    }
    // Falls short if two cues share a sound, which the check of each cue by itself would not
    // notice.
    EXPECT_EQ(heard.size(), std::size(game::Sfx::CUES));

    for (game::Theme theme : game::Sfx::THEMES) {
        game::Sfx::PlayMusic(theme);
        EXPECT_EQ(audio.Music(), Tunes::Clip(theme));
    }
}

game::ListItemData Skins() {
    const auto text = game::DataFolder::ReadText("items/skins.json");
    EXPECT_TRUE(text);
    return engine::FromJson<game::ListItemData>(text.value_or("")).value_or(game::ListItemData{});
}

TEST(SkinTextures, EveryShippedSkinHasItsOwnLookNamedByItsId) {
    const auto skins = Skins();
    ASSERT_FALSE(skins.data.empty());
    std::set<std::vector<uint8_t>> looks;
    for (const auto& skin : skins.data) {
        SCOPED_TRACE(skin->name);
        EXPECT_TRUE(SkinTextures::HasLook(skin->name));
        const auto texture = SkinTextures::Build(skin->id, skin->name);
        EXPECT_EQ(texture->name, std::to_string(skin->id));
        EXPECT_EQ(texture->width(), SkinTextures::SIZE);
        // Opaque all over: the suit is never see-through.
        for (size_t i = 3; i < texture->Pixels().size(); i += 4) ASSERT_EQ(texture->Pixels()[i], 255);
        // Stores the pixels alone, without name or id, so two skins that look the same count once
        // and fail the size check below.
        looks.insert(texture->Pixels());
    }
    EXPECT_EQ(looks.size(), skins.data.size());
}

TEST(SkinTextures, TheSeamAtTheBackLinesUp) {
    // The body's u wraps around once: across the seam a pattern must change
    // no more than it does between any two neighbouring columns.
    for (const char* name : {"Camo", "Zebra", "Lava", "Mint", "Candy", "Ocean", "BiNgo"}) {
        const auto t = SkinTextures::Build(1, name);
        // Counts the rows in which two columns clearly differ, adding 1 when the channel
        // differences sum to more than 90. Grey 100 beside grey 130 sums to exactly 90 and does
        // not count; beside 131 it sums to 93 and does.
        auto jumps = [&](int a, int b) {
            int n = 0;
            for (int y = 0; y < t->height(); ++y) {
                const glm::u8vec4 p = t->GetPixel(a, y), q = t->GetPixel(b, y);
                n += std::abs(int(p.r) - int(q.r)) + std::abs(int(p.g) - int(q.g)) + std::abs(int(p.b) - int(q.b)) > 90;
            }
            return n;
        };
        // The roughest pair of neighbours inside the texture sets the limit, so a busy pattern is
        // allowed a busier seam than a plain one.
        int worst = 0;
        for (int x = 0; x + 1 < t->width(); ++x) worst = std::max(worst, jumps(x, x + 1));
        // The last column and column 0 are neighbours once the texture is wrapped round the body.
        EXPECT_LE(jumps(t->width() - 1, 0), worst) << name;
    }
}

}  // namespace
