/*
 * Adds the rich-text part of a message box: it keeps the title and body widgets and writes them in
 * Show, while the button handling is inherited.
 */
#pragma once

#include "host/core/Weak.h"
#include "host/widgets/RichText.h"
#include "ui/UIMessageBoxPopupBase.h"

namespace Quorin::MiniPopup::Popup {

// The message box with rich-text title and body.
class RichUIMessageBoxPopup : public UIMessageBoxPopupBase {
  public:
    host::RichText* TitleText() const { return titleNameTxt_.Get(); }
    host::RichText* ContentText() const { return contentTxt_.Get(); }
    // Replaces both references at once, so pass both even if one changes; Show skips a null one.
    void SetTexts(host::RichText* title, host::RichText* content) {
        titleNameTxt_ = host::Weak<host::RichText>(title);
        contentTxt_ = host::Weak<host::RichText>(content);
    }

  protected:
    void Show(const std::string& title, const std::string& content, bool hasCloseBtn,
              const std::vector<Core::ButtonOption>& buttonOptions) override;

  private:
    host::Weak<host::RichText> titleNameTxt_;
    host::Weak<host::RichText> contentTxt_;
};

}  // namespace Quorin::MiniPopup::Popup
