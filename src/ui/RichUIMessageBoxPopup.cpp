/*
 * Fills the box in one pass: title, body, close button, then the option buttons.
 */
#include "ui/RichUIMessageBoxPopup.h"

namespace Quorin::MiniPopup::Popup {

void RichUIMessageBoxPopup::Show(const std::string& title, const std::string& content,
                                 bool hasCloseBtn,
                                 const std::vector<Core::ButtonOption>& buttonOptions) {
    // A text that is unset or gone is skipped; the rest is still filled.
    if (host::RichText* text = titleNameTxt_.Get()) text->SetText(title);
    if (host::RichText* text = contentTxt_.Get()) text->SetText(content);
    ShowCloseButton(hasCloseBtn);
    ShowButtons(buttonOptions);
}

}  // namespace Quorin::MiniPopup::Popup
