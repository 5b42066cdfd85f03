#pragma once

#include "host/core/Weak.h"
#include "host/widgets/Button.h"
#include "host/widgets/RichText.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/ViewArgument.h"

// A confirmation: title, body, a yes button that runs the caller's action and then closes,
// and a close (no) button. Shown with (title, content, action or null); with fewer elements
// the texts and the action of the last showing stay.
class UIYesNoMessageBoxPopup : public Quorin::MiniPopup::Core::UIPopupBase {
  public:
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    void OnCustomForceClose() override { PressClose(); }

    // Runs the action (while the popup is still on the stack), then closes.
    void PressOk();
    void PressClose();

    host::RichText* TitleText() const { return titleTxt_.Get(); }
    host::RichText* ContentText() const { return contentTxt_.Get(); }
    void SetTexts(host::RichText* title, host::RichText* content);
    void SetButtons(host::Button* okButton, host::Button* closeButton);

  protected:
    void OnCustomAwake() override;

  private:
    host::Weak<host::RichText> titleTxt_;
    host::Weak<host::RichText> contentTxt_;
    host::Weak<host::Button> okBtn_;
    host::Weak<host::Button> closeBtn_;
    Quorin::MiniPopup::Core::ViewAction _okAction;
};
