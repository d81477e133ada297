#include "content/sounds/SoundBank.h"

#include <map>

#include "content/sounds/SoundSynth.h"
#include "engine/audio/AudioClip.h"

namespace content {

namespace {

struct Recipe {
    std::string_view name;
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
        {SoundId::Step1, {"Step1", 0.12f, 11, {
            {0.0f, 0.10f, Wave::Sine, 140, 70, 0.6f, 0.003f, 40},
            {0.0f, 0.06f, Wave::Noise, 1, 1, 0.25f, 0.002f, 60, 1800}}}},
        {SoundId::Step2, {"Step2", 0.12f, 12, {
            {0.0f, 0.10f, Wave::Sine, 120, 60, 0.6f, 0.003f, 40},
            {0.0f, 0.06f, Wave::Noise, 1, 1, 0.25f, 0.002f, 60, 1500}}}},
        // A quick whoosh and a thin metal ring.
        {SoundId::Knife, {"Knife", 0.35f, 21, {
            {0.0f, 0.18f, Wave::Noise, 1, 1, 0.5f, 0.06f, 18, 3500},
            {0.12f, 0.22f, Wave::Sine, 2600, 2500, 0.25f, 0.002f, 14},
            {0.12f, 0.22f, Wave::Sine, 3900, 3800, 0.12f, 0.002f, 18}}}},
        // A crack of noise over a low punch.
        {SoundId::GunShot, {"GunShot", 0.45f, 31, {
            {0.0f, 0.35f, Wave::Noise, 1, 1, 0.9f, 0.001f, 14, 5000},
            {0.0f, 0.25f, Wave::Sine, 160, 45, 0.8f, 0.002f, 12}}}},
        // The hiss of a sliding door ending in a clunk.
        {SoundId::Door, {"Door", 0.6f, 41, {
            {0.0f, 0.45f, Wave::Noise, 1, 1, 0.35f, 0.1f, 3, 900},
            {0.42f, 0.16f, Wave::Sine, 110, 70, 0.6f, 0.002f, 25},
            {0.42f, 0.08f, Wave::Noise, 1, 1, 0.3f, 0.001f, 50, 1200}}}},
        // A hollow metal clank.
        {SoundId::VentHatch, {"VentHatch", 0.5f, 51, {
            {0.0f, 0.45f, Wave::Sine, 420, 400, 0.4f, 0.001f, 9},
            {0.0f, 0.45f, Wave::Sine, 1130, 1100, 0.25f, 0.001f, 12},
            {0.0f, 0.45f, Wave::Sine, 2210, 2200, 0.12f, 0.001f, 16},
            {0.0f, 0.05f, Wave::Noise, 1, 1, 0.4f, 0.001f, 70, 4000}}}},
        // Two-tone siren.
        {SoundId::Alarm, {"Alarm", 0.9f, 61, {
            {0.0f, 0.44f, Wave::Square, 880, 880, 0.25f, 0.01f, 0.5f, 3000},
            {0.45f, 0.44f, Wave::Square, 660, 660, 0.25f, 0.01f, 0.5f, 3000}}}},
        // Two bright chimes.
        {SoundId::Coins, {"Coins", 0.4f, 71, {
            {0.0f, 0.12f, Wave::Triangle, B5, B5, 0.4f, 0.002f, 12},
            {0.08f, 0.3f, Wave::Triangle, E6, E6, 0.4f, 0.002f, 9}}}},
        // A wet splat and a squish.
        {SoundId::FruitSlash1, {"FruitSlash1", 0.3f, 81, {
            {0.0f, 0.12f, Wave::Noise, 1, 1, 0.5f, 0.03f, 20, 4000},
            {0.06f, 0.2f, Wave::Noise, 1, 1, 0.5f, 0.002f, 16, 800},
            {0.06f, 0.15f, Wave::Sine, 300, 120, 0.3f, 0.002f, 20}}}},
        {SoundId::FruitSlash2, {"FruitSlash2", 0.3f, 82, {
            {0.0f, 0.12f, Wave::Noise, 1, 1, 0.5f, 0.03f, 20, 5000},
            {0.05f, 0.2f, Wave::Noise, 1, 1, 0.5f, 0.002f, 16, 1000},
            {0.05f, 0.15f, Wave::Sine, 360, 150, 0.3f, 0.002f, 20}}}},
        // A round little pop.
        {SoundId::ButtonTap, {"ButtonTap", 0.08f, 91, {
            {0.0f, 0.07f, Wave::Sine, 1400, 700, 0.5f, 0.002f, 50}}}},
        // Rising major arpeggio.
        {SoundId::Win, {"Win", 1.1f, 101, {
            {0.00f, 0.25f, Wave::Triangle, C5, C5, 0.4f, 0.005f, 4},
            {0.15f, 0.25f, Wave::Triangle, E5, E5, 0.4f, 0.005f, 4},
            {0.30f, 0.25f, Wave::Triangle, G5, G5, 0.4f, 0.005f, 4},
            {0.45f, 0.6f, Wave::Triangle, C6, C6, 0.45f, 0.005f, 2.5f},
            {0.45f, 0.6f, Wave::Sine, C5, C5, 0.25f, 0.005f, 2.5f}}}},
        // Falling minor steps, the last one sagging.
        {SoundId::Lose, {"Lose", 1.2f, 111, {
            {0.00f, 0.3f, Wave::Saw, A4, A4, 0.25f, 0.01f, 3, 1500},
            {0.28f, 0.3f, Wave::Saw, F4, F4, 0.25f, 0.01f, 3, 1500},
            {0.56f, 0.6f, Wave::Saw, D4, D4 * 0.94f, 0.3f, 0.01f, 2, 1200}}}},
    };
    return recipes.at(id);
}

}  // namespace

std::string_view SoundBank::Name(SoundId id) { return RecipeOf(id).name; }

std::vector<float> SoundBank::Samples(SoundId id) {
    const Recipe& r = RecipeOf(id);
    return SoundSynth::Render(r.voices, r.length, r.noiseSeed);
}

std::shared_ptr<engine::AudioClip> SoundBank::Clip(SoundId id) {
    static std::map<SoundId, std::shared_ptr<engine::AudioClip>> clips;
    auto& clip = clips[id];
    if (!clip) clip = engine::AudioClip::FromFloats(std::string(Name(id)), Samples(id), 1, SoundSynth::SAMPLE_RATE);
    return clip;
}

}  // namespace content
