#pragma once

#include <string_view>

namespace art {

// The names of the pictures besides the pieces (whose names PieceSprites gives) and the flags
// (catalog::LanguageCatalog's), for the screens that show them: no SDL, no board.
struct ArtNames {
    // The face-down piece of the Hide game (PieceSprites::kFaceDownName).
    static constexpr std::string_view kPieceHidden = "piece_hidden";
    static constexpr std::string_view kBoard = "board";
    static constexpr std::string_view kLastMove = "marker_last_move";
    static constexpr std::string_view kDestination = "marker_destination";
    static constexpr std::string_view kSelection = "marker_selection";
    static constexpr std::string_view kCheck = "marker_check";
    static constexpr std::string_view kButtonRed = "button_red";
    static constexpr std::string_view kButtonGreen = "button_green";
    static constexpr std::string_view kButtonBlue = "button_blue";
    static constexpr std::string_view kButtonGold = "button_gold";
    static constexpr std::string_view kButtonGray = "button_gray";
    static constexpr std::string_view kPanelLight = "panel_light";
    static constexpr std::string_view kPanelDark = "panel_dark";
    static constexpr std::string_view kBannerRed = "banner_red";
    static constexpr std::string_view kBannerBlue = "banner_blue";
    static constexpr std::string_view kSoundOn = "icon_sound_on";
    static constexpr std::string_view kSoundOff = "icon_sound_off";
    static constexpr std::string_view kMusicOn = "icon_music_on";
    static constexpr std::string_view kMusicOff = "icon_music_off";
    static constexpr std::string_view kLogo = "logo";
};

}  // namespace art
