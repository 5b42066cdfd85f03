/*
 * Builds the main menu as a detached node tree and hands its ownership to the caller. Build lays a
 * full-screen background, puts a safe-area node inside it and fills that with the faint board, the
 * logo, the column of modes and the footer. The view component is made before the two button
 * groups, because their click handlers keep a reference to it. Both groups are driven by tables
 * that pair a name, a sprite and a caption key with a view method, so a press goes from the button
 * straight to that method.
 */
#include "screens/MainScreenLayout.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "art/ArtNames.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RichText.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/RichLocalizationComponent.h"
#include "screens/SplashLayout.h"
#include "ui/LayoutWidgets.h"
#include "ui/SafeAreaComponent.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniPopup::LayoutWidgets;

// Tops are measured down from the safe area's upper edge. With the logo 300 high, it ends at 370,
// 78 above the column.
constexpr float kLogoTop = 70.0f;
// The column sits midway between the logo and the footer, on the faint board.
constexpr float kModesTop = 448.0f;
// Starts 24 above the column and, at 640 high, ends at 1064, 24 below the column's end at 1040.
constexpr float kBackdropTop = 424.0f;
constexpr host::Vector2 kBackdropSize{576.0f, 640.0f};
constexpr float kBackdropAlpha = 0.2f;
constexpr float kModeGap = 40.0f;
// The gap between the footer and the bottom of the safe area; with buttons 92 high the row reaches
// up to 162.
constexpr float kFooterBottom = 70.0f;
constexpr float kFooterGap = 14.0f;

// A button with a localised caption, its pivot at its top centre.
host::Button& AddButton(host::Node& parent, std::string_view name, std::string_view sprite,
                        host::Vector2 size, std::string_view key) {
    host::Button& button =
        LayoutWidgets::AddButton<host::RichText>(parent, std::string(name), sprite, size, "");
    // The caption is the button's first child. It was made empty, and the component added here
    // fills it from `key`.
    host::Node& caption = button.GetNode().Child(0);
    caption.AddComponent<Quorin::MiniLocalization::RichLocalizationComponent>(std::string(key));
    return button;
}

// Anchor and pivot both sit at the top centre, so anchoredPosition is the gap from the area's top
// edge; y grows upwards, hence the minus sign.
void AddLogo(host::Node& area) {
    host::Node& node = area.CreateChild("Logo");
    node.Layout().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    node.Layout().pivot = {0.5f, 1.0f};
    node.Layout().sizeDelta = MainScreenLayout::kLogoSize;
    node.Layout().anchoredPosition = {0.0f, -kLogoTop};
    auto& logo = node.AddComponent<host::Image>();
    logo.SetSprite(std::string(ArtNames::kLogo));
    logo.SetPreserveAspect(true);
}

// The board, faint, behind the game buttons.
void AddBackdrop(host::Node& area) {
    host::Node& node = area.CreateChild("Backdrop");
    node.Layout().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    node.Layout().pivot = {0.5f, 1.0f};
    node.Layout().sizeDelta = kBackdropSize;
    node.Layout().anchoredPosition = {0.0f, -kBackdropTop};
    auto& board = node.AddComponent<host::Image>();
    board.SetSprite(std::string(ArtNames::kBoard));
    board.SetPreserveAspect(true);
    board.SetAlpha(kBackdropAlpha);
}

// The three games and the puzzle solutions in a column below the logo.
void AddModes(host::Node& area, UIMainScreenView& view) {
    host::Node& column = area.CreateChild(std::string(MainScreenLayout::kModes));
    column.Layout().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    column.Layout().pivot = {0.5f, 1.0f};
    column.Layout().anchoredPosition = {0.0f, -kModesTop};
    const host::Vector2 size = MainScreenLayout::kModeButtonSize;
    // Four buttons and the three gaps between them: 4 * 118 + 3 * 40 = 592. The 4 has to match the
    // number of rows in the table below.
    column.Layout().sizeDelta = {size.x, 4.0f * size.y + 3.0f * kModeGap};

    struct Mode {
        std::string_view name;
        std::string_view sprite;
        std::string_view key;
        void (UIMainScreenView::*press)();
    };
    const Mode modes[] = {
        {MainScreenLayout::kClassicButton, ArtNames::kButtonRed,
         LocalizationConstanceId::chinese_chess_mode_classic_title,
         &UIMainScreenView::PressClassic},
        {MainScreenLayout::kHideButton, ArtNames::kButtonBlue,
         LocalizationConstanceId::chinese_chess_mode_hide_title, &UIMainScreenView::PressHide},
        {MainScreenLayout::kHardButton, ArtNames::kButtonGold,
         LocalizationConstanceId::chinese_chess_mode_hard_title, &UIMainScreenView::PressHard},
        {MainScreenLayout::kHelpHardButton, ArtNames::kButtonGreen,
         LocalizationConstanceId::chinese_chess_mode_help_hard_title,
         &UIMainScreenView::PressHelpHard},
    };
    float top = 0.0f;
    for (const Mode& mode : modes) {
        host::Button& button = AddButton(column, mode.name, mode.sprite, size, mode.key);
        host::RectLayout& layout = button.GetNode().Layout();
        layout.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        layout.pivot = {0.5f, 1.0f};
        // The tops run 0, 158, 316 and 474, so the last button ends at 592, the column's height.
        layout.anchoredPosition = {0.0f, -top};
        button.GetNode().Child(0).GetComponent<host::RichText>()->SetFontSize(
            MainScreenLayout::kModeFontSize);
        // The method pointer is copied into the handler because the table is gone once AddModes
        // returns; the view is held by reference and has to outlive the buttons' clicks.
        button.Clicked().Add([&view, press = mode.press] { (view.*press)(); });
        top += size.y + kModeGap;
    }
}

// Settings, the statistics, the other games and share side by side at the bottom.
void AddFooter(host::Node& area, UIMainScreenView& view) {
    host::Node& row = area.CreateChild(std::string(MainScreenLayout::kFooter));
    row.Layout().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    row.Layout().pivot = {0.5f, 0.0f};
    row.Layout().anchoredPosition = {0.0f, kFooterBottom};

    struct Footer {
        std::string_view name;
        std::string_view sprite;
        std::string_view key;
        void (UIMainScreenView::*press)();
    };
    const Footer buttons[] = {
        {MainScreenLayout::kSettingButton, ArtNames::kButtonGreen,
         LocalizationConstanceId::setting_btn, &UIMainScreenView::PressSetting},
        {MainScreenLayout::kStatisticsButton, ArtNames::kButtonGold,
         LocalizationConstanceId::statistics_btn, &UIMainScreenView::PressStatistics},
        {MainScreenLayout::kOtherGameButton, ArtNames::kButtonBlue,
         LocalizationConstanceId::other_game_btn, &UIMainScreenView::PressOtherGame},
        {MainScreenLayout::kShareButton, ArtNames::kButtonBlue, LocalizationConstanceId::share_btn,
         &UIMainScreenView::PressShare},
    };
    const float count = static_cast<float>(std::size(buttons));
    // An equal share of the 680 wide row, but no wider than 212. Four buttons share 680 - 3 * 14 =
    // 638, which gives 159.5 each; three would get 217.3 and be held at 212.
    const host::Vector2 size = {
        std::min(MainScreenLayout::kFooterButtonSize.x,
                 (MainScreenLayout::kFooterWidth - kFooterGap * (count - 1.0f)) / count),
        MainScreenLayout::kFooterButtonSize.y};
    // The row is just as wide as its buttons and gaps, here 4 * 159.5 + 42 = 680, so centring the
    // row centres the buttons too.
    row.Layout().sizeDelta = {count * size.x + (count - 1.0f) * kFooterGap, size.y};
    float left = 0.0f;
    for (const Footer& footer : buttons) {
        host::Button& button = AddButton(row, footer.name, footer.sprite, size, footer.key);
        host::RectLayout& layout = button.GetNode().Layout();
        layout.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        layout.pivot = {0.0f, 0.5f};
        // Counted from the row's left edge: 0, 173.5, 347 and 520.5.
        layout.anchoredPosition = {left, 0.0f};
        button.Clicked().Add([&view, press = footer.press] { (view.*press)(); });
        left += size.x + kFooterGap;
    }
}

}  // namespace

std::unique_ptr<host::Node> MainScreenLayout::Build(const UIMainScreenView::Services& services) {
    auto root = std::make_unique<host::Node>(
        std::string(Quorin::MiniPopup::UIViewConstanceId::UIMainScreenView));
    root->Layout().FillParent();
    auto& background = root->AddComponent<host::Image>();
    background.SetColor(SplashLayout::kBackground);
    background.SetRaycastTarget(true);

    host::Node& area = root->CreateChild(std::string(kSafeArea));
    area.Layout().FillParent();
    area.AddComponent<Quorin::MiniPopup::SafeAreaComponent>();

    auto& view = root->AddComponent<UIMainScreenView>(services);
    // Children made later are drawn over earlier ones, so the backdrop goes in first.
    AddBackdrop(area);
    AddLogo(area);
    AddModes(area, view);
    AddFooter(area, view);
    return root;
}

}  // namespace screens
