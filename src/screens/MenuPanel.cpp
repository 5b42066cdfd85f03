/*
 * Builds and runs the game room's pop-up menu. Build makes the dimmer, the panel and the four
 * buttons, ties each button to a press method and returns the component with its node switched
 * off. Show switches the node on, and the press methods switch it off again through Close before
 * they do anything else. The two new-game presses then go through StartGame, and quit goes to the
 * callback handed to Build.
 */
#include "screens/MenuPanel.h"

#include <string>

#include "art/ArtNames.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RichText.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/RichLocalizationComponent.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIManager.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniPopup::LayoutWidgets;
using Quorin::MiniPopup::UIManager;

constexpr host::Vector2 kButtonSize{400.0f, 96.0f};
constexpr float kGap = 28.0f;
constexpr float kMargin = 48.0f;
// Sizes both the entry table and the panel's height, so the two stay in step when a button is
// added.
constexpr int kButtons = 4;

// Clears popups and views before it shows the game view, whose argument list carries the mode: 0
// from the Classic button, 1 from the Hide button.
void StartGame(int mode) {
    UIManager::HideAllPopup();
    UIManager::HideAllView();
    UIManager::ShowView(Quorin::MiniPopup::UIViewConstanceId::UIInroomView, {mode});
}

}  // namespace

MenuPanel& MenuPanel::Build(host::Node& parent, std::function<void()> quit) {
    host::Node& root = parent.CreateChild(std::string(kName));
    root.Layout().FillParent();
    auto& dim = root.AddComponent<host::Image>();
    dim.SetColor(LayoutWidgets::kDim);
    dim.SetRaycastTarget(true);

    // The buttons, the gaps between them and a margin at each end: 4 * 96 + 3 * 28 + 2 * 48 = 564.
    const float height = kButtons * kButtonSize.y + (kButtons - 1) * kGap + 2.0f * kMargin;
    host::Image& panelImage = LayoutWidgets::AddSliced(
        root, std::string(kPanel), ArtNames::kPanelDark, {kButtonSize.x + 2.0f * kMargin, height});
    panelImage.SetRaycastTarget(true);
    host::Node& panel = panelImage.GetNode();

    auto& menu = root.AddComponent<MenuPanel>(std::move(quit));
    struct Entry {
        std::string_view name;
        std::string_view sprite;
        std::string_view key;
        void (MenuPanel::*press)();
    };
    const Entry entries[kButtons] = {
        {kClassicButton, ArtNames::kButtonRed,
         LocalizationConstanceId::chinese_chess_mode_classic_title,
         &MenuPanel::PressNewGameClassic},
        {kHideButton, ArtNames::kButtonBlue, LocalizationConstanceId::chinese_chess_mode_hide_title,
         &MenuPanel::PressNewGameHide},
        {kQuitButton, ArtNames::kButtonGray, LocalizationConstanceId::leave_room_btn,
         &MenuPanel::PressQuit},
        {kCancelButton, ArtNames::kButtonGreen, LocalizationConstanceId::cancel_btn,
         &MenuPanel::PressCancel},
    };
    // Starts below the upper margin and steps by 124: 48, 172, 296, 420. The last button ends at
    // 516, which leaves 48 for the lower margin.
    float top = kMargin;
    for (const Entry& entry : entries) {
        host::Button& button = LayoutWidgets::AddButton<host::RichText>(
            panel, std::string(entry.name), entry.sprite, kButtonSize, "");
        button.GetNode().Child(0).AddComponent<Quorin::MiniLocalization::RichLocalizationComponent>(
            std::string(entry.key));
        host::RectLayout& layout = button.GetNode().Layout();
        layout.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        layout.pivot = {0.5f, 1.0f};
        layout.anchoredPosition = {0.0f, -top};
        button.Clicked().Add([&menu, press = entry.press] { (menu.*press)(); });
        top += kButtonSize.y + kGap;
    }
    root.SetActive(false);
    return menu;
}

void MenuPanel::Show() {
    GetNode().SetActive(true);
    // Brings the panel in front of siblings added since it was built.
    GetNode().SetAsLastSibling();
}

void MenuPanel::Close() {
    GetNode().SetActive(false);
}

void MenuPanel::PressCancel() {
    Close();
}

void MenuPanel::PressNewGameClassic() {
    Close();
    StartGame(0);
}

void MenuPanel::PressNewGameHide() {
    Close();
    StartGame(1);
}

void MenuPanel::PressQuit() {
    Close();
    // With an empty callback, quit does no more than cancel.
    if (quit_) quit_();
}

}  // namespace screens
