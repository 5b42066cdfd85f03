/*
 * Builds the help room's screen as a detached tree and connects its controls to a UIHelpRoomView.
 * Build creates the room node and the view, then AddBar, AddTools and AddSteps each add one strip
 * to the safe area and bind its buttons to the view's handlers. On the way they record in a shared
 * Parts the widgets and measures the view needs, and Build hands that over once all three have
 * run.
 */
#include "screens/HelpRoomLayout.h"

#include <string>

#include "art/ArtNames.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/RichLocalizationComponent.h"
#include "screens/ScreenStrips.h"
#include "screens/SplashLayout.h"
#include "ui/LayoutWidgets.h"
#include "ui/SafeAreaComponent.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniPopup::LayoutWidgets;

// A button with a localised caption.
host::Button& AddButton(host::Node& strip, std::string_view name, std::string_view sprite,
                        host::Vector2 size, std::string_view key, float fontSize) {
    // Made with an empty caption; the localization component added to the text child supplies the
    // words for `key`. The child is looked up as RichText below, so that type has to match the
    // template argument here.
    host::Button& button =
        LayoutWidgets::AddButton<host::RichText>(strip, std::string(name), sprite, size, "");
    auto* caption = button.GetNode().Child(0).GetComponent<host::RichText>();
    // Keeps a long translation on one line instead of breaking it inside the button.
    caption->SetWrap(false);
    caption->SetFontSize(fontSize);
    button.GetNode().Child(0).AddComponent<Quorin::MiniLocalization::RichLocalizationComponent>(
        std::string(key));
    return button;
}

void AddBar(host::Node& area, UIHelpRoomView& view, UIHelpRoomView::Parts& parts) {
    constexpr float kMargin = 24.0f;
    host::Node& bar =
        ScreenStrips::AddStrip(area, HelpRoomLayout::kBar, HelpRoomLayout::kBarHeight, true, 0.0f);
    host::Button& leave = AddButton(
        bar, HelpRoomLayout::kLeaveButton, ArtNames::kButtonRed, HelpRoomLayout::kBarButtonSize,
        LocalizationConstanceId::leave_room_btn, HelpRoomLayout::kBarFontSize);
    // Place takes a fraction of the strip's width and an offset from that point. The left button
    // uses 0 with +24 and the right one 1 with -24, so both keep the same margin from their edge.
    ScreenStrips::Place(leave, 0.0f, kMargin);
    // The handler outlives this function, so it captures only the view, which is a component of
    // the same tree as the button.
    leave.Clicked().Add([&view] { view.PressLeaveRoom(); });
    host::Button& setting = AddButton(
        bar, HelpRoomLayout::kSettingButton, ArtNames::kButtonGreen, HelpRoomLayout::kBarButtonSize,
        LocalizationConstanceId::setting_btn, HelpRoomLayout::kBarFontSize);
    ScreenStrips::Place(setting, 1.0f, -kMargin);
    setting.Clicked().Add([&view] { view.PressSetting(); });

    host::Image& plate = LayoutWidgets::AddSliced(bar, std::string(HelpRoomLayout::kLevelTitle),
                                                  ArtNames::kPanelDark, HelpRoomLayout::kTitleSize);
    auto& title =
        LayoutWidgets::AddText<host::Text>(plate.GetNode(), "Text", HelpRoomLayout::kTitleFontSize,
                                           LayoutWidgets::kInkOnDark, {12.0f, 6.0f}, {12.0f, 6.0f});
    title.SetBold(true);
    title.SetWrap(false);
    // The title is left without text here; the view gets the widget to fill in.
    parts.levelTxt = &title;
}

// Restart, puzzle choice and the solution marker, side by side.
void AddTools(host::Node& area, UIHelpRoomView& view, UIHelpRoomView::Parts& parts) {
    const host::Vector2 size = HelpRoomLayout::kToolButtonSize;
    // The distance between button centres: 210 + 14 = 224. The buttons sit at -224, 0 and 224, and
    // the row is 3 * 210 + 2 * 14 = 658 wide, which fits the 720 wide screen.
    const float step = size.x + HelpRoomLayout::kToolGap;
    host::Node& tools = ScreenStrips::AddStrip(area, HelpRoomLayout::kTools, size.y, false,
                                               HelpRoomLayout::kToolBottom);
    host::Button& reload =
        AddButton(tools, HelpRoomLayout::kReloadButton, ArtNames::kButtonBlue, size,
                  LocalizationConstanceId::reload_btn, HelpRoomLayout::kToolFontSize);
    ScreenStrips::Place(reload, 0.5f, -step);
    reload.Clicked().Add([&view] { view.PressReload(); });
    host::Button& level =
        AddButton(tools, HelpRoomLayout::kLevelButton, ArtNames::kButtonGreen, size,
                  LocalizationConstanceId::level_title, HelpRoomLayout::kToolFontSize);
    ScreenStrips::Place(level, 0.5f, 0.0f);
    level.Clicked().Add([&view] { view.PressLevel(); });
    // Its caption is set by the view ("help_done_btn").
    host::Button& help = LayoutWidgets::AddButton<host::Text>(
        tools, std::string(HelpRoomLayout::kHelpButton), UIHelpRoomView::helpSprs[0], size, "");
    auto* caption = help.GetNode().Child(0).GetComponent<host::Text>();
    caption->SetWrap(false);
    caption->SetFontSize(HelpRoomLayout::kToolFontSize);
    ScreenStrips::Place(help, 0.5f, step);
    help.Clicked().Add([&view] { view.PressHelp(); });
    // The view gets both the caption and the picture of this button; helpSprs[0] is only the
    // picture it starts with.
    parts.helpTxt = caption;
    parts.helpImg = help.GetNode().GetComponent<host::Image>();
}

// The step arrows, either side of where the board's play button is moved to.
void AddSteps(host::Node& area, UIHelpRoomView& view, UIHelpRoomView::Parts& parts) {
    const host::Vector2 arrow = HelpRoomLayout::kArrowSize;
    // The arrows' distance from the centre: half the play button, the gap and half an arrow, 150 +
    // 20 + 60 = 230. That leaves a gap of 20 on either side of the play button.
    const float x = 0.5f * HelpRoomLayout::kPlaySize.x + HelpRoomLayout::kStepGap + 0.5f * arrow.x;
    host::Node& steps = ScreenStrips::AddStrip(area, HelpRoomLayout::kSteps, arrow.y, false,
                                               HelpRoomLayout::kStepBottom);
    // Captures by reference, which holds because it is called only within this function; the click
    // handlers are added outside it and capture just the view.
    auto addArrow = [&](std::string_view name, std::string glyph, float at) -> host::Button& {
        host::Button& button = LayoutWidgets::AddButton<host::Text>(
            steps, std::string(name), ArtNames::kButtonBlue, arrow, std::move(glyph));
        button.GetNode().Child(0).Layout().SetOffsets({}, {});
        button.GetNode().Child(0).GetComponent<host::Text>()->SetFontSize(
            HelpRoomLayout::kArrowFontSize);
        ScreenStrips::Place(button, 0.5f, at);
        return button;
    };
    host::Button& previous = addArrow(HelpRoomLayout::kPreviousButton, "\u25C0", -x);
    previous.Clicked().Add([&view] { view.PressPrevious(); });
    host::Button& next = addArrow(HelpRoomLayout::kNextButton, "\u25B6", x);
    next.Clicked().Add([&view] { view.PressNext(); });
    parts.previousBtn = &previous;
    parts.nextBtn = &next;
    // The board's space has its origin at the screen's centre.
    parts.playPosition = {
        0.0f, -0.5f * HelpRoomLayout::kScreenHeight + HelpRoomLayout::kStepBottom + 0.5f * arrow.y};
    // The position above comes to y = -640 + 20 + 40 = -580, level with the arrows' centres when
    // the safe area reaches the bottom of a 1280 high screen. The size has to be the one used for
    // x, or the arrows would overlap the play button or stand too far away.
    parts.playSize = HelpRoomLayout::kPlaySize;
}

}  // namespace

std::unique_ptr<host::Node> HelpRoomLayout::Build(const UIHelpRoomView::EventLog& logCustom) {
    auto root = std::make_unique<host::Node>(
        std::string(Quorin::MiniPopup::UIViewConstanceId::UIHelpRoomView));
    root->Layout().FillParent();
    auto& background = root->AddComponent<host::Image>();
    background.SetColor(SplashLayout::kBackground);
    // Lets the full-screen background catch taps that miss the controls, so they do not reach what
    // lies behind the view.
    background.SetRaycastTarget(true);

    UIHelpRoomView::Parts parts;
    // The room fills the whole root and stays outside the safe area, so insets shift the controls
    // but not the board.
    parts.roomParent = &ScreenStrips::AddFilling(*root, kRoom);
    // Created before the strips, because their buttons bind to it.
    auto& view = root->AddComponent<UIHelpRoomView>(logCustom);

    host::Node& area = ScreenStrips::AddFilling(*root, kSafeArea);
    area.AddComponent<Quorin::MiniPopup::SafeAreaComponent>();
    AddBar(area, view, parts);
    AddTools(area, view, parts);
    AddSteps(area, view, parts);
    // Has to follow the three calls above: before them the pointers in `parts` are not yet filled
    // in.
    view.SetParts(parts);
    return root;
}

}  // namespace screens
