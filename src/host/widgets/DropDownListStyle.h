#pragma once

#include <string>

#include "host/core/Color.h"
#include "host/text/TextAlignment.h"
#include "host/text/TextStyle.h"

namespace host {

// How the option list of an open DropDown looks: the height of an item (0: the drop-down's
// own height), the caption size and alignment, the colours and the picture names (empty: plain
// rectangles) of the list panel and its items; the selected item uses `selectedItemColor`.
// `listPadding` keeps the items that far inside the panel's edges (clear of its border), and
// the list keeps `screenMargin` from the screen's edges. The list opens below the drop-down
// when it fits there, or above it with `preferAbove` (say, to keep what lies below in view).
struct DropDownListStyle {
    float itemHeight = 0.0f;
    float fontSize = TextStyle::kDefaultSize;
    float textInset = 16.0f;
    TextAlignment textAlignment = TextAlignment::MiddleLeft;
    float listPadding = 0.0f;
    float screenMargin = 8.0f;
    bool preferAbove = false;
    Color listColor = Color::White();
    Color itemColor = Color::White();
    Color selectedItemColor{0.85f, 0.85f, 0.85f, 1.0f};
    Color textColor = Color::Black();
    std::string listSprite;
    std::string itemSprite;
};

}  // namespace host
