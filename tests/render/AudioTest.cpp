/*
 * Checks sound from single clips up to music, mostly without a real device. A typical test puts an
 * AudioSystem in a World, makes a source, then steps the world so that voices age and volumes
 * reach the backend. RecordingBackend sits where the device would and keeps what it was told, so a
 * test can ask how loud a clip is. MusicTest builds on it for crossfades and for sounds the system
 * plays itself. Listener volume, time scale and click sound are shared by the whole process, so
 * they are put back afterwards.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::AudioBackend;
using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

// 0.1 s of a 440 Hz tone at 44.1 kHz.
std::shared_ptr<AudioClip> Beep() {
    // 4410 samples at 44100 a second make 0.1 s, and 0.0627 is the phase step 2π × 440 / 44100.
    std::vector<float> s(4410);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(float(i) * 0.0627f);
    return AudioClip::FromFloats("beep", s);
}

// Remembers the clip of each voice and the last volume it was given.
class RecordingBackend : public engine::NullAudioBackend {
public:
    std::map<Voice, float> volumes;
    // No entry is erased, so its size counts the voices ever started, not those still sounding.
    std::map<Voice, std::shared_ptr<AudioClip>> clips;
    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
        // The base class gives out the voice number and knows when a clip has ended; this only
        // notes what was asked for.
        const Voice v = NullAudioBackend::Play(clip, volume, loop);
        volumes[v] = volume;
        clips[v] = clip;
        return v;
    }
    Voice VoiceOf(const std::shared_ptr<AudioClip>& clip) const {
        // Ended voices stay in the map, so IsPlaying is asked too. Clips are compared by pointer:
        // two calls of Beep give equal samples but different clips.
        for (const auto& [v, c] : clips)
            if (c == clip && IsPlaying(v)) return v;
        // 0 stands for no voice, which VolumeOf relies on.
        return 0;
    }
    void SetVolume(Voice voice, float volume) override { volumes[voice] = volume; }
};

class AudioTest : public ::testing::Test {
protected:
    // The volume is static, so a test that left it at 0 would mute the ones after it.
    void TearDown() override { engine::AudioListener::volume = 1.0f; }

    // Needs a live World, with its AudioSystem already added if the source is to sound: with
    // playOnAwake it starts as the scope closes on return.
    AudioSource* MakeSource(bool playOnAwake = false) {
        engine::World::BuildScope scope;  // fields in place before OnEnable
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->playOnAwake = playOnAwake;
        source->clip = Beep();
        return source;
    }
};

TEST_F(AudioTest, ClipKeepsWholeFramesAndItsLength) {
    // 8821 values in two channels are 4410 whole frames and one value over, which is dropped; 4410
    // / 44100 gives the 0.1 s.
    const auto clip = AudioClip::Create("s", std::vector<int16_t>(8821), 2, 44100);
    EXPECT_EQ(clip->Frames(), 4410u);
    EXPECT_NEAR(clip->Length(), 0.1f, 1e-6f);
    EXPECT_THROW(AudioClip::Create("bad", {}, 3, 44100), std::invalid_argument);
    // Values are clamped to ±1 and scaled by 32767, so the lowest here is -32767, not -32768.
    EXPECT_EQ(AudioClip::FromFloats("c", {2.0f, -2.0f})->Samples(), (std::vector<int16_t>{32767, -32767}));
}

// Its length is known at once; the samples are worked out when first read,
// once, as FromFloats would make them.
TEST_F(AudioTest, ClipMadeLaterSynthesizesOnlyWhenItsSamplesAreRead) {
    int made = 0;
    const auto clip = AudioClip::Later("later", 2, [&made] {
        ++made;
        return std::vector<float>{2.0f, -0.5f};
    });
    EXPECT_EQ(clip->Frames(), 2u);
    EXPECT_NEAR(clip->Length(), 2.0f / 44100.0f, 1e-9f);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->Samples(), AudioClip::FromFloats("now", {2.0f, -0.5f})->Samples());
    // A second read, so that the count below shows the samples are kept and not made again.
    EXPECT_EQ(clip->Samples().size(), 2u);
    EXPECT_EQ(made, 1);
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
    // Eight frames in all, about 0.13 s, outlast the clip.
    world.RunFrames(5);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // 30 frames are 0.5 s, five times the clip, so only looping keeps it on.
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
    // 20 frames are 0.33 s, over three times the clip: it would have ended if time had run on.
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
    // Two one-shots overlap here, and the single Stop below must end both.
    source->PlayOneShot(Beep());
    source->PlayOneShot(Beep());
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ListenerVolumeScalesEveryVoiceAtTheEndOfTheFrame) {
    engine::World world;
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, since the system owns the backend from then on.
    RecordingBackend& rec = *backend;
    world.AddSystem<AudioSystem>(std::move(backend));
    AudioSource* source = MakeSource();
    source->loop = true;
    source->volume = 0.5f;
    // Set before anything plays, so the voices must start at zero and not be turned down a frame
    // later.
    engine::AudioListener::volume = 0.0f;
    source->Play();
    source->PlayOneShot(Beep(), 0.5f);
    ASSERT_EQ(rec.volumes.size(), 2u);
    for (const auto& [voice, v] : rec.volumes) EXPECT_EQ(v, 0.0f);

    engine::AudioListener::volume = 1.0f;
    world.Step(1.0f / 60);
    // The map is ordered by voice number and later voices get higher ones: first the loop at 0.5 ×
    // 1, last the one-shot at source volume 0.5 × its own 0.5 = 0.25.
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
    // SDL picks its driver when audio is opened, so this has to come before the system is added.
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
    // The system has already tried the bad name by now; later tests in this process get the dummy
    // driver again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(audio.HasDevice());
    AudioSource* source = MakeSource();
    source->Play();
    // Without a device a source still counts as playing, so game code that waits for a sound
    // behaves the same.
    EXPECT_TRUE(source->isPlaying());
}

class MusicTest : public AudioTest {
protected:
    engine::World world;
    RecordingBackend* rec = nullptr;
    AudioSystem* audio = nullptr;
    // Same samples but two separate clips, which is how VoiceOf tells the tunes apart.
    const std::shared_ptr<AudioClip> hunt = Beep(), screens = Beep();

    MusicTest() {
        auto backend = std::make_unique<RecordingBackend>();
        // Both raw pointers are good as long as world, which keeps the system, which in turn keeps
        // the backend.
        rec = backend.get();
        audio = &world.AddSystem<AudioSystem>(std::move(backend));
        engine::Time::Reset();
    }
    float VolumeOf(const std::shared_ptr<AudioClip>& tune) const {
        const auto v = rec->VoiceOf(tune);
        return v ? rec->volumes.at(v) : -1.0f;  // -1: not playing
    }
};

TEST_F(MusicTest, ANewTuneCrossfadesInAndTheOldOneStopsOnceSilent) {
    audio->PlayMusic(hunt, 1.0f);
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(VolumeOf(hunt), 1.0f);
    EXPECT_TRUE(rec->IsPlaying(rec->VoiceOf(hunt)));  // a tune loops: 0.1 s long, still on after 1 s

    audio->PlayMusic(screens, 1.0f);
    // Music names the tune asked for last, even while the old one is still heard.
    EXPECT_EQ(audio->Music(), screens);
    world.RunSeconds(0.5f);
    // Halfway each is at 0.71 (equal power), not 0.5: no dip in the middle.
    EXPECT_NEAR(VolumeOf(hunt), 0.71f, 0.03f);
    EXPECT_NEAR(VolumeOf(screens), 0.71f, 0.03f);
    world.RunSeconds(0.6f);
    // 1.1 s after the change the 1 s fade is over, and the old voice has been stopped, not just
    // turned down to 0.
    EXPECT_EQ(VolumeOf(hunt), -1.0f);
    EXPECT_FLOAT_EQ(VolumeOf(screens), 1.0f);
}

TEST_F(MusicTest, AskingForTheTuneThatPlaysLetsItPlayOn) {
    audio->PlayMusic(hunt, 0.5f);
    world.RunSeconds(1.0f);
    const auto voice = rec->VoiceOf(hunt);
    audio->PlayMusic(hunt, 0.5f);  // the next level of the hunt
    world.RunSeconds(0.1f);
    // The same voice at full volume, with one clip recorded, shows that neither a new start nor a
    // new fade took place.
    EXPECT_EQ(rec->VoiceOf(hunt), voice);
    EXPECT_FLOAT_EQ(VolumeOf(hunt), 1.0f);
    EXPECT_EQ(rec->clips.size(), 1u);
}

TEST_F(MusicTest, ATuneCalledBackWhileFadingOutReturnsFromWhereItWas) {
    audio->PlayMusic(hunt, 1.0f);
    world.RunSeconds(1.0f);
    audio->PlayMusic(screens, 1.0f);
    world.RunSeconds(0.25f);
    audio->PlayMusic(hunt, 1.0f);
    EXPECT_EQ(audio->Music(), hunt);
    // Only a quarter of the fade had passed, so 0.25 s brings the tune back to full; a fade from
    // silence would need the whole second.
    world.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(VolumeOf(hunt), 1.0f);
    // One voice was ever started for this tune: the fading one was turned round, not joined by a
    // second.
    EXPECT_EQ(std::count_if(rec->clips.begin(), rec->clips.end(), [&](const auto& c) { return c.second == hunt; }), 1);
}

TEST_F(MusicTest, TheSoundSwitchSilencesMusicAndLooseSoundsAtOnceEvenWhileTheGameStandsStill) {
    // With a fade of 0 s the tune is at full volume after a single step.
    audio->PlayMusic(hunt, 0.0f);
    audio->PlayOneShot(screens, 0.5f);
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(VolumeOf(hunt), 1.0f);
    EXPECT_FLOAT_EQ(VolumeOf(screens), 0.5f);

    engine::Time::timeScale = 0.0f;  // a popup holds the level
    engine::AudioListener::volume = 0.0f;
    // Game time does not advance in this step, yet the new listener volume must still reach the
    // voices.
    world.Step(1.0f / 60);
    EXPECT_EQ(VolumeOf(hunt), 0.0f);
    EXPECT_EQ(VolumeOf(screens), 0.0f);
    audio->PlayOneShot(screens);
    // The highest voice number is the sound just started; no step has run since, so Play itself
    // was given 0.
    EXPECT_EQ(rec->volumes.rbegin()->second, 0.0f);  // starts silent too

    engine::AudioListener::volume = 1.0f;
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(VolumeOf(hunt), 1.0f);
    engine::Time::timeScale = 1.0f;
}

TEST_F(MusicTest, NoTuneFadesTheMusicOut) {
    audio->PlayMusic(hunt, 0.5f);
    world.RunSeconds(0.5f);
    audio->PlayMusic(nullptr, 0.5f);
    EXPECT_EQ(audio->Music(), nullptr);
    // 0.6 s is a little more than the 0.5 s fade, so the voice must have ended and not merely be
    // quiet.
    world.RunSeconds(0.6f);
    EXPECT_EQ(VolumeOf(hunt), -1.0f);
}

TEST_F(MusicTest, AClickOnAWidgetTapsOnceAndAPressThatSlidesOffDoesNot) {
    engine::ScriptedInput script;
    world.AddSystem<engine::InputSystem>().AddSource(&script);
    world.AddSystem<engine::UiSystem>().draw = false;
    engine::Screen::SetSize(540, 960);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* o = engine::GameObject::Create("Button", canvas->transform());
    o->AddComponent<engine::Image>();
    engine::RectTransform::Of(o)->sizeDelta = {200, 100};
    int clicks = 0;
    o->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    engine::UiSystem::clickSound = screens;

    const glm::vec2 centre = engine::RectTransform::Of(o)->ScreenCenter();
    script.Tap(centre);
    world.RunFrames(2);
    // Pressed on the button but let go near the screen's corner, well off it, so neither a click
    // nor a tap sound may follow.
    script.Drag(centre, {10, 10}, 3);
    script.Release({10, 10});
    world.RunFrames(6);
    // The click sound and the input state outlive this test's world, so both are cleared for the
    // next one.
    engine::UiSystem::clickSound = nullptr;
    engine::Input::Reset();

    EXPECT_EQ(clicks, 1);
    // One voice in all: the first tap made its sound and the drag added none.
    EXPECT_EQ(rec->clips.size(), 1u);
    EXPECT_EQ(rec->clips.begin()->second, screens);
}

}  // namespace
