/*
 * Fills in the two texts, each skipped when its widget is gone, then leaves the close button and
 * the action row to the base class.
 */
#include "ui/UIMessageBoxPopup.h"

namespace Quorin::MiniPopup::Popup {

void UIMessageBoxPopup::Show(const std::string& title, const std::string& content, bool hasCloseBtn,
                             const std::vector<Core::ButtonOption>& buttonOptions) {
    if (host::Text* text = titleNameTxt_.Get()) text->SetText(title);
    if (host::Text* text = contentTxt_.Get()) text->SetText(content);
    ShowCloseButton(hasCloseBtn);
    ShowButtons(buttonOptions);
}

}  // namespace Quorin::MiniPopup::Popup
