/*
 * Builds the menu clips from a dry struck tap and a reverberant run of bells. Both mix their
 * layers into a mono buffer first and call EffectClip::finish last, because it rescales the whole
 * clip: the amplitudes given to the layers matter only relative to each other.
 */
#include "sound/MenuSounds.h"

#include <array>
#include <cstdint>

#include "sound/EffectClip.h"
#include "sound/ModalResonator.h"
#include "sound/NoiseBurst.h"
#include "sound/PentatonicScale.h"
#include "sound/Reverb.h"
#include "sound/StruckBell.h"

namespace sound_synth {

namespace {

constexpr std::array<Mode, 2> kTapModes = {{{900.0, 1.0, 0.014}, {1800.0, 0.2, 0.008}}};

}  // namespace

AudioBuffer MenuSounds::tap() {
    AudioBuffer clip(1, EffectClip::frames(0.09));
    // The glide of 0.6 starts the 900 Hz mode at 1440 Hz, and after 12 ms it is near 1099 Hz.
    clip.mix(ModalResonator::render(
                 kTapModes, {.seconds = 0.09, .attack = 0.001, .glide = 0.6, .glideTime = 0.012}),
             0);
    clip.mix(NoiseBurst::render({.seconds = 0.004,
                                 .decay = 0.0006,
                                 .centre = 5000.0,
                                 .q = 1.0,
                                 .amplitude = 0.15,
                                 .seed = 41}),
             0);
    EffectClip::finish(clip, 0.45f, 0.02);
    return clip;
}

AudioBuffer MenuSounds::roomJoin() {
    AudioBuffer clip(1, EffectClip::frames(1.5));
    const std::array<int, 3> degrees = {7, 8, 10};  // F#5, A5, D6
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        // The last chime is louder and decays more slowly, so the run comes to rest on it. It
        // starts at 0.22 s and ends at 1.47 s, within the 1.5 s clip.
        const bool last = i + 1 == degrees.size();
        clip.mix(StruckBell::render({.frequency = PentatonicScale::frequency(degrees[i]),
                                     .amplitude = last ? 1.0 : 0.8,
                                     .decay = last ? 0.6 : 0.4,
                                     .seconds = 1.25,
                                     .timbre = StruckBell::Timbre::soft,
                                     .seed = static_cast<std::uint32_t>(51 + i)}),
                 EffectClip::frameAt(0.11 * static_cast<double>(i)));
    }
    Reverb({.feedback = 0.8, .damping = 0.35, .wet = 0.7, .preDelay = 0.015}).apply(clip);
    EffectClip::finish(clip, 0.55f, 0.2);
    return clip;
}

}  // namespace sound_synth
