#include "content/sounds/SoundBank.h"

#include <cmath>
#include <map>

#include "content/sounds/SoundSynth.h"
#include "engine/audio/AudioClip.h"

namespace content {

namespace {

// How loud each kind of sound peaks. Quick, bright sounds peak lower: the
// ear hears their attack as louder than a round sound of the same peak.
enum class Kind { Step, Tap, Hit, Cue, Sting };

float PeakOf(Kind kind) {
    switch (kind) {
        case Kind::Step: return 0.30f;
        case Kind::Tap: return 0.28f;
        case Kind::Hit: return 0.62f;
        case Kind::Cue: return 0.50f;
        case Kind::Sting: return 0.55f;
    }
    return 0.5f;
}

// A long held tone at the same peak as a click sounds far louder: no sound
// is louder on average than this.
constexpr float MAX_RMS = 0.13f;

struct Recipe {
    std::string_view name;
    Kind kind;
    float length;
    uint32_t noiseSeed;
    std::vector<Voice> voices;
};

// Notes of the stings.
constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.5f;
constexpr float A4 = 440.0f, F4 = 349.23f, D4 = 293.66f, B5 = 987.77f, E6 = 1318.5f;

const Recipe& RecipeOf(SoundId id) {
    static const std::map<SoundId, Recipe> recipes = {
        // Soft rubber soles: a dull thud and a little scuff.
        {SoundId::Step1, {"Step1", Kind::Step, 0.12f, 11, {
            {0.0f, 0.10f, Wave::Sine, 140, 70, 0.6f, 0.003f, 40},
            {0.0f, 0.06f, Wave::Noise, 1, 1, 0.25f, 0.002f, 60, 1800}}}},
        {SoundId::Step2, {"Step2", Kind::Step, 0.12f, 12, {
            {0.0f, 0.10f, Wave::Sine, 120, 60, 0.6f, 0.003f, 40},
            {0.0f, 0.06f, Wave::Noise, 1, 1, 0.25f, 0.002f, 60, 1500}}}},
        // A quick whoosh, a thin metal ring and the dull thud of the hit.
        {SoundId::Knife, {"Knife", Kind::Hit, 0.4f, 21, {
            {0.0f, 0.18f, Wave::Noise, 1, 1, 0.5f, 0.06f, 18, 3500},
            {0.12f, 0.26f, Wave::Sine, 2600, 2500, 0.18f, 0.002f, 14, 0, 0.06f},
            {0.12f, 0.26f, Wave::Sine, 3900, 3800, 0.08f, 0.002f, 18, 0, 0.06f},
            {0.12f, 0.16f, Wave::Sine, 150, 60, 0.6f, 0.003f, 22, 0, 0.04f}}}},
        // A crack of darkened noise over a low punch.
        {SoundId::GunShot, {"GunShot", Kind::Hit, 0.45f, 31, {
            {0.0f, 0.35f, Wave::Noise, 1, 1, 0.8f, 0.002f, 16, 3200, 0.08f},
            {0.0f, 0.28f, Wave::Sine, 160, 45, 0.8f, 0.003f, 12, 0, 0.08f}}}},
        // Three strokes of a bristle broom.
        {SoundId::Sweep, {"Sweep", Kind::Cue, 1.0f, 35, {
            {0.00f, 0.28f, Wave::Noise, 1, 1, 0.5f, 0.10f, 9, 2400, 0.08f},
            {0.33f, 0.28f, Wave::Noise, 1, 1, 0.45f, 0.10f, 9, 2000, 0.08f},
            {0.66f, 0.30f, Wave::Noise, 1, 1, 0.5f, 0.10f, 9, 2600, 0.1f}}}},
        // The hiss of a sliding door ending in a clunk.
        {SoundId::Door, {"Door", Kind::Cue, 0.6f, 41, {
            {0.0f, 0.45f, Wave::Noise, 1, 1, 0.35f, 0.1f, 3, 900, 0.08f},
            {0.42f, 0.16f, Wave::Sine, 110, 70, 0.6f, 0.002f, 25, 0, 0.04f},
            {0.42f, 0.08f, Wave::Noise, 1, 1, 0.3f, 0.001f, 50, 1200}}}},
        // A hollow metal clank.
        {SoundId::VentHatch, {"VentHatch", Kind::Cue, 0.5f, 51, {
            {0.0f, 0.45f, Wave::Sine, 420, 400, 0.4f, 0.001f, 9, 0, 0.1f},
            {0.0f, 0.45f, Wave::Sine, 1130, 1100, 0.25f, 0.001f, 12, 0, 0.1f},
            {0.0f, 0.45f, Wave::Sine, 2210, 2200, 0.12f, 0.001f, 16, 0, 0.1f},
            {0.0f, 0.05f, Wave::Noise, 1, 1, 0.4f, 0.001f, 70, 4000}}}},
        // The switch clicks and the ship's hum winds down.
        {SoundId::LightSwitch, {"LightSwitch", Kind::Cue, 0.8f, 55, {
            {0.0f, 0.03f, Wave::Noise, 1, 1, 0.5f, 0.001f, 90, 5000},
            {0.0f, 0.05f, Wave::Sine, 1800, 1200, 0.3f, 0.001f, 60},
            {0.03f, 0.75f, Wave::Triangle, 240, 60, 0.35f, 0.02f, 2.5f, 1200, 0.2f},
            {0.03f, 0.75f, Wave::Sine, 120, 30, 0.3f, 0.02f, 2.5f, 0, 0.2f}}}},
        // Two-tone alert, round rather than piercing.
        {SoundId::Alarm, {"Alarm", Kind::Cue, 0.9f, 61, {
            {0.0f, 0.42f, Wave::Square, 880, 880, 0.2f, 0.02f, 0.8f, 1600, 0.04f},
            {0.0f, 0.42f, Wave::Sine, 880, 880, 0.3f, 0.02f, 0.8f, 0, 0.04f},
            {0.45f, 0.42f, Wave::Square, 660, 660, 0.2f, 0.02f, 0.8f, 1600, 0.06f},
            {0.45f, 0.42f, Wave::Sine, 660, 660, 0.3f, 0.02f, 0.8f, 0, 0.06f}}}},
        // Two bright chimes.
        {SoundId::Coins, {"Coins", Kind::Cue, 0.4f, 71, {
            {0.0f, 0.12f, Wave::Triangle, B5, B5, 0.4f, 0.002f, 12, 0, 0.03f},
            {0.08f, 0.3f, Wave::Triangle, E6, E6, 0.4f, 0.002f, 9, 0, 0.06f}}}},
        // A wet splat and a squish.
        {SoundId::FruitSlash1, {"FruitSlash1", Kind::Hit, 0.3f, 81, {
            {0.0f, 0.12f, Wave::Noise, 1, 1, 0.5f, 0.03f, 20, 4000},
            {0.06f, 0.2f, Wave::Noise, 1, 1, 0.5f, 0.002f, 16, 800, 0.05f},
            {0.06f, 0.15f, Wave::Sine, 300, 120, 0.3f, 0.002f, 20}}}},
        {SoundId::FruitSlash2, {"FruitSlash2", Kind::Hit, 0.3f, 82, {
            {0.0f, 0.12f, Wave::Noise, 1, 1, 0.5f, 0.03f, 20, 5000},
            {0.05f, 0.2f, Wave::Noise, 1, 1, 0.5f, 0.002f, 16, 1000, 0.05f},
            {0.05f, 0.15f, Wave::Sine, 360, 150, 0.3f, 0.002f, 20}}}},
        // A round little pop.
        {SoundId::ButtonTap, {"ButtonTap", Kind::Tap, 0.08f, 91, {
            {0.0f, 0.07f, Wave::Sine, 1400, 700, 0.5f, 0.002f, 50, 0, 0.02f}}}},
        // Rising major arpeggio.
        {SoundId::Win, {"Win", Kind::Sting, 1.1f, 101, {
            {0.00f, 0.25f, Wave::Triangle, C5, C5, 0.4f, 0.005f, 4, 0, 0.05f},
            {0.15f, 0.25f, Wave::Triangle, E5, E5, 0.4f, 0.005f, 4, 0, 0.05f},
            {0.30f, 0.25f, Wave::Triangle, G5, G5, 0.4f, 0.005f, 4, 0, 0.05f},
            {0.45f, 0.6f, Wave::Triangle, C6, C6, 0.45f, 0.005f, 2.5f, 0, 0.25f},
            {0.45f, 0.6f, Wave::Sine, C5, C5, 0.25f, 0.005f, 2.5f, 0, 0.25f}}}},
        // Falling minor steps, the last one sagging.
        {SoundId::Lose, {"Lose", Kind::Sting, 1.2f, 111, {
            {0.00f, 0.3f, Wave::Saw, A4, A4, 0.25f, 0.01f, 3, 1500, 0.05f},
            {0.28f, 0.3f, Wave::Saw, F4, F4, 0.25f, 0.01f, 3, 1500, 0.05f},
            {0.56f, 0.6f, Wave::Saw, D4, D4 * 0.94f, 0.3f, 0.01f, 2, 1200, 0.25f}}}},
    };
    return recipes.at(id);
}

}  // namespace

std::string_view SoundBank::Name(SoundId id) { return RecipeOf(id).name; }

std::vector<float> SoundBank::Samples(SoundId id) {
    const Recipe& r = RecipeOf(id);
    std::vector<float> samples = SoundSynth::Render(r.voices, r.length, r.noiseSeed);
    SoundSynth::Normalize(samples, PeakOf(r.kind));
    double sum = 0.0;
    for (float v : samples) sum += double(v) * v;
    const auto rms = static_cast<float>(std::sqrt(sum / double(samples.size())));
    if (rms > MAX_RMS)
        for (float& v : samples) v *= MAX_RMS / rms;
    return samples;
}

std::shared_ptr<engine::AudioClip> SoundBank::Clip(SoundId id) {
    static std::map<SoundId, std::shared_ptr<engine::AudioClip>> clips;
    auto& clip = clips[id];
    if (!clip)
        clip = engine::AudioClip::Later(std::string(Name(id)), SoundSynth::SampleCount(RecipeOf(id).length),
                                        [id] { return Samples(id); }, 1, SoundSynth::SAMPLE_RATE);
    return clip;
}

}  // namespace content
