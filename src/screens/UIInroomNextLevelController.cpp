/*
 * Builds a hidden modal panel with one message and one OK button, and reports the press through a
 * callback. Build creates the tree, puts the controller on its root and connects the button to
 * PressOk; Make wraps Build in a template. Both texts come from localization components, so the
 * button is created with an empty label.
 */
#include "screens/UIInroomNextLevelController.h"

#include <memory>
#include <string>

#include "art/ArtNames.h"
#include "host/scene/Node.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RichText.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/RichLocalizationComponent.h"
#include "ui/LayoutWidgets.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kMargin = 40.0f;
constexpr float kOkBottom = 40.0f;

std::unique_ptr<host::Node> Build() {
    std::unique_ptr<host::Node> root =
        LayoutWidgets::ModalRoot(std::string(UIInroomNextLevelController::kName));
    host::Node& panel =
        LayoutWidgets::AddDialogPanel(*root, UIInroomNextLevelController::kPanelSize);

    // The message uses rich tags, so it is a rich text.
    auto& message = LayoutWidgets::AddText<host::RichText>(
        panel, "Message", LayoutWidgets::kBodyFontSize, LayoutWidgets::kInkOnLight,
        {kMargin, kOkBottom + LayoutWidgets::kButtonSize.y + 20.0f}, {kMargin, kMargin});
    message.GetNode().AddComponent<Quorin::MiniLocalization::RichLocalizationComponent>(
        std::string(LocalizationConstanceId::play_harder_level_title));

    host::Button& ok = LayoutWidgets::AddButton<host::RichText>(
        panel, "OkButton", ArtNames::kButtonGreen, LayoutWidgets::kButtonSize, "");
    ok.GetNode().Layout().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    ok.GetNode().Layout().pivot = {0.5f, 0.0f};
    ok.GetNode().Layout().anchoredPosition = {0.0f, kOkBottom};
    // Child 0 is the label AddButton made. It is a RichText here, hence the rich localization
    // component, as on the message.
    ok.GetNode().Child(0).AddComponent<Quorin::MiniLocalization::RichLocalizationComponent>(
        std::string(LocalizationConstanceId::agree_btn));

    auto& controller = root->AddComponent<UIInroomNextLevelController>();
    // The button sits below the root that holds the controller, so the captured reference belongs
    // to the same tree.
    ok.Clicked().Add([&controller] { controller.PressOk(); });
    root->SetActive(false);
    return root;
}

}  // namespace

host::Template UIInroomNextLevelController::Make() {
    return {std::string(kName), Build};
}

void UIInroomNextLevelController::Show() {
    GetNode().SetActive(true);
}

void UIInroomNextLevelController::Hide() {
    GetNode().SetActive(false);
}

// Hides first, so that a callback which shows the panel again is not undone afterwards. With no
// callback set the press just closes the panel.
void UIInroomNextLevelController::PressOk() {
    Hide();
    if (OnNextLevel) OnNextLevel();
}

}  // namespace screens
