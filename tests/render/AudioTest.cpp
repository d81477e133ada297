#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::AudioBackend;
using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

// 0.1 s of a 440 Hz tone at 44.1 kHz.
std::shared_ptr<AudioClip> Beep() {
    std::vector<float> s(4410);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(float(i) * 0.0627f);
    return AudioClip::FromFloats("beep", s);
}

// Remembers the last volume each voice was given.
class RecordingBackend : public engine::NullAudioBackend {
public:
    std::map<Voice, float> volumes;
    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
        const Voice v = NullAudioBackend::Play(clip, volume, loop);
        volumes[v] = volume;
        return v;
    }
    void SetVolume(Voice voice, float volume) override { volumes[voice] = volume; }
};

class AudioTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AudioListener::volume = 1.0f; }

    AudioSource* MakeSource(bool playOnAwake = false) {
        engine::World::BuildScope scope;  // fields in place before OnEnable
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->playOnAwake = playOnAwake;
        source->clip = Beep();
        return source;
    }
};

TEST_F(AudioTest, ClipKeepsWholeFramesAndItsLength) {
    const auto clip = AudioClip::Create("s", std::vector<int16_t>(8821), 2, 44100);
    EXPECT_EQ(clip->Frames(), 4410u);
    EXPECT_NEAR(clip->Length(), 0.1f, 1e-6f);
    EXPECT_THROW(AudioClip::Create("bad", {}, 3, 44100), std::invalid_argument);
    EXPECT_EQ(AudioClip::FromFloats("c", {2.0f, -2.0f})->Samples(), (std::vector<int16_t>{32767, -32767}));
}

TEST_F(AudioTest, NullBackendPlaysForTheClipsLengthWithoutADevice) {
    engine::World world;
    auto& audio = world.AddSystem<AudioSystem>(/*mute=*/true);
    EXPECT_FALSE(audio.HasDevice());
    AudioSource* source = MakeSource();

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.RunFrames(3);  // 0.05 s of a 0.1 s clip
    EXPECT_TRUE(source->isPlaying());
    world.RunFrames(5);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    world.RunFrames(30);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsTimeAndDisablingStops) {
    engine::World world;
    auto& audio = world.AddSystem<AudioSystem>(true);
    AudioSource* source = MakeSource();
    source->Play();
    audio.SetPaused(true);
    world.RunFrames(20);
    EXPECT_TRUE(source->isPlaying());
    audio.SetPaused(false);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndOneShotsStopWithTheSource) {
    engine::World world;
    world.AddSystem<AudioSystem>(true);
    AudioSource* source = MakeSource(/*playOnAwake=*/true);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    source->PlayOneShot(Beep());
    source->PlayOneShot(Beep());
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ListenerVolumeScalesEveryVoiceAtTheEndOfTheFrame) {
    engine::World world;
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& rec = *backend;
    world.AddSystem<AudioSystem>(std::move(backend));
    AudioSource* source = MakeSource();
    source->loop = true;
    source->volume = 0.5f;
    engine::AudioListener::volume = 0.0f;
    source->Play();
    source->PlayOneShot(Beep(), 0.5f);
    ASSERT_EQ(rec.volumes.size(), 2u);
    for (const auto& [voice, v] : rec.volumes) EXPECT_EQ(v, 0.0f);

    engine::AudioListener::volume = 1.0f;
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(rec.volumes.begin()->second, 0.5f);
    EXPECT_FLOAT_EQ(rec.volumes.rbegin()->second, 0.25f);
}

TEST_F(AudioTest, WithoutAnAudioSystemPlayingIsANoOp) {
    engine::World world;
    AudioSource* source = MakeSource();
    source->Play();
    source->PlayOneShot(Beep());
    world.Step(1.0f / 60);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MixerBackendPlaysOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::World world;
    auto& audio = world.AddSystem<AudioSystem>(false);
    ASSERT_TRUE(audio.HasDevice());
    AudioSource* source = MakeSource();
    source->loop = true;
    source->Play();
    world.Step(1.0f / 60);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ADeviceThatWillNotOpenFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::World world;
    auto& audio = world.AddSystem<AudioSystem>(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(audio.HasDevice());
    AudioSource* source = MakeSource();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
