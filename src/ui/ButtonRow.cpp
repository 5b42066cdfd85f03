/*
 * Computes one common width for the active children, then places their centres from left to right
 * around the row's middle.
 */
#include "ui/ButtonRow.h"

#include <algorithm>
#include <vector>

#include "host/scene/Node.h"

namespace Quorin::MiniPopup {

void ButtonRow::Arrange(host::Node& row, float maxWidth, float spacing) {
    std::vector<host::Node*> shown;
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        if (row.Child(i).ActiveSelf()) shown.push_back(&row.Child(i));
    }
    if (shown.empty()) return;
    const float count = static_cast<float>(shown.size());
    // Row 520 wide, spacing 20, three buttons: (520 - 40) / 3 = 160 each, with centres at -180, 0
    // and 180.
    const float fitting = (row.Size().x - spacing * (count - 1.0f)) / count;
    // The floor of 1 keeps the width positive when the gaps alone use up the row.
    const float width = std::max(1.0f, std::min(maxWidth, fitting));
    const float total = width * count + spacing * (count - 1.0f);
    float left = -total * 0.5f;
    for (host::Node* button : shown) {
        button->SetSize({width, button->Size().y});
        button->Layout().anchoredPosition = {left + width * 0.5f, 0.0f};
        left += width + spacing;
    }
}

}  // namespace Quorin::MiniPopup
