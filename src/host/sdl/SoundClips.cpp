#include "host/sdl/SoundClips.h"

#include <SDL_mixer.h>

#include <system_error>
#include <utility>

namespace host::sdl {

void SoundClips::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SoundClips::MusicFree::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SoundClips::SoundClips(std::filesystem::path folder, std::ostream& diagnostics)
    : folder_(std::move(folder)), diagnostics_(diagnostics) {}

SoundClips::~SoundClips() = default;

std::filesystem::path SoundClips::PathOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".wav");
}

bool SoundClips::Has(std::string_view name) const {
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(PathOf(name), error);
}

Mix_Chunk* SoundClips::Effect(std::string_view name) {
    if (const auto found = effects_.find(name); found != effects_.end()) return found->second.get();
    Mix_Chunk* chunk = Has(name) ? Mix_LoadWAV(PathOf(name).string().c_str()) : nullptr;
    if (chunk == nullptr) ReportMissing(name, Has(name) ? Mix_GetError() : "no such file");
    // Missing clips are kept as null, so they are looked for (and reported) once.
    effects_.emplace(std::string(name), std::unique_ptr<Mix_Chunk, ChunkFree>(chunk));
    return chunk;
}

Mix_Music* SoundClips::Music(std::string_view name) {
    if (const auto found = music_.find(name); found != music_.end()) return found->second.get();
    Mix_Music* music = Has(name) ? Mix_LoadMUS(PathOf(name).string().c_str()) : nullptr;
    if (music == nullptr) ReportMissing(name, Has(name) ? Mix_GetError() : "no such file");
    music_.emplace(std::string(name), std::unique_ptr<Mix_Music, MusicFree>(music));
    return music;
}

void SoundClips::Clear() {
    effects_.clear();
    music_.clear();
}

void SoundClips::ReportMissing(std::string_view name, const char* why) {
    if (!reported_.emplace(name).second) return;
    diagnostics_ << "Sound clip \"" << name << "\" cannot be played (" << PathOf(name).string()
                 << ": " << why << "); it stays silent\n";
}

}  // namespace host::sdl
