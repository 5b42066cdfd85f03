#pragma once

#include <vector>

#include "sound/AudioBuffer.h"
#include "sound/DelayLine.h"

namespace sound_synth {

// A stereo room reverberation: parallel damped feedback combs followed by series allpass
// diffusers, with slightly different lengths for the left and right outputs.
class Reverb {
  public:
    struct Settings {
        double feedback = 0.82;   // comb feedback: larger rings longer
        double damping = 0.3;     // 0..1, how fast the highs of the tail fade
        double wet = 0.25;        // level of the reverberation added to the dry sound
        double preDelay = 0.012;  // seconds before the reverberation starts
    };

    explicit Reverb(const Settings& settings);

    // Adds the reverberation to the buffer; the tail is cut at the buffer's end.
    void apply(AudioBuffer& audio);
    // Treats the buffer as one period of an endless loop: the tail of the end runs on into
    // the start, so the looped result has no seam.
    void applyLooped(AudioBuffer& audio);

  private:
    struct Comb {
        DelayLine line;
        float lowPass = 0.0f;
    };
    struct Network {
        std::vector<Comb> combs;
        std::vector<DelayLine> allpasses;
    };

    static Network makeNetwork(int spread);
    float processNetwork(Network& network, float input) const;
    void run(AudioBuffer& audio, std::size_t from, bool write);

    Settings settings_;
    DelayLine preDelay_;
    std::vector<Network> networks_;  // one per output channel
};

}  // namespace sound_synth
