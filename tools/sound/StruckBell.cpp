/*
 * Builds a bell strike from two layers: a set of decaying resonances rendered by ModalResonator
 * and a very short noise tick added over their start. The timbre picks the table of partials and
 * the strength of the tick; the rest scales with the strike.
 */
#include "sound/StruckBell.h"

#include <algorithm>
#include <array>

#include "sound/ModalResonator.h"
#include "sound/NoiseBurst.h"

namespace sound_synth {

namespace {

// A resonance relative to the lowest one.
struct Partial {
    double ratio;
    double level;
    double decayShare;
};

// For a strike at 440 Hz with a decay of 1 s, the second row gives a mode at 884.4 Hz with 0.42 of
// the amplitude and a decay of 0.6 s.
constexpr std::array<Partial, 6> kBright = {{{1.0, 1.0, 1.0},
                                             {2.01, 0.42, 0.6},
                                             {2.76, 0.3, 0.4},
                                             {4.07, 0.16, 0.25},
                                             {5.40, 0.1, 0.16},
                                             {6.92, 0.05, 0.1}}};
constexpr std::array<Partial, 4> kSoft = {
    {{1.0, 1.0, 1.0}, {2.0, 0.2, 0.55}, {3.01, 0.06, 0.35}, {4.2, 0.03, 0.2}}};

template <std::size_t N>
std::vector<Mode> modesOf(const std::array<Partial, N>& partials,
                          const StruckBell::Strike& strike) {
    std::vector<Mode> modes;
    for (const Partial& partial : partials) {
        modes.push_back({strike.frequency * partial.ratio, strike.amplitude * partial.level,
                         strike.decay * partial.decayShare});
    }
    return modes;
}

}  // namespace

std::vector<float> StruckBell::render(const Strike& strike) {
    const bool bright = strike.timbre == Timbre::bright;
    const std::vector<Mode> modes = bright ? modesOf(kBright, strike) : modesOf(kSoft, strike);
    std::vector<float> out = ModalResonator::render(
        modes, {.seconds = strike.seconds, .attack = 0.001, .release = 0.25 * strike.seconds});
    // The strike's amplitude is already in the tick, so the loop below adds it unscaled.
    const std::vector<float> tick =
        NoiseBurst::render({.seconds = 0.01,
                            .decay = 0.0012,
                            .centre = 4.0 * strike.frequency,
                            .q = 1.5,
                            .amplitude = (bright ? 0.5 : 0.2) * strike.amplitude,
                            .seed = strike.seed});
    // A result shorter than the tick cuts the tick off instead of being written past its end.
    const std::size_t count = std::min(out.size(), tick.size());
    for (std::size_t i = 0; i < count; ++i)
        out[i] += tick[i];
    return out;
}

}  // namespace sound_synth
