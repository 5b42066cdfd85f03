#pragma once

#include "sound/AudioBuffer.h"

namespace sound_synth {

// The sounds of play on the board: mono effect clips.
class BoardSounds {
  public:
    // A wooden piece set down on the wooden board: a short dry knock.
    static AudioBuffer pieceMove();
    // A piece striking and knocking off another: a heavier knock, a clack and a low thump.
    static AudioBuffer capture();
    // A general in check: two bright bell strikes, the second a fourth higher.
    static AudioBuffer check();
};

}  // namespace sound_synth
