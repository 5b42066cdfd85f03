#include "host/audio/Decibel.h"

#include <algorithm>
#include <cmath>

namespace host {

float DecibelToVolume(float decibels) {
    // Written so that NaN fails the test and counts as silence.
    if (!(decibels > kSilentDecibels)) return 0.0f;
    return std::clamp(std::pow(10.0f, decibels / 20.0f), 0.0f, 1.0f);
}

}  // namespace host
