#include "sound/MusicScore.h"

#include <array>

namespace sound_synth {

namespace {

constexpr int kRest = 100;

// A melody event: a scale degree (or a rest) and its length in sixteenths.
struct Step {
    int degree;
    int length;
};

// Degrees: 0 D4, 1 E4, 2 F#4, 3 A4, 4 B4, 5 D5, 6 E5, 7 F#5; -1 B3, -2 A3.
constexpr auto kMelody = std::to_array<Step>({
    // Phrase 1: the theme, settling on E.
    {3, 4},
    {4, 2},
    {3, 2},
    {2, 4},
    {1, 4},
    {0, 6},
    {1, 2},
    {2, 4},
    {3, 4},
    {4, 4},
    {5, 2},
    {4, 2},
    {3, 4},
    {2, 4},
    {1, 12},
    {kRest, 4},
    // Phrase 2: rising to E5, closing on D.
    {2, 4},
    {3, 4},
    {4, 6},
    {5, 2},
    {6, 8},
    {5, 4},
    {4, 4},
    {3, 4},
    {4, 2},
    {3, 2},
    {2, 4},
    {1, 4},
    {0, 12},
    {kRest, 4},
    // Phrase 3: the high register.
    {5, 4},
    {6, 4},
    {7, 4},
    {6, 2},
    {5, 2},
    {4, 6},
    {5, 2},
    {3, 8},
    {2, 4},
    {3, 2},
    {4, 2},
    {5, 4},
    {4, 4},
    {3, 12},
    {kRest, 4},
    // Phrase 4: descending to the A below.
    {4, 2},
    {3, 2},
    {2, 4},
    {1, 4},
    {2, 4},
    {3, 8},
    {4, 4},
    {3, 4},
    {2, 4},
    {1, 4},
    {0, 4},
    {-1, 4},
    {-2, 12},
    {kRest, 4},
    // Phrase 5: the theme again, coming home to D.
    {3, 4},
    {4, 2},
    {3, 2},
    {2, 4},
    {1, 4},
    {0, 6},
    {1, 2},
    {2, 4},
    {1, 4},
    {0, 4},
    {-1, 4},
    {-2, 4},
    {-1, 4},
    {0, 12},
    {kRest, 4},
});

constexpr int totalLength() {
    int total = 0;
    for (const Step& step : kMelody)
        total += step.length;
    return total;
}
static_assert(totalLength() == MusicScore::kBars * MusicScore::kSixteenthsPerBar,
              "the melody fills the loop exactly");

// Roots: 0 D, 1 E, 3 A, 4 B (F# is never a root: its fifth is not in the scale).
constexpr std::array<int, MusicScore::kBars> kRoots = {0, 0, 4, 1, 0, 1, 3, 0, 0, 4,
                                                       0, 3, 4, 3, 0, 3, 0, 0, 4, 0};

}  // namespace

std::vector<ScoreNote> MusicScore::melody() {
    std::vector<ScoreNote> notes;
    int position = 0;
    for (const Step& step : kMelody) {
        if (step.degree != kRest) notes.push_back({position, step.length, step.degree});
        position += step.length;
    }
    return notes;
}

std::vector<int> MusicScore::harmonyRoots() {
    return {kRoots.begin(), kRoots.end()};
}

std::vector<MusicScore::Sweep> MusicScore::sweeps() {
    return {{7, 5}, {15, 3}};
}

}  // namespace sound_synth
