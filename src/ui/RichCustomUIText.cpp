#include "ui/RichCustomUIText.h"

#include <utility>

namespace Quorin::MiniUI {

void RichCustomUIText::SetText(std::string text) {
    host::RichText* follower = followUIText_.Get();
    if (follower != nullptr && follower != this && !mirroring_) {
        // The guard ends a chain of followers that comes back to this text.
        mirroring_ = true;
        follower->SetText(text);
        mirroring_ = false;
    }
    host::RichText::SetText(std::move(text));
}

}  // namespace Quorin::MiniUI
