#pragma once

#include <vector>

#include "host/scene/Template.h"

class UIMessageFloatController;
class UIMessageTopFloatController;

namespace Quorin::MiniPopup {

class UILoadingBaseController;

// What the scene hands the manager when it makes it: the templates of the popups (game and
// administration tools) and views, each named by its id, and the overlay widgets it drives.
// The widgets may also be set later through the manager's setters.
struct UIManagerSettings {
    std::vector<host::Template> popupTemplates;
    std::vector<host::Template> adminToolPopupTemplates;
    std::vector<host::Template> viewTemplates;
    UILoadingBaseController* loadingController = nullptr;
    ::UIMessageFloatController* messageFloatController = nullptr;
    ::UIMessageFloatController* messageWarningFloatController = nullptr;
    ::UIMessageTopFloatController* messageTopFloatController = nullptr;
    // At start, hide everything and open the splash (off for scenes that open screens
    // themselves, such as tools and tests).
    bool showSplashOnInit = true;
};

}  // namespace Quorin::MiniPopup
