#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/Audio.h"
#include "host/audio/AudioGroup.h"
#include "host/audio/Mixer.h"
#include "host/audio/MixerRouting.h"
#include "host/audio/PlayedClip.h"

namespace host {

// An Audio backend that plays nothing and records every clip it starts, for tests. It knows the
// clips added with AddClip and their lengths; a player is busy until its clip's length has
// passed (a looping music clip until stopped). Time comes from `now` (for example a scene
// clock's unscaled time) or, without it, from AdvanceTime.
class SilentAudio : public Audio {
  public:
    explicit SilentAudio(MixerRouting routing = {}, std::function<double()> now = {});

    void AddClip(std::string name, double seconds);
    // Moves the time on when no `now` was given.
    void AdvanceTime(double seconds) { manualTime_ += seconds; }
    double Now() const { return now_ ? now_() : manualTime_; }

    // Every start so far, oldest first; TakePlayed empties the record.
    const std::vector<PlayedClip>& Played() const { return played_; }
    std::vector<PlayedClip> TakePlayed();
    // The unknown clips asked for, each once, in the order first asked.
    const std::vector<std::string>& MissingClips() const { return missing_; }
    // The current linear volume of a group.
    float Volume(AudioGroup group) const { return mixer_.Volume(group); }
    Mixer& GetMixer() { return mixer_; }

    bool SetParameterDb(std::string_view name, float decibels) override;
    std::optional<float> ParameterDb(std::string_view name) const override;
    bool HasClip(std::string_view clip) const override;

    bool PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    std::string MusicClip() const override { return music_.clip; }
    bool IsMusicLooping() const override { return music_.loop; }

    bool PlaySound(std::string_view clip) override;
    std::size_t StopSound(std::string_view clip) override;
    std::size_t SoundPlayerCount() const override { return sounds_.size(); }
    bool IsSoundPlaying(std::size_t player) const override;
    std::string SoundClip(std::size_t player) const override;

  private:
    struct Player {
        std::string clip;
        double started = 0.0;
        double length = 0.0;
        bool loop = false;
        bool playing = false;
    };

    bool IsBusy(const Player& player) const;
    // The clip's length; empty (and the name noted as missing) for an unknown clip.
    std::optional<double> Find(std::string_view clip);
    void Start(Player& player, std::string_view clip, double length, bool loop);
    void Record(const Player& player, AudioGroup group, std::size_t index);

    Mixer mixer_;
    std::function<double()> now_;
    double manualTime_ = 0.0;
    std::map<std::string, double, std::less<>> clips_;
    Player music_;
    std::vector<Player> sounds_;
    std::vector<PlayedClip> played_;
    std::vector<std::string> missing_;
};

}  // namespace host
