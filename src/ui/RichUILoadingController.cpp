/*
 * Passes the overlay's message, with the text widget currently referenced, to
 * LoadingMessage::Apply.
 */
#include "ui/RichUILoadingController.h"

#include "ui/LoadingMessage.h"

namespace Quorin::MiniPopup {

void RichUILoadingController::ShowMsg(std::string_view msg) {
    LoadingMessage::Apply(loadingTxt_.Get(), msg);
}

}  // namespace Quorin::MiniPopup
