/*
 * Sends the overlay's message to its plain-text widget through LoadingMessage::Apply.
 */
#include "ui/UILoadingController.h"

#include "ui/LoadingMessage.h"

namespace Quorin::MiniPopup {

void UILoadingController::ShowMsg(std::string_view msg) {
    LoadingMessage::Apply(loadingTxt_.Get(), msg);
}

}  // namespace Quorin::MiniPopup
