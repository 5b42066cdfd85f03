#include "sound/MusicLoop.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "sound/PadVoice.h"
#include "sound/PentatonicScale.h"
#include "sound/PluckedString.h"
#include "sound/Reverb.h"

namespace sound_synth {

namespace {

constexpr double kMelodyPan = 0.2;
constexpr double kBassPan = -0.15;
constexpr double kChordPan = -0.45;
constexpr int kFifth = 3;  // scale degrees from a root to the fifth above it
constexpr int kOctave = PentatonicScale::kDegreesPerOctave;

std::ptrdiff_t frameOfSixteenth(int sixteenth) {
    return static_cast<std::ptrdiff_t>(MusicScore::kFramesPerSixteenth) * sixteenth;
}

// Downbeats a little louder than the other beats, off-beats softer still.
double accent(int sixteenth) {
    if (sixteenth % MusicScore::kSixteenthsPerBar == 0) return 1.0;
    return sixteenth % 4 == 0 ? 0.88 : 0.76;
}

void pluck(AudioBuffer& mix, const PluckedString::Note& note, std::ptrdiff_t start, double pan) {
    mix.mix(PluckedString::render(note), start, pan, Overflow::wrap);
}

// The whole number of cycles per loop nearest to `frequency`, so a tone that never stops
// still joins its own start.
std::uint64_t cyclesPerLoop(double frequency) {
    const double loopSeconds =
        static_cast<double>(MusicScore::kLoopFrames) / AudioBuffer::kSampleRate;
    return static_cast<std::uint64_t>(std::llround(frequency * loopSeconds));
}

// sin of a tone with `cycles` whole cycles per loop at `frame`; the phase is taken modulo the
// loop in integers, so it is exactly periodic.
double loopSine(std::uint64_t cycles, std::size_t frame) {
    const std::uint64_t loop = MusicScore::kLoopFrames;
    const double phase = static_cast<double>(cycles * frame % loop) / static_cast<double>(loop);
    return std::sin(2.0 * std::numbers::pi * phase);
}

}  // namespace

AudioBuffer MusicLoop::render() {
    AudioBuffer mix(2, MusicScore::kLoopFrames);
    const std::vector<int> roots = MusicScore::harmonyRoots();
    addMelody(mix);
    addBassStrings(mix, roots);
    addBrokenChords(mix, roots);
    addSweeps(mix);
    addPad(mix, roots);
    addDrone(mix);
    Reverb({.feedback = 0.84, .damping = 0.35, .wet = 0.55, .preDelay = 0.02}).applyLooped(mix);
    mix.normalize(kPeak);
    return mix;
}

void MusicLoop::addMelody(AudioBuffer& mix) {
    const double sixteenth = MusicScore::secondsPerSixteenth();
    std::uint32_t seed = 1000;
    for (const ScoreNote& note : MusicScore::melody()) {
        // Held notes get the left hand's vibrato; every note rings on a little past its value.
        const double vibrato = note.length >= 8 ? 0.006 : note.length >= 6 ? 0.0035 : 0.0;
        pluck(mix,
              {.frequency = PentatonicScale::frequency(note.degree),
               .amplitude = 0.5 * accent(note.start),
               .ring = note.length * sixteenth + 0.3,
               .damp = 0.3,
               .brightness = 0.6,
               .vibrato = vibrato,
               .seed = seed++},
              frameOfSixteenth(note.start), kMelodyPan);
    }
}

// The root on the first beat and its fifth on the third, two octaves down.
void MusicLoop::addBassStrings(AudioBuffer& mix, const std::vector<int>& roots) {
    const double halfBar = 8 * MusicScore::secondsPerSixteenth();
    std::uint32_t seed = 2000;
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const int barStart = static_cast<int>(bar) * MusicScore::kSixteenthsPerBar;
        const int root = roots[bar] - 2 * kOctave;
        for (int half = 0; half < 2; ++half) {
            pluck(mix,
                  {.frequency = PentatonicScale::frequency(root + half * kFifth),
                   .amplitude = half == 0 ? 0.42 : 0.3,
                   .ring = halfBar + 0.25,
                   .damp = 0.35,
                   .brightness = 0.35,
                   .seed = seed++},
                  frameOfSixteenth(barStart + 8 * half), kBassPan);
        }
    }
}

// Soft off-beat eighths in the octave below the melody: root, fifth, upper root, fifth.
void MusicLoop::addBrokenChords(AudioBuffer& mix, const std::vector<int>& roots) {
    const int pattern[4] = {-kOctave, kFifth - kOctave, 0, kFifth - kOctave};
    std::uint32_t seed = 3000;
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const int barStart = static_cast<int>(bar) * MusicScore::kSixteenthsPerBar;
        for (int i = 0; i < 4; ++i) {
            pluck(mix,
                  {.frequency = PentatonicScale::frequency(roots[bar] + pattern[i]),
                   .amplitude = i == 2 ? 0.11 : 0.14,
                   .ring = 0.9,
                   .damp = 0.3,
                   .brightness = 0.3,
                   .seed = seed++},
                  frameOfSixteenth(barStart + 2 + 4 * i), kChordPan);
        }
    }
}

// A quick run up the strings over the last beat of a bar, swelling into the next phrase.
void MusicLoop::addSweeps(AudioBuffer& mix) {
    constexpr int kStrings = 10;
    constexpr double kGap = 0.05;  // seconds between strings
    std::uint32_t seed = 4000;
    for (const MusicScore::Sweep& sweep : MusicScore::sweeps()) {
        const int nextBar = (sweep.bar + 1) * MusicScore::kSixteenthsPerBar;
        const std::ptrdiff_t landing = frameOfSixteenth(nextBar);
        for (int i = 0; i < kStrings; ++i) {
            const double before = (kStrings - i) * kGap;
            pluck(mix,
                  {.frequency = PentatonicScale::frequency(sweep.target - kStrings + i),
                   .amplitude = 0.07 + 0.012 * i,
                   .ring = 0.7,
                   .damp = 0.3,
                   .brightness = 0.5,
                   .seed = seed++},
                  landing - static_cast<std::ptrdiff_t>(before * AudioBuffer::kSampleRate),
                  -0.6 + 0.12 * i);
        }
    }
}

// Each bar's root and fifth as a slow swell that overlaps the next bar's, slightly detuned
// between left and right for width.
void MusicLoop::addPad(AudioBuffer& mix, const std::vector<int>& roots) {
    constexpr double kLead = 0.3;  // seconds the swell starts before its bar
    const double barSeconds = MusicScore::kSixteenthsPerBar * MusicScore::secondsPerSixteenth();
    const Envelope swell = Envelope::swell(0.9, barSeconds + kLead - 0.6, 1.5);
    const auto lead = static_cast<std::ptrdiff_t>(kLead * AudioBuffer::kSampleRate);
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const std::ptrdiff_t start =
            frameOfSixteenth(static_cast<int>(bar) * MusicScore::kSixteenthsPerBar) - lead;
        for (int degree : {roots[bar] - kOctave, roots[bar] - kOctave + kFifth}) {
            for (int side : {-1, 1}) {
                const double frequency = PentatonicScale::frequency(degree) * (1.0 + 0.0008 * side);
                mix.mix(PadVoice::render({frequency, 0.05, swell}), start, 0.6 * side,
                        Overflow::wrap);
            }
        }
    }
}

// D2 and A2 with a slow breathing of their level; tones and breathing both repeat a whole
// number of times per loop.
void MusicLoop::addDrone(AudioBuffer& mix) {
    constexpr std::uint64_t kBreaths = 5;
    const std::uint64_t low = cyclesPerLoop(PentatonicScale::frequency(-2 * kOctave));
    const std::uint64_t fifth = cyclesPerLoop(PentatonicScale::frequency(kFifth - 2 * kOctave));
    for (std::size_t frame = 0; frame < mix.frames(); ++frame) {
        const double breath = 1.0 + 0.3 * loopSine(kBreaths, frame);
        const double tone = loopSine(low, frame) + 0.6 * loopSine(fifth, frame);
        const auto value = static_cast<float>(0.03 * breath * tone);
        mix.sample(frame, 0) += value;
        mix.sample(frame, 1) += value;
    }
}

}  // namespace sound_synth
