#pragma once

#include <memory>
#include <vector>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "screens/UIChooseLanguagePopup.h"

namespace screens {

class UILanguageItemController;

// The language choice's look: a dimmed screen and a light panel that pops in, with the title
// and the close button on top, the language cards in two columns and the OK button along the
// bottom; the popup's own loading overlay lies over it all. The panel's height follows the
// number of rows of cards.
//
// Node names (below "UIChooseLanguagePopup"): "Panel" with "Title", "CloseButton", "List"
// (holding the hidden template "UILanguageItemController" and its copies "Item0", "Item1"...,
// the picked card carrying the marker "CurrentLanguage") and "OkButton"; "UILoading".
struct ChooseLanguagePopupLayout {
    static constexpr float kPanelWidth = 664.0f;
    static constexpr int kColumns = 2;
    static constexpr float kItemGap = 24.0f;

    // Named "UIChooseLanguagePopup".
    static std::unique_ptr<host::Node> Build(const UIChooseLanguagePopup::EventLog& logCustom);

    // Places the cards that show a language in rows of kColumns below the top of `list` (a
    // last, shorter row centred) and sizes the list and its panel to hold them.
    static void Arrange(host::Node& list, const std::vector<UILanguageItemController*>& items);
};

}  // namespace screens
