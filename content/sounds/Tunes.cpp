/*
 * Writes the two music loops as note tables and renders them to samples. ScoreOf supplies a
 * theme's score, Band and Bells unroll its one-bar patterns over the four chords into voices, and
 * RenderLoop mixes each list into a buffer of the same length. The bells get their echo before
 * they are added to the band, and the sum is normalized last so that PEAK holds for the finished
 * mix. Clip keeps one finished clip per theme.
 */
#include "content/sounds/Tunes.h"

#include <array>
#include <cmath>
#include <map>

#include "content/sounds/SoundSynth.h"
#include "engine/audio/AudioClip.h"

namespace content {

namespace {

// A note at `beat` of every bar; `note` counts semitones above the bar's
// chord root for the bass, chord tones (three to an octave) for the bells.
struct Hit {
    // Counted from the bar's start, so 1.5 lies halfway between the second and third beats.
    float beat;
    int note;
};

struct Tick {
    float beat;
    // Scales the tick's base amplitude of 0.06: a loudness of 0.4 plays at 0.024.
    float loudness;
};

struct Score {
    float bpm;
    std::array<std::array<int, 3>, Tunes::BARS> chords;  // MIDI notes, one chord a bar
    std::vector<Hit> bass;
    std::vector<float> kicks;
    std::vector<float> claps;
    std::vector<Tick> ticks;
    std::vector<Hit> bells;
    uint32_t seed;
};

const Score& ScoreOf(game::Theme theme) {
    static const std::map<game::Theme, Score> scores = {
        // Am F Dm E: sneaking about, with a pull back to the start.
        {game::Theme::Hunt, {92.0f, {{{57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}}},
                             {{0, 0}, {1.5f, 0}, {2, 7}, {3.5f, 0}},
                             {0, 2.5f},
                             {},
                             {{0.5f, 1}, {1.5f, 0.6f}, {2.5f, 1}, {3.5f, 0.6f}},
                             {{1, 2}, {1.5f, 1}, {3, 3}},
                             201}},
        // C Am F G: bright and easy.
        {game::Theme::Screens, {104.0f, {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}},
                                {{0, 0}, {1, 7}, {2, 0}, {2.5f, 12}, {3, 7}},
                                {0, 2},
                                {1, 3},
                                {{0.5f, 0.8f}, {1.5f, 0.8f}, {2.5f, 0.8f}, {3.5f, 0.8f}, {0, 0.4f}, {1, 0.4f}, {2, 0.4f}, {3, 0.4f}},
                                {{0, 0}, {0.5f, 2}, {1, 3}, {2, 1}, {2.5f, 2}, {3, 4}},
                                202}},
    };
    // A theme without an entry makes at() throw, so a new theme needs a score here first.
    return scores.at(theme);
}

// MIDI note 69 is 440 Hz and twelve steps double it, so 57 gives 220 Hz.
float Hz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// Indexes past the triad climb by octaves: 4 on {60, 64, 67} is 64 + 12 = 76. The index must not
// be negative, as the remainder would then fall outside the array.
int ChordTone(const std::array<int, 3>& chord, int index) { return chord[static_cast<size_t>(index % 3)] + 12 * (index / 3); }

// Everything but the bells.
std::vector<Voice> Band(const Score& s, float beat) {
    std::vector<Voice> v;
    const float bar = 4.0f * beat;
    for (size_t b = 0; b < s.chords.size(); ++b) {
        const float at = static_cast<float>(b) * bar;
        const auto& chord = s.chords[b];
        // The pad swells in, and each chord rings over into the next.
        for (int note : chord)
            for (float detune : {0.997f, 1.003f})
                v.push_back({at, bar + 0.4f, Wave::Triangle, Hz(note) * detune, Hz(note) * detune, 0.05f, 0.5f,
                             0.25f, 900, 0.5f});
        for (const Hit& h : s.bass) {
            // The bass sits an octave below the chord's first note, so each chord must list its
            // root first. For {57, 60, 64} a note of 0 is MIDI 45, or 110 Hz.
            const float f = Hz(chord[0] - 12 + h.note);
            const float start = at + h.beat * beat;
            v.push_back({start, 0.8f * beat, Wave::Triangle, f, f, 0.3f, 0.006f, 4.5f, 700, 0.08f});
            v.push_back({start, 0.8f * beat, Wave::Sine, f, f, 0.2f, 0.006f, 4.5f, 0, 0.08f});
        }
        for (float k : s.kicks)
            v.push_back({at + k * beat, 0.2f, Wave::Sine, 120, 45, 0.45f, 0.002f, 16, 0, 0.05f});
        for (float c : s.claps) {
            // Noise ignores the phase, so the two frequencies of 1 are only placeholders; the
            // low-pass sets the colour.
            v.push_back({at + c * beat, 0.16f, Wave::Noise, 1, 1, 0.12f, 0.002f, 28, 2500, 0.04f});
            v.push_back({at + c * beat, 0.1f, Wave::Sine, 220, 170, 0.08f, 0.002f, 30, 0, 0.03f});
        }
        for (const Tick& t : s.ticks)
            v.push_back({at + t.beat * beat, 0.05f, Wave::Noise, 1, 1, 0.06f * t.loudness, 0.001f, 70, 6000, 0.01f});
    }
    return v;
}

std::vector<Voice> Bells(const Score& s, float beat) {
    std::vector<Voice> v;
    for (size_t b = 0; b < s.chords.size(); ++b)
        for (const Hit& h : s.bells) {
            const float start = (static_cast<float>(b) * 4.0f + h.beat) * beat;
            const float f = Hz(ChordTone(s.chords[b], h.note) + 12);
            v.push_back({start, 0.6f, Wave::Sine, f, f, 0.09f, 0.003f, 6, 0, 0.15f});
            // A quieter partial an octave up that dies sooner gives the strike its brightness.
            v.push_back({start, 0.3f, Wave::Sine, 2 * f, 2 * f, 0.025f, 0.002f, 10, 0, 0.08f});
        }
    return v;
}

// Two fading repeats, read round the loop so the echo crosses the seam too.
void Echo(std::vector<float>& samples, size_t delay) {
    // Both repeats read this untouched copy; reading the buffer being written would feed echoes
    // back into themselves.
    const std::vector<float> dry = samples;
    // Adding n before subtracting the reduced delay keeps the unsigned index from going below
    // zero.
    const size_t n = dry.size();
    for (size_t i = 0; i < n; ++i)
        samples[i] += 0.35f * dry[(i + n - delay % n) % n] + 0.12f * dry[(i + n - (2 * delay) % n) % n];
}

}  // namespace

float Tunes::BeatsPerMinute(game::Theme theme) { return ScoreOf(theme).bpm; }

std::vector<float> Tunes::Samples(game::Theme theme) {
    const Score& s = ScoreOf(theme);
    const float beat = 60.0f / s.bpm;
    // Sixteen beats rounded to whole samples: at 92 beats per minute, about 10.43 seconds or
    // 460174 samples. Band and bells must share this length to be added sample by sample.
    const auto length = static_cast<size_t>(std::lround(BARS * 4 * beat * SoundSynth::SAMPLE_RATE));
    std::vector<float> mix = SoundSynth::RenderLoop(Band(s, beat), length, s.seed);
    std::vector<float> bells = SoundSynth::RenderLoop(Bells(s, beat), length, s.seed);
    // The repeats fall three quarters of a beat and one and a half beats after each bell.
    Echo(bells, static_cast<size_t>(0.75f * beat * SoundSynth::SAMPLE_RATE));
    for (size_t i = 0; i < length; ++i) mix[i] += bells[i];
    SoundSynth::Normalize(mix, PEAK);
    return mix;
}

std::shared_ptr<engine::AudioClip> Tunes::Clip(game::Theme theme) {
    static std::map<game::Theme, std::shared_ptr<engine::AudioClip>> clips;
    // The first request inserts a null pointer, which the check below replaces with the rendered
    // clip.
    auto& clip = clips[theme];
    if (!clip)
        clip = engine::AudioClip::FromFloats(theme == game::Theme::Hunt ? "HuntTune" : "ScreensTune", Samples(theme), 1,
                                             SoundSynth::SAMPLE_RATE);
    return clip;
}

}  // namespace content
