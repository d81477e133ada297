/*
 * Drives the mixer without a sound device: each test starts voices on generated samples, pulls
 * frames through MixFor and checks the numbers that come out. Mixing is what moves time forward,
 * so the frame counts decide when voices end and how far glides get. Clicks are judged by the
 * largest jump between neighbouring samples.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"

namespace {

using engine::Mixer;

constexpr int RATE = 44100;

Mixer::Pcm Constant(float value, size_t frames) { return std::make_shared<std::vector<float>>(frames, value); }

std::vector<float> MixFor(Mixer& mixer, size_t frames) {
    // Samples of all channels lie interleaved, so the buffer holds frames times channels values.
    std::vector<float> out(frames * static_cast<size_t>(mixer.Channels()));
    mixer.Mix(out.data(), frames);
    return out;
}

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

float LargestStep(const std::vector<float>& s) {
    float step = 0.0f;
    // With two channels this also compares left with right, which works here because the same
    // constant plays in both.
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

TEST(Mixer, AQuietVoicePassesUntouchedAndALoudSumIsHeldUnderTheCeiling) {
    Mixer mixer(1, RATE);
    mixer.Play(Constant(0.3f, RATE), 1.0f, false);
    EXPECT_FLOAT_EQ(MixFor(mixer, 100).back(), 0.3f);

    for (int i = 0; i < 4; ++i) mixer.Play(Constant(0.6f, RATE), 1.0f, false);
    // The raw sum is 0.3 + 4 * 0.6 = 2.7, far over the ceiling.
    const auto loud = MixFor(mixer, 2000);
    EXPECT_LE(Peak(loud), Mixer::CEILING);
    EXPECT_GT(loud.back(), 0.85f);  // held, not muffled
}

TEST(Mixer, TheLimiterLetsGoSlowlyAfterAPeak) {
    Mixer mixer(1, RATE);
    mixer.Play(Constant(0.5f, RATE), 1.0f, false);
    mixer.Play(Constant(1.0f, 100), 1.0f, false);  // a short loud hit on top
    const auto out = MixFor(mixer, RATE / 2);
    EXPECT_LE(Peak(out), Mixer::CEILING);
    // The hit ends at frame 100, so the unlimited signal here is already 0.5 again.
    EXPECT_LT(out[200], 0.45f);               // right after the hit, still held down
    EXPECT_NEAR(out.back(), 0.5f, 0.01f);     // and back in full half a second later
    // Starts past frame 100, because the end of the hit is a real jump in the source.
    EXPECT_LT(LargestStep({out.begin() + 101, out.end()}), 0.01f);  // glides back, no jump
}

TEST(Mixer, MutingGlidesTheMasterToSilenceWithoutAClick) {
    Mixer mixer(2, RATE);
    const auto music = mixer.Play(Constant(0.5f, RATE), 1.0f, true);
    const auto shot = mixer.Play(Constant(0.3f, RATE), 1.0f, false);
    // Gets the voices sounding first, so that there is a level to glide down from.
    MixFor(mixer, 10);
    mixer.SetVolume(music, 0.0f);  // what the sound switch does to every voice
    mixer.SetVolume(shot, 0.0f);
    const auto out = MixFor(mixer, RATE / 20);
    EXPECT_LT(LargestStep(out), 0.01f);
    // The last 200 samples are 100 stereo frames, and they must be exactly zero, not merely close
    // to it.
    EXPECT_EQ(Peak({out.end() - 200, out.end()}), 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(music));  // silent, not stopped: unmuting brings it back
}

TEST(Mixer, ALoopGoesRoundAndAOneShotEnds) {
    Mixer mixer(1, RATE);
    auto ramp = std::make_shared<std::vector<float>>();
    for (int i = 0; i < 10; ++i) ramp->push_back(0.01f * static_cast<float>(i));
    const auto loop = mixer.Play(ramp, 1.0f, true);
    const auto once = mixer.Play(Constant(0.1f, 5), 1.0f, false);
    const auto out = MixFor(mixer, 25);
    // Both voices sound at frame 4: 0.04 from the ramp plus 0.1. The one-shot has only frames 0 to
    // 4, so frame 5 is the ramp alone, and frame 24 is ramp entry 24 - 20 = 4.
    EXPECT_FLOAT_EQ(out[4], 0.14f);
    EXPECT_FLOAT_EQ(out[5], 0.05f);
    EXPECT_FLOAT_EQ(out[10], 0.0f);  // the loop from its start
    EXPECT_FLOAT_EQ(out[24], 0.04f);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_FALSE(mixer.IsPlaying(once));
}

TEST(Mixer, AStopFadesOutAndAPauseHoldsEveryVoiceWhereItWas) {
    Mixer mixer(1, RATE);
    const auto a = mixer.Play(Constant(0.5f, RATE), 1.0f, false);
    MixFor(mixer, 10);
    mixer.Stop(a);
    // A stopped voice reports so at once, while its fade is still to be mixed.
    EXPECT_FALSE(mixer.IsPlaying(a));
    const auto fade = MixFor(mixer, 1000);
    EXPECT_LT(LargestStep(fade), 0.01f);
    EXPECT_EQ(fade.back(), 0.0f);

    // A slowly rising ramp makes the output show the play position: frame n reads 0.5 * n / RATE.
    auto ramp = std::make_shared<std::vector<float>>();
    for (int i = 0; i < RATE; ++i) ramp->push_back(0.5f * static_cast<float>(i) / RATE);
    mixer.Play(ramp, 1.0f, false);
    MixFor(mixer, 1000);
    mixer.SetPaused(true);
    const auto held = MixFor(mixer, RATE / 10);
    EXPECT_LT(LargestStep(held), 0.01f);
    EXPECT_EQ(held.back(), 0.0f);
    mixer.SetPaused(false);
    const auto resumed = MixFor(mixer, 1000);
    // The glides of pause and resume took under a thousand frames each: far less than a tenth of a second passed.
    EXPECT_LT(resumed.back(), 0.5f * 3000.0f / RATE);
}

TEST(Mixer, NothingToPlayIsRefusedAndSoIsAVoiceTooMany) {
    Mixer mixer(1, RATE);
    // A handle of 0 means refused. The loop below then fills every voice, which shows that these
    // refusals took up none.
    EXPECT_EQ(mixer.Play(nullptr, 1.0f, false), 0u);
    EXPECT_EQ(mixer.Play(Constant(0.0f, 0), 1.0f, false), 0u);
    for (size_t i = 0; i < Mixer::MAX_VOICES; ++i) ASSERT_NE(mixer.Play(Constant(0.01f, 10), 1.0f, false), 0u);
    EXPECT_EQ(mixer.Play(Constant(0.01f, 10), 1.0f, false), 0u);
    // Twenty frames outlast the ten-frame voices, so all of them end in this mix.
    MixFor(mixer, 20);
    EXPECT_NE(mixer.Play(Constant(0.01f, 10), 1.0f, false), 0u);  // the ended ones made room
}

}  // namespace
