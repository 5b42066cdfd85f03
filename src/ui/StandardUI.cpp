/*
 * Builds the standard overlays under the canvas, writes their pointers into the settings,
 * completes the popup templates and only then creates the manager with those settings. The order
 * of the children matters, because later siblings are drawn over earlier ones. The returned
 * pointers are borrowed; the node tree owns the objects.
 */
#include "ui/StandardUI.h"

#include <algorithm>
#include <utility>

#include "ui/LoadingOverlayLayout.h"
#include "ui/MessageBannerLayout.h"
#include "ui/MessageBoxPopupLayout.h"
#include "ui/TopNoticeLayout.h"
#include "ui/UILoadingBaseController.h"
#include "ui/UIManager.h"
#include "ui/UIMessageFloatController.h"
#include "ui/UIMessageTopFloatController.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/YesNoMessageBoxPopupLayout.h"

namespace Quorin::MiniPopup {
namespace {

// Compares by name, so the caller's template replaces the standard one. Adding both would make the
// registry log a duplicate.
void AddUnlessGiven(std::vector<host::Template>& templates, host::Template standard) {
    const bool given =
        std::any_of(templates.begin(), templates.end(),
                    [&](const host::Template& t) { return t.Name() == standard.Name(); });
    if (!given) templates.push_back(std::move(standard));
}

template <class T>
T* Attach(host::Node& canvas, std::unique_ptr<host::Node> tree) {
    // The canvas takes ownership of the tree; the result points to a component on the tree's root.
    return canvas.AddChild(std::move(tree)).GetComponent<T>();
}

}  // namespace

StandardUIObjects StandardUI::Install(host::Node& canvas, UIManagerSettings settings) {
    StandardUIObjects made;
    host::Node& screens = canvas.CreateChild("Screens");
    screens.Layout().FillParent();
    made.screens = &screens;
    made.loading = Attach<UILoadingBaseController>(canvas, LoadingOverlayLayout::Rich());
    made.banner = Attach<::UIMessageFloatController>(canvas, MessageBannerLayout::Notice());
    made.warningBanner = Attach<::UIMessageFloatController>(canvas, MessageBannerLayout::Warning());
    made.topNotices = Attach<::UIMessageTopFloatController>(canvas, TopNoticeLayout::Make());

    settings.loadingController = made.loading;
    settings.messageFloatController = made.banner;
    settings.messageWarningFloatController = made.warningBanner;
    settings.messageTopFloatController = made.topNotices;
    AddUnlessGiven(settings.popupTemplates, MessageBoxPopupLayout::Rich());
    AddUnlessGiven(settings.popupTemplates, YesNoMessageBoxPopupLayout::Make());
    // The manager gets a node of its own because it creates screens as siblings of that node,
    // which puts them inside "Screens".
    host::Node& managerNode = screens.CreateChild("UIManager");
    // The settings are moved away here, so every change to them has to come before this line.
    managerNode.AddComponent<UIManager>(std::move(settings));
    made.manager = UIManager::Instance();
    return made;
}

}  // namespace Quorin::MiniPopup
