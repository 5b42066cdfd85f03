#pragma once

#include <memory>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "screens/UIOtherGamePopup.h"

namespace screens {

// The other-games popup's look: a dimmed screen and a light panel that pops in, with the title
// and the close button on top and below them a dark frame holding the scrolling list of rows,
// or the placeholder text when there is nothing to list.
//
// Node names (below "UIOtherGamePopup"): "Panel" with "Title", "CloseButton" and "ListFrame",
// which holds "Scroller" (its rows "Cell 0", "Cell 1"...) and "Empty".
struct OtherGamePopupLayout {
    static constexpr host::Vector2 kPanelSize{680.0f, 856.0f};
    static constexpr float kCellSpacing = 12.0f;

    static std::unique_ptr<host::Node> Build(const UIOtherGamePopup::Services& services);
};

}  // namespace screens
