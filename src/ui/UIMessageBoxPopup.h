/*
 * Adds title and body text widgets to the message box and overrides the drawing step that the base
 * calls once the show arguments have passed its checks.
 */
#pragma once

#include "host/core/Weak.h"
#include "host/widgets/Text.h"
#include "ui/UIMessageBoxPopupBase.h"

namespace Quorin::MiniPopup::Popup {

// The message box with plain-text title and body.
class UIMessageBoxPopup : public UIMessageBoxPopupBase {
  public:
    host::Text* TitleText() const { return titleNameTxt_.Get(); }
    host::Text* ContentText() const { return contentTxt_.Get(); }
    // Has to run before the box is shown: Show skips a text that isn't set.
    void SetTexts(host::Text* title, host::Text* content) {
        titleNameTxt_ = host::Weak<host::Text>(title);
        contentTxt_ = host::Weak<host::Text>(content);
    }

  protected:
    void Show(const std::string& title, const std::string& content, bool hasCloseBtn,
              const std::vector<Core::ButtonOption>& buttonOptions) override;

  private:
    host::Weak<host::Text> titleNameTxt_;
    host::Weak<host::Text> contentTxt_;
};

}  // namespace Quorin::MiniPopup::Popup
