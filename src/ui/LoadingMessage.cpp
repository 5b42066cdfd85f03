/*
 * Sets the text before activating its node, so a stale message is not shown; a null text is
 * ignored.
 */
#include "ui/LoadingMessage.h"

#include <string>

#include "host/scene/Node.h"
#include "host/widgets/Text.h"

namespace Quorin::MiniPopup {

void LoadingMessage::Apply(host::Text* text, std::string_view msg) {
    if (text == nullptr) return;
    if (msg.empty()) {
        text->GetNode().SetActive(false);
        return;
    }
    text->SetText(std::string(msg));
    text->GetNode().SetActive(true);
}

}  // namespace Quorin::MiniPopup
