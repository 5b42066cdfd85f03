#pragma once

#include <array>
#include <string_view>

namespace Quorin::MiniSound {

// The clip names the game plays; each constant is its clip name without the characters that
// are not ASCII letters or digits. This is the one list of the clips: kAllClips configures the
// sound manager and is what the clip synthesiser (tools/sound) makes, which fails to build when
// a clip has no sound; the build reads the `std::string_view <Id> = "<name>"` lines here to list
// the clip files and the synthesiser refuses a list that is not kAllClips. Self-contained and
// free of other game code, as the synthesiser includes it.
struct SoundConstanceId {
    // Background music, looping.
    static constexpr std::string_view ThienChiChamThuTaiTamVariousArtists =
        "Thien-Chi-Cham-Thu-Tai-Tam-Various-Artists";
    // A move is made on the board.
    static constexpr std::string_view EndTurn5a7d656998356 = "EndTurn_5a7d656998356";
    // A piece is captured.
    static constexpr std::string_view Kill59c628f1dce84 = "Kill_59c628f1dce84";
    // The main menu or the game screen is shown.
    static constexpr std::string_view Tap02 = "Tap-02";
    // A side is in check but can still move.
    static constexpr std::string_view ChieuTuong59eda0ff076b0 = "ChieuTuong_59eda0ff076b0";
    // A game is won or a puzzle solved.
    static constexpr std::string_view WinGame5a3ddb4b00268 = "WinGame_5a3ddb4b00268";
    // A game is lost.
    static constexpr std::string_view LoseGame5a0e89f1c58a0 = "LoseGame_5a0e89f1c58a0";
    // The game screen is shown.
    static constexpr std::string_view JoinRoom59caf5ea85aff = "JoinRoom_59caf5ea85aff";

    // Every clip above, in the order above.
    static constexpr auto kAllClips = std::to_array<std::string_view>({
        ThienChiChamThuTaiTamVariousArtists,
        EndTurn5a7d656998356,
        Kill59c628f1dce84,
        Tap02,
        ChieuTuong59eda0ff076b0,
        WinGame5a3ddb4b00268,
        LoseGame5a0e89f1c58a0,
        JoinRoom59caf5ea85aff,
    });
};

}  // namespace Quorin::MiniSound
