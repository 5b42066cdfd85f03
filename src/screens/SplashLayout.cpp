/*
 * Builds the splash screen's node tree in code: a root image that fills the parent, a logo child,
 * and a popup component on the root that is handed the logo image.
 */
#include "screens/SplashLayout.h"

#include <memory>
#include <string>

#include "art/ArtNames.h"
#include "host/scene/Node.h"
#include "host/widgets/Image.h"
#include "screens/UISplashScreenPopup.h"
#include "ui/UIPopupConstanceId.h"

namespace screens {

namespace {

std::unique_ptr<host::Node> Build() {
    auto root = std::make_unique<host::Node>(
        std::string(Quorin::MiniPopup::UIPopupConstanceId::UISplashScreenPopup));
    root->Layout().FillParent();
    auto& background = root->AddComponent<host::Image>();
    background.SetColor(SplashLayout::kBackground);
    background.SetRaycastTarget(true);

    host::Node& logoNode = root->CreateChild("Logo");
    logoNode.Layout().sizeDelta = SplashLayout::kLogoSize;
    auto& logo = logoNode.AddComponent<host::Image>();
    logo.SetSprite(std::string(art::ArtNames::kLogo));
    logo.SetPreserveAspect(true);

    // The logo image has to exist by now, because the popup is given its address; both live in the
    // tree that root owns.
    root->AddComponent<UISplashScreenPopup>().SetLogoImg(&logo);
    return root;
}

}  // namespace

host::Template SplashLayout::Make() {
    return {std::string(Quorin::MiniPopup::UIPopupConstanceId::UISplashScreenPopup), Build};
}

}  // namespace screens
