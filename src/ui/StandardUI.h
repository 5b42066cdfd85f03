#pragma once

#include "host/scene/Node.h"
#include "ui/UIManagerSettings.h"

class UIMessageFloatController;
class UIMessageTopFloatController;

namespace Quorin::MiniPopup {

class UIManager;
class UILoadingBaseController;

// What StandardUI::Install made.
struct StandardUIObjects {
    UIManager* manager = nullptr;
    // The node holding the manager, and so every view and popup it opens.
    host::Node* screens = nullptr;
    UILoadingBaseController* loading = nullptr;
    ::UIMessageFloatController* banner = nullptr;
    ::UIMessageFloatController* warningBanner = nullptr;
    ::UIMessageTopFloatController* topNotices = nullptr;
};

// Puts the view and popup manager into a scene with the standard overlays. Under `canvas`:
// "Screens" (covering it, holding the manager node "UIManager" and hence the views and
// popups), then the loading overlay, the notice and warning banners and the top notices, which
// are drawn above every screen. The settings' overlay pointers are replaced by the built
// ones; the standard message box (rich texts) and yes/no templates are added to the popup
// templates unless templates of those ids are given.
struct StandardUI {
    static StandardUIObjects Install(host::Node& canvas, UIManagerSettings settings);
};

}  // namespace Quorin::MiniPopup
