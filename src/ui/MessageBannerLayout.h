#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"

namespace Quorin::MiniPopup {

// The short banner: a ribbon picture with a line (or two) of rich text on its face, driven by a
// UIMessageFloatController. Built hidden.
struct MessageBannerLayout {
    static constexpr host::Vector2 kSize{660.0f, 96.0f};

    // Blue ribbon for notices, red for warnings.
    static std::unique_ptr<host::Node> Notice(std::string name = "UIMessageFloat");
    static std::unique_ptr<host::Node> Warning(std::string name = "UIMessageWarningFloat");
    static std::unique_ptr<host::Node> Make(std::string name, std::string_view sprite);
};

}  // namespace Quorin::MiniPopup
