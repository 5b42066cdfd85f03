// xq-make-sounds <output-dir>: synthesises every sound clip and the music loop of the game
// and writes them there as 16-bit 44100 Hz WAV files named after the clips.
#include <iostream>

#include "sound/SoundCatalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: xq-make-sounds <output-dir>\n";
        return 2;
    }
    return sound_synth::SoundCatalog::writeAll(argv[1], std::cout) ? 0 : 1;
}
