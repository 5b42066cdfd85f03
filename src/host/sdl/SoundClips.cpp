#include "host/sdl/SoundClips.h"

#include <SDL_mixer.h>
#include <SDL_rwops.h>

#include <system_error>
#include <utility>

#include "helper/RegularFile.h"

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
    // A clip may ship as Ogg Vorbis (the browser's music, many times smaller), else as WAV.
    std::filesystem::path ogg = folder_ / (std::string(name) + ".ogg");
    std::error_code error;
    if (std::filesystem::is_regular_file(ogg, error)) return ogg;
    return folder_ / (std::string(name) + ".wav");
}

// The error_code overload makes a failed lookup count as false instead of throwing. An empty name
// is refused first, as PathOf would turn it into ".wav".
bool SoundClips::Has(std::string_view name) const {
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(PathOf(name), error);
}

Mix_Chunk* SoundClips::Effect(std::string_view name) {
    if (const auto found = effects_.find(name); found != effects_.end()) return found->second.get();
    std::string why;
    Mix_Chunk* chunk = nullptr;
    if (const auto bytes = ReadClip(name, why)) {
        // The chunk holds its own decoded copy, so the bytes may go once it is made.
        chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        // Only a decoding failure gets here with bytes read; a failed read has already set the
        // reason.
        if (chunk == nullptr) why = Mix_GetError();
    }
    if (chunk == nullptr) ReportMissing(name, why);
    // Missing clips are kept as null, so they are looked for (and reported) once.
    effects_.emplace(std::string(name), std::unique_ptr<Mix_Chunk, ChunkFree>(chunk));
    return chunk;
}

Mix_Music* SoundClips::Music(std::string_view name) {
    if (const auto found = music_.find(name); found != music_.end()) {
        return found->second.music.get();
    }
    // Filled in place: the music streams from these bytes while it plays, so they never move.
    LoadedMusic& loaded = music_[std::string(name)];
    std::string why;
    if (auto bytes = ReadClip(name, why)) {
        // Moved into the map entry before its address is taken: moving a string can change where
        // its characters lie.
        loaded.bytes = std::move(*bytes);
        loaded.music.reset(Mix_LoadMUS_RW(
            SDL_RWFromConstMem(loaded.bytes.data(), static_cast<int>(loaded.bytes.size())), 1));
        if (!loaded.music) why = Mix_GetError();
    }
    if (!loaded.music) {
        ReportMissing(name, why);
        // The entry stays with null music, so later calls return null without reading the file
        // again, and the useless bytes are released.
        loaded.bytes = std::string();
    }
    return loaded.music.get();
}

std::optional<std::string> SoundClips::ReadClip(std::string_view name, std::string& why) const {
    if (name.empty()) {
        why = "no such file";
        return std::nullopt;
    }
    Helper::RegularFile::Contents read =
        Helper::RegularFile::Read(PathOf(name).string(), kMaxClipBytes);
    // Moves the bytes out, sparing a copy of up to 32 MB.
    if (read.Ok()) return std::move(read.bytes);
    why = read.problem == Helper::RegularFile::Problem::Missing ? "no such file" : read.error;
    return std::nullopt;
}

// Invalidates every pointer handed out. Remembered failures go too, so a missing clip is looked
// for again, but reported_ is kept and its message is not repeated.
void SoundClips::Clear() {
    effects_.clear();
    music_.clear();
}

void SoundClips::ReportMissing(std::string_view name, const std::string& why) {
    // Effect and Music share this set, so a name that fails as both is reported once.
    if (!reported_.emplace(name).second) return;
    diagnostics_ << "Sound clip \"" << name << "\" cannot be played (" << PathOf(name).string()
                 << ": " << why << "); it stays silent\n";
}

}  // namespace host::sdl
