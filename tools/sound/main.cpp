// xq-make-sounds <output-dir> [<clip name>...]: synthesises every sound clip and the music loop
// of the game and writes them there as 16-bit 44100 Hz WAV files named after the clips. Given
// clip names (the build passes the files it lists as its outputs), it first checks that they
// are exactly the clips it makes and writes nothing when they are not.
#include <iostream>
#include <string>
#include <vector>

#include "sound/SoundCatalog.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: xq-make-sounds <output-dir> [<clip name>...]\n";
        return 2;
    }
    using sound_synth::SoundCatalog;
    const std::vector<std::string> listed(argv + 2, argv + argc);
    if (!listed.empty() && !SoundCatalog::listsExactly(listed, std::cerr)) {
        std::cerr << "the clips given (the build reads them from the constants of "
                     "sound/SoundConstanceId.h) are not exactly its kAllClips\n";
        return 1;
    }
    return SoundCatalog::writeAll(argv[1], std::cout) ? 0 : 1;
}
