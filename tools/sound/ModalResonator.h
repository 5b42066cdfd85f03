#pragma once

#include <span>
#include <vector>

namespace sound_synth {

// One resonance of a struck body: a sine that dies away exponentially.
struct Mode {
    double frequency;  // Hz
    double amplitude;
    double decay;  // time constant in seconds
};

// A struck object as a sum of decaying resonances (wood, bell, bar).
class ModalResonator {
  public:
    struct Strike {
        double seconds;           // length of the result
        double attack = 0.0005;   // rise time, so the strike starts without a step
        double release = 0.02;    // fade at the end, so a cut-off ring ends without a step
        double glide = 0.0;       // relative pitch excess at the strike, falling off ...
        double glideTime = 0.05;  // ... with this time constant (a thump that sags in pitch)
    };

    static std::vector<float> render(std::span<const Mode> modes, const Strike& strike);

  private:
    static void addMode(std::vector<float>& out, const Mode& mode, const Strike& strike);
};

}  // namespace sound_synth
