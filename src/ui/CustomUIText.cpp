#include "ui/CustomUIText.h"

#include <utility>

namespace Quorin::MiniUI {

void CustomUIText::SetText(std::string text) {
    host::Text* follower = followUIText_.Get();
    if (follower != nullptr && follower != this && !mirroring_) {
        // The guard ends a chain of followers that comes back to this text.
        mirroring_ = true;
        follower->SetText(text);
        mirroring_ = false;
    }
    host::Text::SetText(std::move(text));
}

}  // namespace Quorin::MiniUI
