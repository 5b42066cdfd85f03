#pragma once

#include <string>

namespace host {

// The names of the mixer parameters (attenuations in decibels) that set the volumes: `master`
// for everything, `music` for the music group, `sound` for the effect group.
struct MixerRouting {
    std::string master = "Master";
    std::string music = "Music";
    std::string sound = "Sound";
};

}  // namespace host
