/*
 * Keeps decibel values by name and turns them into linear volumes only when Volume is called, so a
 * changed parameter counts from the next call.
 */
#include "host/audio/Mixer.h"

#include <utility>

#include "host/audio/Decibel.h"

namespace host {

// The names are read from routing_ because the argument has been moved from; a name used twice
// gives one parameter.
Mixer::Mixer(MixerRouting routing) : routing_(std::move(routing)) {
    AddParameter(routing_.master);
    AddParameter(routing_.music);
    AddParameter(routing_.sound);
}

void Mixer::AddParameter(std::string name, float decibels) {
    parameters_.try_emplace(std::move(name), decibels);
}

bool Mixer::SetParameterDb(std::string_view name, float decibels) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) return false;
    found->second = decibels;
    return true;
}

std::optional<float> Mixer::ParameterDb(std::string_view name) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) return std::nullopt;
    return found->second;
}

float Mixer::Volume(AudioGroup group) const {
    const std::string& name = group == AudioGroup::Music ? routing_.music : routing_.sound;
    // Linear volumes multiply where decibels would add: master and music both at -20 dB give 0.1 *
    // 0.1 = 0.01.
    return VolumeOf(routing_.master) * VolumeOf(name);
}

float Mixer::VolumeOf(std::string_view name) const {
    const std::optional<float> decibels = ParameterDb(name);
    return decibels ? DecibelToVolume(*decibels) : 1.0f;
}

}  // namespace host
