#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "sound/AudioBuffer.h"

namespace sound_synth {

// Every clip the game plays, by the name the game asks for it (the file is <name>.wav).
class SoundCatalog {
  public:
    struct Entry {
        std::string_view name;
        AudioBuffer (*render)();
    };

    static constexpr std::string_view kMusic = "Thien-Chi-Cham-Thu-Tai-Tam-Various-Artists";
    static constexpr std::string_view kMove = "EndTurn_5a7d656998356";
    static constexpr std::string_view kCapture = "Kill_59c628f1dce84";
    static constexpr std::string_view kTap = "Tap-02";
    static constexpr std::string_view kCheck = "ChieuTuong_59eda0ff076b0";
    static constexpr std::string_view kWin = "WinGame_5a3ddb4b00268";
    static constexpr std::string_view kLose = "LoseGame_5a0e89f1c58a0";
    static constexpr std::string_view kJoinRoom = "JoinRoom_59caf5ea85aff";

    static const std::array<Entry, 8>& entries();

    // Renders every clip into `directory` (created when missing) as <name>.wav and logs one
    // line per file; false as soon as a file cannot be written.
    static bool writeAll(const std::filesystem::path& directory, std::ostream& log);
};

}  // namespace sound_synth
