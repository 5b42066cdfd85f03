#pragma once

#include "sound/AudioBuffer.h"

namespace sound_synth {

// The sounds of the menus and screens: mono effect clips.
class MenuSounds {
  public:
    // A button touched or a screen shown: a soft, short wooden tap that drops in pitch.
    static AudioBuffer tap();
    // Entering a game room: three gentle chimes rising through a D major triad.
    static AudioBuffer roomJoin();
};

}  // namespace sound_synth
