/*
 * Simulates playback by comparing a clock with each player's start time and clip length, so
 * nothing has to run when a clip ends. A successful start looks the clip up, fills a player and
 * appends to the record the volume the mixer gives at that moment. A player's playing flag means
 * started and not stopped; IsBusy adds the clock to decide whether the clip is still going.
 */
#include "host/audio/SilentAudio.h"

#include <algorithm>
#include <utility>

namespace host {

SilentAudio::SilentAudio(MixerRouting routing, std::function<double()> now)
    : mixer_(std::move(routing)), now_(std::move(now)) {}

void SilentAudio::AddClip(std::string name, double seconds) {
    // Adding a name again replaces its length for later starts only, as a player holds its own
    // copy. A negative length becomes 0, so the clip is over at once unless it loops.
    clips_[std::move(name)] = std::max(seconds, 0.0);
}

std::vector<PlayedClip> SilentAudio::TakePlayed() {
    return std::exchange(played_, {});
}

bool SilentAudio::SetParameterDb(std::string_view name, float decibels) {
    return mixer_.SetParameterDb(name, decibels);
}

std::optional<float> SilentAudio::ParameterDb(std::string_view name) const {
    return mixer_.ParameterDb(name);
}

bool SilentAudio::HasClip(std::string_view clip) const {
    return clips_.find(clip) != clips_.end();
}

bool SilentAudio::PlayMusic(std::string_view clip, bool loop) {
    const std::optional<double> length = Find(clip);
    // An unknown clip leaves the current music as it was.
    if (!length) return false;
    Start(music_, clip, *length, loop);
    Record(music_, AudioGroup::Music, 0);
    return true;
}

void SilentAudio::StopMusic() {
    // The clip name and loop flag stay, so MusicClip() still answers after the stop.
    music_.playing = false;
}

bool SilentAudio::IsMusicPlaying() const {
    return IsBusy(music_);
}

bool SilentAudio::PlaySound(std::string_view clip) {
    const std::optional<double> length = Find(clip);
    if (!length) return false;
    auto idle = std::find_if(sounds_.begin(), sounds_.end(),
                             [this](const Player& player) { return !IsBusy(player); });
    // Growing the vector may move the players, so the iterator is taken anew from insert.
    if (idle == sounds_.end()) idle = sounds_.insert(sounds_.end(), Player{});
    Start(*idle, clip, *length, false);
    Record(*idle, AudioGroup::Sound, static_cast<std::size_t>(idle - sounds_.begin()));
    return true;
}

std::size_t SilentAudio::StopSound(std::string_view clip) {
    std::size_t stopped = 0;
    for (Player& player : sounds_) {
        // A player whose clip has run out still holds its name, but is not counted as stopped.
        if (player.clip != clip || !IsBusy(player)) continue;
        player.playing = false;
        ++stopped;
    }
    return stopped;
}

bool SilentAudio::IsSoundPlaying(std::size_t player) const {
    return player < sounds_.size() && IsBusy(sounds_[player]);
}

std::string SilentAudio::SoundClip(std::size_t player) const {
    return player < sounds_.size() ? sounds_[player].clip : std::string();
}

bool SilentAudio::IsBusy(const Player& player) const {
    // Started at 2.0 with a length of 1.5, a player is busy at 3.4 and idle from 3.5 on.
    return player.playing && (player.loop || Now() < player.started + player.length);
}

std::optional<double> SilentAudio::Find(std::string_view clip) {
    const auto found = clips_.find(clip);
    if (found != clips_.end()) return found->second;
    if (std::find(missing_.begin(), missing_.end(), clip) == missing_.end())
        missing_.emplace_back(clip);
    return std::nullopt;
}

void SilentAudio::Start(Player& player, std::string_view clip, double length, bool loop) {
    player = Player{std::string(clip), Now(), length, loop, true};
}

// Takes the time, clip and loop flag from the player, so Start must have filled it first.
void SilentAudio::Record(const Player& player, AudioGroup group, std::size_t index) {
    const AudioGroup routed = group;
    played_.push_back(
        {player.clip, routed, index, mixer_.Volume(routed), player.started, player.loop});
}

}  // namespace host
