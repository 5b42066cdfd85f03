/*
 * Gives the loading overlay a plain text widget; the inherited Show calls the ShowMsg override
 * here to write the message.
 */
#pragma once

#include "host/core/Weak.h"
#include "host/widgets/Text.h"
#include "ui/UILoadingBaseController.h"

namespace Quorin::MiniPopup {

// The loading overlay with a plain-text message line.
class UILoadingController : public UILoadingBaseController {
  public:
    host::Text* LoadingText() const { return loadingTxt_.Get(); }
    void SetLoadingText(host::Text* text) { loadingTxt_ = host::Weak<host::Text>(text); }

  protected:
    void ShowMsg(std::string_view msg) override;

  private:
    // A weak reference, so the widget can go away before the controller.
    host::Weak<host::Text> loadingTxt_;
};

}  // namespace Quorin::MiniPopup
