#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace host::sdl {

// The sound clips of a folder, `<folder>/<name>.wav`, loaded with SDL2_mixer on first use:
// as effect chunks or as streamed music. A clip's file is read whole by the shared reader (so
// a FIFO or a device named as a clip is refused at once) and handed to SDL2_mixer from memory.
// A clip that is missing, not a regular file, beyond kMaxClipBytes or unreadable plays
// nothing; its name is reported once on `diagnostics`. Needs an open mixer device.
class SoundClips {
  public:
    // The longest shipped music is a few MB of WAV; a clip file beyond this is refused.
    static constexpr std::size_t kMaxClipBytes = 32u * 1024u * 1024u;

    SoundClips(std::filesystem::path folder, std::ostream& diagnostics);
    ~SoundClips();
    SoundClips(const SoundClips&) = delete;
    SoundClips& operator=(const SoundClips&) = delete;

    // Null for a missing clip.
    Mix_Chunk* Effect(std::string_view name);
    Mix_Music* Music(std::string_view name);

    // Whether the clip's file exists.
    bool Has(std::string_view name) const;
    // The clip's file: name.ogg when there is one, else name.wav.
    std::filesystem::path PathOf(std::string_view name) const;

    // Frees every loaded clip; the caller halts the players first.
    void Clear();

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const;
    };

    // A loaded music and the bytes it streams from, which must outlive it.
    struct LoadedMusic {
        std::string bytes;
        std::unique_ptr<Mix_Music, MusicFree> music;
    };

    // The clip file's bytes, or nothing with the reason ("no such file" when it is missing).
    std::optional<std::string> ReadClip(std::string_view name, std::string& why) const;
    void ReportMissing(std::string_view name, const std::string& why);

    std::filesystem::path folder_;
    std::ostream& diagnostics_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> effects_;
    std::map<std::string, LoadedMusic, std::less<>> music_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace host::sdl
