#pragma once

#include <cstdint>
#include <vector>

namespace sound_synth {

// A plucked zither string (guzheng / pipa-like): bright harmonics that die away faster than
// the fundamental, a short pitch twang at the pluck, a fingernail tick, and optional
// left-hand ornaments (vibrato on held notes, a pressed pitch sag).
class PluckedString {
  public:
    struct Note {
        double frequency;         // Hz
        double amplitude = 0.5;   // level of the pluck
        double ring = 1.0;        // seconds the string sounds before the hand damps it
        double damp = 0.2;        // seconds of damping at the end
        double brightness = 0.5;  // 0 mellow .. 1 bright
        double vibrato = 0.0;     // relative pitch depth of the vibrato on held notes
        double sag = 0.0;         // semitones the pitch sinks, from `sagStart` on
        double sagStart = 0.5;    // seconds after the pluck
        std::uint32_t seed = 1;   // of the fingernail noise
    };

    static std::vector<float> render(const Note& note);

  private:
    static std::vector<double> partialLevels(const Note& note);
    static std::vector<double> partialDecays(const Note& note, std::size_t count);
    static double pitchFactor(const Note& note, double time);
    static void addTick(std::vector<float>& out, const Note& note);
};

}  // namespace sound_synth
