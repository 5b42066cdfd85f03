/*
 * Gives the loading overlay a rich-text widget to write to; the base class calls ShowMsg before it
 * activates the overlay node.
 */
#pragma once

#include "host/core/Weak.h"
#include "host/widgets/RichText.h"
#include "ui/UILoadingBaseController.h"

namespace Quorin::MiniPopup {

// The loading overlay with a rich-text message line.
class RichUILoadingController : public UILoadingBaseController {
  public:
    host::RichText* LoadingText() const { return loadingTxt_.Get(); }
    void SetLoadingText(host::RichText* text) { loadingTxt_ = host::Weak<host::RichText>(text); }

  protected:
    void ShowMsg(std::string_view msg) override;

  private:
    // Held weakly, so the controller does not keep the widget alive.
    host::Weak<host::RichText> loadingTxt_;
};

}  // namespace Quorin::MiniPopup
