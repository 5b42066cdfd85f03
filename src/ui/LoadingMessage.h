#pragma once

#include <string_view>

namespace host {
class Text;
}

namespace Quorin::MiniPopup {

// The message line of a loading overlay: hidden for an empty message, else showing it.
struct LoadingMessage {
    static void Apply(host::Text* text, std::string_view msg);
};

}  // namespace Quorin::MiniPopup
