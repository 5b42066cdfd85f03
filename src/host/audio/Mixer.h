#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/audio/AudioGroup.h"
#include "host/audio/MixerRouting.h"

namespace host {

// An audio mixer's named parameters, attenuations in decibels (0 = full volume, -80 = silent),
// and the volume each group plays at. It has the three routing parameters, at 0 dB, and any
// other names added. Values are kept as set; the volumes clamp them.
class Mixer {
  public:
    explicit Mixer(MixerRouting routing = {});

    // Adds a parameter at `decibels`; an existing one keeps its value.
    void AddParameter(std::string name, float decibels = 0.0f);
    // False, changing nothing, when there is no parameter of that name.
    bool SetParameterDb(std::string_view name, float decibels);
    // Empty when there is no parameter of that name.
    std::optional<float> ParameterDb(std::string_view name) const;

    // The linear volume of a group: master volume times the group's volume.
    float Volume(AudioGroup group) const;
    const MixerRouting& Routing() const { return routing_; }

  private:
    float VolumeOf(std::string_view name) const;

    MixerRouting routing_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace host
