#pragma once

#include <cstdint>
#include <vector>

namespace sound_synth {

// A small struck bell or chime bar: inharmonic resonances over a fingernail-hard tick.
class StruckBell {
  public:
    enum class Timbre {
        bright,  // clear and ringing, with strong upper partials: an alert
        soft,    // nearly pure, a gentle chime
    };

    struct Strike {
        double frequency;  // of the lowest resonance, Hz
        double amplitude;
        double decay;    // time constant of the lowest resonance, seconds
        double seconds;  // length of the result
        Timbre timbre = Timbre::soft;
        std::uint32_t seed = 1;
    };

    static std::vector<float> render(const Strike& strike);
};

}  // namespace sound_synth
