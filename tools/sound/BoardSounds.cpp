/*
 * Builds each clip in a mono buffer by layering struck resonances, noise ticks or bells at times
 * given in seconds. knock makes the wooden layers; pieceMove stays dry, while capture and check
 * add reverb. EffectClip::finish must come last: it rescales to the target peak, so layer
 * amplitudes only set the balance within a clip, and it then fades the edges, reverb tail
 * included.
 */
#include "sound/BoardSounds.h"

#include <array>

#include "sound/EffectClip.h"
#include "sound/ModalResonator.h"
#include "sound/NoiseBurst.h"
#include "sound/PentatonicScale.h"
#include "sound/Reverb.h"
#include "sound/StruckBell.h"

namespace sound_synth {

namespace {

// Resonances of a small hardwood disc on a board, from the body up to the rim.
constexpr std::array<Mode, 4> kPieceModes = {
    {{430.0, 0.55, 0.028}, {1060.0, 1.0, 0.02}, {1830.0, 0.45, 0.011}, {2950.0, 0.22, 0.006}}};
// The same struck harder and lower: the moving piece landing on the captured one.
constexpr std::array<Mode, 4> kStrikeModes = {
    {{340.0, 0.7, 0.035}, {790.0, 1.0, 0.026}, {1540.0, 0.5, 0.015}, {2660.0, 0.25, 0.008}}};
// Two pieces clacking together: harder, higher, shorter.
constexpr std::array<Mode, 3> kClackModes = {
    {{1420.0, 1.0, 0.014}, {2890.0, 0.5, 0.007}, {4100.0, 0.25, 0.004}}};
// Rendered with a glide of 0.35 in capture, so it starts at 105 * 1.35 = 141.75 Hz and sinks
// towards 105 Hz.
constexpr std::array<Mode, 1> kThump = {{{105.0, 1.0, 0.07}}};

// Adds a 6 ms noise tick to the start of the ringing modes, giving the contact its edge. The
// result keeps the modes' length; a tick longer than that is cut off.
std::vector<float> knock(std::span<const Mode> modes, double seconds, double tickCentre,
                         std::uint32_t seed) {
    std::vector<float> sound = ModalResonator::render(modes, {.seconds = seconds});
    const std::vector<float> tick = NoiseBurst::render({.seconds = 0.006,
                                                        .decay = 0.0008,
                                                        .centre = tickCentre,
                                                        .q = 1.2,
                                                        .amplitude = 0.9,
                                                        .seed = seed});
    for (std::size_t i = 0; i < tick.size() && i < sound.size(); ++i)
        sound[i] += tick[i];
    return sound;
}

}  // namespace

AudioBuffer BoardSounds::pieceMove() {
    AudioBuffer clip(1, EffectClip::frames(0.16));
    clip.mix(knock(kPieceModes, 0.16, 3200.0, 11), 0);
    EffectClip::finish(clip, 0.6f, 0.02);
    return clip;
}

AudioBuffer BoardSounds::capture() {
    AudioBuffer clip(1, EffectClip::frames(0.45));
    clip.mix(knock(kStrikeModes, 0.25, 2600.0, 21), 0);
    std::vector<float> clack = knock(kClackModes, 0.12, 4200.0, 22);
    // knock takes no level, so the clack is scaled here before it joins the mix.
    for (float& value : clack)
        value *= 0.7f;
    clip.mix(clack, EffectClip::frameAt(0.07));
    std::vector<float> thump = ModalResonator::render(
        kThump, {.seconds = 0.35, .attack = 0.002, .glide = 0.35, .glideTime = 0.04});
    for (float& value : thump)
        value *= 0.8f;
    clip.mix(thump, 0);
    Reverb({.feedback = 0.7, .damping = 0.45, .wet = 0.5, .preDelay = 0.008}).apply(clip);
    EffectClip::finish(clip, 0.75f, 0.06);
    return clip;
}

AudioBuffer BoardSounds::check() {
    AudioBuffer clip(1, EffectClip::frames(1.1));
    const double pitches[2] = {PentatonicScale::frequency(8), PentatonicScale::frequency(10)};
    // The strikes start at 0 and 0.16 s and last 0.9 s, so the second ends at 1.06 s, inside the
    // 1.1 s clip. The first is quieter, which puts the weight on the higher bell.
    for (int strike = 0; strike < 2; ++strike) {
        clip.mix(StruckBell::render({.frequency = pitches[strike],
                                     .amplitude = strike == 0 ? 0.85 : 1.0,
                                     .decay = 0.35,
                                     .seconds = 0.9,
                                     .timbre = StruckBell::Timbre::bright,
                                     .seed = static_cast<std::uint32_t>(31 + strike)}),
                 EffectClip::frameAt(0.16 * strike));
    }
    Reverb({.feedback = 0.78, .damping = 0.4, .wet = 0.6, .preDelay = 0.01}).apply(clip);
    EffectClip::finish(clip, 0.7f, 0.15);
    return clip;
}

}  // namespace sound_synth
