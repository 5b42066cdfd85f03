#pragma once

#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "ui/UILoadingBaseController.h"

namespace room {

class UIChooseChessController;

// The scene objects a room works with, made by its layout: the three anchors of the grid, the
// templates its piece views, markers and captured-piece views are cloned from with the parents
// they are cloned under, the last-move markers, the two banners, the check mark, the bands
// beside the board, the overlay and the play button (which the help room's board has).
struct RoomScene {
    // Square (0, 0); the horizontal position of xTransf marks column 8, the vertical position
    // of yTransf row 9.
    host::Weak<host::Node> baseTransf;
    host::Weak<host::Node> xTransf;
    host::Weak<host::Node> yTransf;

    host::Weak<UIChooseChessController> uiChooseChessController;

    host::Template chessControllerObj;
    host::Weak<host::Node> chessControllerParent;
    // May be empty: the board then shows no destinations.
    host::Template debugControllerObj;
    host::Weak<host::Node> debugControllerParent;
    host::Template deadChessControllerObj;
    host::Weak<host::Node> blackDeadParent;
    host::Weak<host::Node> redDeadParent;

    host::Weak<host::Node> firstLastPosTransf;
    host::Weak<host::Node> secondLastPosTransf;
    host::Weak<host::Node> chieuTuongTransf;
    host::Weak<host::Node> chieuHetTransf;
    // The ring on the king in check, shown while the check lasts.
    host::Weak<host::Node> checkMarkTransf;
    // Above and below the board, clear of every square's piece: where the check banner, the
    // screen's banners and the bot's thinking indicator go. Upper is the top of the screen.
    host::Weak<host::Node> upperBandTransf;
    host::Weak<host::Node> lowerBandTransf;
    host::Weak<Quorin::MiniPopup::UILoadingBaseController> uiLoadingController;
    // May be missing.
    host::Weak<host::Node> playTransf;
};

}  // namespace room
