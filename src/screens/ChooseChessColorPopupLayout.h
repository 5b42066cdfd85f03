#pragma once

#include <memory>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "screens/UIChooseChessColorPopup.h"

namespace screens {

// The colour choice's look: a dimmed screen and a light panel that pops in, with the title and
// the close button on top, two columns (the Red King under its caption, and the Black King
// being chosen under its caption between two arrows) and the OK button along the bottom. The
// arrows and the Black King itself switch the set.
//
// Node names (below "UIChooseChessColorPopup/Panel"): "Title", "CloseButton", "Red" with
// "Caption" and "Piece"; "Black" with "Caption", "Preview", "Previous" and "Next"; "OkButton".
struct ChooseChessColorPopupLayout {
    static constexpr host::Vector2 kPanelSize{664.0f, 610.0f};
    static constexpr host::Vector2 kPieceSize{150.0f, 150.0f};

    // Named "UIChooseChessColorPopup".
    static std::unique_ptr<host::Node> Build(const UIChooseChessColorPopup::EventLog& logCustom);
};

}  // namespace screens
