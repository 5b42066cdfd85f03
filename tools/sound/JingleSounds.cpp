/*
 * Sequences plucked notes, bells and pads into two short phrases, each built in a mono buffer.
 * Notes are chosen by scale degree and placed by start time in seconds, so they may overlap and
 * ring together. Reverb runs once over the full mix to put the layers in one room, and
 * EffectClip::finish comes after it to set the final peak and fade the tail.
 */
#include "sound/JingleSounds.h"

#include <array>
#include <cstdint>

#include "sound/EffectClip.h"
#include "sound/PadVoice.h"
#include "sound/PentatonicScale.h"
#include "sound/PluckedString.h"
#include "sound/Reverb.h"
#include "sound/StruckBell.h"

namespace sound_synth {

namespace {

void pluckAt(AudioBuffer& clip, const PluckedString::Note& note, double seconds) {
    clip.mix(PluckedString::render(note), EffectClip::frameAt(seconds));
}

}  // namespace

AudioBuffer JingleSounds::win() {
    AudioBuffer clip(1, EffectClip::frames(2.4));
    constexpr int kRun = 8;  // D4 up to F#5
    // Starts are 0.07 s apart, so the last of the eight falls at 0.49 s, just before the chord at
    // 0.62 s. Amplitude climbs from 0.35 to 0.525 on the way.
    for (int i = 0; i < kRun; ++i) {
        pluckAt(clip,
                {.frequency = PentatonicScale::frequency(i),
                 .amplitude = 0.35 + 0.025 * i,
                 .ring = 0.6,
                 .brightness = 0.65,
                 .seed = static_cast<std::uint32_t>(61 + i)},
                0.07 * i);
    }
    constexpr double kChord = 0.62;
    for (int degree : {5, 7, 8}) {  // D5, F#5, A5
        pluckAt(clip,
                {.frequency = PentatonicScale::frequency(degree),
                 .amplitude = 0.45,
                 .ring = 1.3,
                 .damp = 0.3,
                 .brightness = 0.6,
                 .vibrato = 0.004,
                 .seed = static_cast<std::uint32_t>(71 + degree)},
                kChord);
    }
    // i = 1 gives degree 13, struck at 0.72 s; its 1.4 s end at 2.12 s, within the 2.4 s clip.
    for (int i = 0; i < 2; ++i) {  // D6 then A6 above the chord
        clip.mix(StruckBell::render({.frequency = PentatonicScale::frequency(10 + 3 * i),
                                     .amplitude = 0.3,
                                     .decay = 0.5,
                                     .seconds = 1.4,
                                     .seed = static_cast<std::uint32_t>(81 + i)}),
                 EffectClip::frameAt(kChord + 0.1 * i));
    }
    Reverb({.feedback = 0.82, .damping = 0.3, .wet = 0.5, .preDelay = 0.015}).apply(clip);
    EffectClip::finish(clip, 0.7f, 0.3);
    return clip;
}

AudioBuffer JingleSounds::lose() {
    AudioBuffer clip(1, EffectClip::frames(2.8));
    const std::array<int, 4> fall = {3, 2, 1, 0};  // A4, F#4, E4, D4
    for (std::size_t i = 0; i < fall.size(); ++i) {
        pluckAt(clip,
                {.frequency = PentatonicScale::frequency(fall[i]),
                 .amplitude = 0.45 - 0.03 * static_cast<double>(i),
                 .ring = 0.7,
                 .damp = 0.25,
                 .brightness = 0.4,
                 .seed = static_cast<std::uint32_t>(91 + i)},
                0.3 * static_cast<double>(i));
    }
    // Falls at 1.2 s, the next step of the 0.3 s spacing above, so the beat carries through into
    // the final note.
    pluckAt(clip,
            {.frequency = PentatonicScale::frequency(-1),  // B3, the home of the yu mode
             .amplitude = 0.5,
             .ring = 1.2,
             .damp = 0.3,
             .brightness = 0.4,
             .vibrato = 0.005,
             .sag = 0.5,
             .sagStart = 0.5,
             .seed = 99},
            1.2);
    // The swell starts at 1.0 s, is full from 1.5 to 2.2 s and silent from 2.6 s, so it has died
    // away before the clip ends at 2.8 s.
    for (int degree : {-6, -3}) {  // B2 and F#3 under the last note
        clip.mix(PadVoice::render(
                     {PentatonicScale::frequency(degree), 0.09, Envelope::swell(0.5, 0.7, 0.4)}),
                 EffectClip::frameAt(1.0));
    }
    Reverb({.feedback = 0.82, .damping = 0.35, .wet = 0.45, .preDelay = 0.015}).apply(clip);
    EffectClip::finish(clip, 0.6f, 0.3);
    return clip;
}

}  // namespace sound_synth
