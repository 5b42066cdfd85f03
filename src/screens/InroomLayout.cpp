/*
 * Builds the game screen as a detached node tree and places its rows of buttons. Build makes the
 * root and its view, then passes one local Parts record through the bar, the footer and the result
 * layer, and the helpers store in it the nodes they make; SetParts hands the filled record to the
 * view at the end. Presses travel the other way, from a button's Clicked event to a Press method
 * of that view. PlaceFooter and PlaceResultActions work from the buttons active at the moment of
 * the call, so they have to run again after a button is shown or hidden.
 */
#include "screens/InroomLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/ArtNames.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectMask.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/RichLocalizationComponent.h"
#include "screens/ScreenStrips.h"
#include "screens/SplashLayout.h"
#include "screens/UILoseTransfController.h"
#include "screens/UIWinTransfController.h"
#include "ui/LayoutWidgets.h"
#include "ui/SafeAreaComponent.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniPopup::LayoutWidgets;

// A button with a localised caption, placed in its strip at `anchorX` (0 left, 1 right).
host::Button& AddButton(host::Node& strip, std::string_view name, std::string_view sprite,
                        host::Vector2 size, std::string_view key, float anchorX, float x) {
    // The caption starts empty and gets its text from the localisation component added below. This
    // function and its callers reach the caption as child 0, so anything else hung on a button,
    // such as the hint level badge, has to be added after it.
    host::Button& button =
        LayoutWidgets::AddButton<host::RichText>(strip, std::string(name), sprite, size, "");
    button.GetNode().Child(0).GetComponent<host::RichText>()->SetWrap(false);
    button.GetNode().Child(0).AddComponent<Quorin::MiniLocalization::RichLocalizationComponent>(
        std::string(key));
    host::RectLayout& layout = button.GetNode().Layout();
    // Anchor and pivot share one value, so `x` is measured from the matching edge: with 0 and 24
    // the button's left edge sits 24 inside the strip, with 1 and -24 its right edge does. With
    // 0.5 `x` places the button's centre, which the row placement below relies on.
    layout.SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
    layout.pivot = {anchorX, 0.5f};
    layout.anchoredPosition = {x, 0.0f};
    return button;
}

// On a strip 720 wide the two buttons cover 24 to 220 and 500 to 696, which leaves 280 between
// them for the title plate of 260. Wider buttons or margins have to keep that room.
void AddBar(host::Node& area, UIInroomView& view, UIInroomView::Parts& parts) {
    constexpr float kMargin = 24.0f;
    host::Node& bar =
        ScreenStrips::AddStrip(area, InroomLayout::kBar, InroomLayout::kBarHeight, true, 0.0f);
    host::Button& leave = AddButton(bar, InroomLayout::kLeaveButton, ArtNames::kButtonRed,
                                    InroomLayout::kBarButtonSize,
                                    LocalizationConstanceId::leave_room_btn, 0.0f, kMargin);
    // The handler holds the view by reference; the view is a component of the root that also owns
    // this button.
    leave.Clicked().Add([&view] { view.PressLeaveRoom(); });
    host::Button& setting = AddButton(bar, InroomLayout::kSettingButton, ArtNames::kButtonGreen,
                                      InroomLayout::kBarButtonSize,
                                      LocalizationConstanceId::setting_btn, 1.0f, -kMargin);
    setting.Clicked().Add([&view] { view.PressSetting(); });
    for (host::Button* button : {&leave, &setting}) {
        button->GetNode().Child(0).GetComponent<host::RichText>()->SetFontSize(
            InroomLayout::kBarFontSize);
    }

    host::Image& plate = LayoutWidgets::AddSliced(bar, std::string(InroomLayout::kLevelTitle),
                                                  ArtNames::kPanelDark, InroomLayout::kTitleSize);
    auto& title =
        LayoutWidgets::AddText<host::Text>(plate.GetNode(), "Text", InroomLayout::kTitleFontSize,
                                           LayoutWidgets::kInkOnDark, {12.0f, 6.0f}, {12.0f, 6.0f});
    title.SetBold(true);
    title.SetWrap(false);
    parts.levelTxt = &title;

    // The puzzle's goal between the bar and the board.
    host::Node& strip = ScreenStrips::AddStrip(area, InroomLayout::kGoal, InroomLayout::kGoalHeight,
                                               true, InroomLayout::kBarHeight);
    auto& goal =
        LayoutWidgets::AddText<host::Text>(strip, "Text", InroomLayout::kGoalFontSize,
                                           LayoutWidgets::kInkOnDark, {24.0f, 0.0f}, {24.0f, 0.0f});
    goal.SetWrap(false);
    goal.SetBestFit(LayoutWidgets::kFitFloor);
    // Only the text node is switched off, not the strip around it, so showing a goal means
    // activating the node of goalTxt.
    goal.GetNode().SetActive(false);
    parts.goalTxt = &goal;
}

// The hint level, a dark button astride the hint button's top edge, flush with its right end
// so that it stays on the screen when the footer is full: each tap takes the next level. Its
// caption keeps a thin margin, so the level's name can fill the badge.
void AddHintLevelBadge(host::Node& hint, UIInroomView& view, UIInroomView::Parts& parts) {
    host::Button& badge =
        LayoutWidgets::AddButton<host::Text>(hint, std::string(InroomLayout::kHintLevelBadge),
                                             ArtNames::kPanelDark, InroomLayout::kBadgeSize, "");
    host::RectLayout& layout = badge.GetNode().Layout();
    // Anchored to the hint button's top right corner, so the badge follows when PlaceFooter
    // narrows the button. The pivot lies on the badge's right edge at half its height: with the
    // centre 10 below the button's top, 13 of the badge's 46 units stand above that edge and 33
    // lie over the button.
    layout.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    layout.pivot = {1.0f, 0.5f};
    layout.anchoredPosition = {0.0f, -InroomLayout::kBadgeDrop};
    host::RectLayout& captionLayout = badge.GetNode().Child(0).Layout();
    // The margins leave the caption a box of 80 by 38 inside the badge of 96 by 46.
    captionLayout.SetOffsets({8.0f, 4.0f}, {-8.0f, -4.0f});
    auto* text = badge.GetNode().Child(0).GetComponent<host::Text>();
    text->SetFontSize(InroomLayout::kBadgeFontSize);
    text->SetWrap(false);
    text->SetBestFit(LayoutWidgets::kFitFloor);
    badge.Clicked().Add([&view] { view.PressHintLevel(); });
    parts.hintLevelTxt = text;
}

// The buttons are all made at x 0, on top of one another, and get their places only from the
// closing PlaceFooter call. That call reads the Parts, so each button's node has to be stored
// before it. The order on the screen is set there too, not by the order here: help is made third
// but stands last.
void AddFooter(host::Node& area, UIInroomView& view, UIInroomView::Parts& parts) {
    const host::Vector2 size = InroomLayout::kFooterButtonSize;
    // `false` measures the strip's offset from the area's bottom; the bar and the goal pass `true`
    // and count from the top.
    host::Node& footer = ScreenStrips::AddStrip(area, InroomLayout::kFooter, size.y, false,
                                                InroomLayout::kFooterBottom);
    host::Button& reload = AddButton(footer, InroomLayout::kReloadButton, ArtNames::kButtonBlue,
                                     size, LocalizationConstanceId::reload_btn, 0.5f, 0.0f);
    reload.Clicked().Add([&view] { view.PressReload(); });
    parts.reloadBtn = &reload.GetNode();
    host::Button& level = AddButton(footer, InroomLayout::kLevelButton, ArtNames::kButtonGreen,
                                    size, LocalizationConstanceId::level_title, 0.5f, 0.0f);
    level.Clicked().Add([&view] { view.PressLevel(); });
    parts.levelBtn = &level.GetNode();
    host::Button& help = AddButton(footer, InroomLayout::kHelpButton, UIInroomView::helpSprs[1],
                                   size, LocalizationConstanceId::help_btn, 0.5f, 0.0f);
    help.Clicked().Add([&view] { view.PressHelp(); });
    parts.helpBtn = &help.GetNode();
    // The view gets the image besides the node, so it can change the picture among helpSprs
    // without looking the component up.
    parts.helpImg = help.GetNode().GetComponent<host::Image>();
    host::Button& undo = AddButton(footer, InroomLayout::kUndoButton, ArtNames::kButtonRed, size,
                                   LocalizationConstanceId::undo_btn, 0.5f, 0.0f);
    undo.Clicked().Add([&view] { view.PressUndo(); });
    parts.undoBtn = &undo.GetNode();
    host::Button& hint = AddButton(footer, InroomLayout::kHintButton, ArtNames::kButtonGold, size,
                                   LocalizationConstanceId::hint_btn, 0.5f, 0.0f);
    hint.Clicked().Add([&view] { view.PressHint(); });
    parts.hintBtn = &hint.GetNode();
    AddHintLevelBadge(hint.GetNode(), view, parts);
    host::Button& moves = AddButton(footer, InroomLayout::kMovesButton, ArtNames::kButtonBlue, size,
                                    LocalizationConstanceId::moves_btn, 0.5f, 0.0f);
    moves.Clicked().Add([&view] { view.PressMoves(); });
    parts.movesBtn = &moves.GetNode();
    InroomLayout::PlaceFooter(parts);
}

// A result plate: its title says who won, its caption below names the level played. The
// defeat plate rocks, so it is drawn as one picture: a nine-sliced one shows seams when turned.
host::Node& AddBanner(host::Node& parent, std::string_view sprite, std::string_view titleKey,
                      bool sliced, host::Text*& caption, host::Text*& counts) {
    // `parent` receives two children, this plate and the counts strip, but only the plate is
    // returned, and the win and lose controllers take it as their icon. The strip is a sibling of
    // the plate, so turning the plate leaves the counts still.
    host::Image& banner = LayoutWidgets::AddSliced(parent, std::string(InroomLayout::kIcon), sprite,
                                                   InroomLayout::kResultSize);
    banner.SetSliced(sliced);
    banner.SetColor(host::Color::White());
    banner.SetRaycastTarget(false);
    // The title is inset from the plate's middle line upwards and the caption downwards, so the
    // split follows a changed kResultSize.
    const float half = 0.5f * InroomLayout::kResultSize.y;
    auto& title = LayoutWidgets::AddText<host::Text>(
        banner.GetNode(), "Title", InroomLayout::kResultTitleFontSize, LayoutWidgets::kInkOnDark,
        {30.0f, half - 8.0f}, {30.0f, 14.0f});
    title.SetBold(true);
    title.SetWrap(false);
    title.SetBestFit(LayoutWidgets::kFitFloor);
    title.SetRaycastTarget(false);
    title.GetNode().AddComponent<LocalizationComponent>(std::string(titleKey));
    auto& text = LayoutWidgets::AddText<host::Text>(
        banner.GetNode(), "Caption", InroomLayout::kResultLevelFontSize, LayoutWidgets::kInkOnDark,
        {30.0f, 24.0f}, {30.0f, half + 2.0f});
    text.SetBold(true);
    text.SetWrap(false);
    text.SetBestFit(LayoutWidgets::kFitFloor);
    text.SetRaycastTarget(false);
    caption = &text;
    // The undos and hints of the game, on a dark strip below the plate.
    host::Image& strip = LayoutWidgets::AddSliced(parent, std::string(InroomLayout::kCounts),
                                                  ArtNames::kPanelDark, InroomLayout::kCountsSize);
    strip.SetRaycastTarget(false);
    // Measured from centre to centre: half of 140 + 52 is 96, and 8 more gives -104. The strip's
    // top edge at -78 thus lies 8 below the plate's bottom edge at -70. kActionsTop counts the
    // same 8 again, so the two have to change together.
    strip.GetNode().SetLocalPosition(
        {0.0f, -0.5f * (InroomLayout::kResultSize.y + InroomLayout::kCountsSize.y) - 8.0f});
    auto& line =
        LayoutWidgets::AddText<host::Text>(strip.GetNode(), "Text", InroomLayout::kCountsFontSize,
                                           LayoutWidgets::kInkOnDark, {12.0f, 4.0f}, {12.0f, 4.0f});
    line.SetWrap(false);
    line.SetBestFit(LayoutWidgets::kFitFloor);
    line.SetRaycastTarget(false);
    counts = &line;
    return banner.GetNode();
}

// The result's choices, each a button with a localised caption; the rows are centred by
// PlaceResultActions once it is known which show.
void AddResultActions(host::Node& layer, UIInroomView& view, UIInroomView::Parts& parts) {
    host::Image& plate = LayoutWidgets::AddSliced(layer, std::string(InroomLayout::kResultActions),
                                                  ArtNames::kPanelDark, InroomLayout::kActionsSize);
    // Unlike the banners, this plate takes taps, so one that misses a button ends here instead of
    // reaching what lies under the layer.
    plate.SetRaycastTarget(true);
    host::Node& actions = plate.GetNode();
    // One entry per choice: `press` is the view's handler and `part` the address of the Parts
    // field that receives the node. A new choice needs an entry here, a field in Parts and a place
    // in one of the rows of PlaceResultActions; without the last it stays at the plate's centre.
    struct Action {
        std::string_view name;
        std::string_view sprite;
        std::string_view key;
        bool small;
        void (UIInroomView::*press)();
        host::Node** part;
    };
    // The next level and next puzzle buttons differ in name and caption but share one handler, and
    // undo uses the same handler as the footer's button. The two undo nodes also share the name
    // "UndoButton", so a lookup has to go through their parents.
    const Action list[] = {
        {InroomLayout::kPlayAgainButton, ArtNames::kButtonBlue,
         LocalizationConstanceId::result_play_again_btn, false, &UIInroomView::PressPlayAgain,
         &parts.playAgainBtn},
        {InroomLayout::kNextLevelButton, ArtNames::kButtonGold,
         LocalizationConstanceId::result_next_level_btn, false, &UIInroomView::PressNextLevel,
         &parts.nextLevelBtn},
        {InroomLayout::kNextPuzzleButton, ArtNames::kButtonGold,
         LocalizationConstanceId::result_next_puzzle_btn, false, &UIInroomView::PressNextLevel,
         &parts.nextPuzzleBtn},
        {InroomLayout::kReviewButton, ArtNames::kButtonGreen,
         LocalizationConstanceId::result_review_btn, true, &UIInroomView::PressReview,
         &parts.reviewBtn},
        {InroomLayout::kResultUndoButton, ArtNames::kButtonRed, LocalizationConstanceId::undo_btn,
         true, &UIInroomView::PressUndo, &parts.resultUndoBtn},
        {InroomLayout::kStatisticsButton, ArtNames::kButtonGreen,
         LocalizationConstanceId::statistics_btn, true, &UIInroomView::PressStatistics,
         &parts.statisticsBtn},
    };
    for (const Action& action : list) {
        const host::Vector2 size =
            action.small ? InroomLayout::kSmallActionSize : InroomLayout::kActionSize;
        host::Button& button =
            AddButton(actions, action.name, action.sprite, size, action.key, 0.5f, 0.0f);
        button.GetNode().Child(0).GetComponent<host::RichText>()->SetFontSize(
            InroomLayout::kActionFontSize);
        // `press` is copied into the handler, because `action` and the whole list are gone when
        // this function returns.
        button.Clicked().Add([&view, press = action.press] { (view.*press)(); });
        *action.part = &button.GetNode();
    }
    parts.resultActions = &actions;
    actions.SetActive(false);
}

// The result layer over the whole screen; it lets taps through to the buttons below.
void AddResults(host::Node& root, UIInroomView& view, UIInroomView::Parts& parts) {
    host::Node& layer = ScreenStrips::AddFilling(root, InroomLayout::kGameOver);
    layer.AddComponent<host::Image>().SetColor(host::Color(0.0f, 0.0f, 0.0f, 0.35f));
    parts.gameOverTransf = &layer;

    host::Node& victory = layer.CreateChild(std::string(InroomLayout::kVictory));
    victory.SetSize(InroomLayout::kResultSize);
    victory.SetLocalPosition({0.0f, InroomLayout::kResultY});
    // The glow clips the turning light to below the checkmate banner.
    const float glowBottom = -0.5f * InroomLayout::kLightSize;
    const float glowHeight = InroomLayout::kLightTop - glowBottom;
    host::Node& glow = victory.CreateChild(std::string(InroomLayout::kGlow));
    glow.SetSize({InroomLayout::kLightSize, glowHeight});
    glow.SetLocalPosition({0.0f, glowBottom + 0.5f * glowHeight});
    glow.AddComponent<host::RectMask>();
    host::Node& light = glow.CreateChild(std::string(InroomLayout::kLight));
    light.SetSize({InroomLayout::kLightSize, InroomLayout::kLightSize});
    // Takes back the mask's own offset. A child counts from the glow's centre, so +70 returns the
    // light to the centre of the plate, where it can turn in place while the part of its square
    // between 80 and 220 is cut off.
    light.SetLocalPosition({0.0f, -(glowBottom + 0.5f * glowHeight)});
    auto& shine = light.AddComponent<host::Image>();
    shine.SetSprite(std::string(ArtNames::kSelection));
    shine.SetPreserveAspect(true);
    shine.SetRaycastTarget(false);
    auto& win = victory.AddComponent<UIWinTransfController>();
    win.SetLightImg(&light);
    win.SetIconImg(&AddBanner(victory, ArtNames::kButtonGold,
                              LocalizationConstanceId::victory_title, true, parts.victoryTxt,
                              parts.victoryCountsTxt));
    parts.victoryTransf = &victory;

    host::Node& lose = layer.CreateChild(std::string(InroomLayout::kLose));
    lose.SetSize(InroomLayout::kResultSize);
    lose.SetLocalPosition({0.0f, InroomLayout::kResultY});
    lose.AddComponent<UILoseTransfController>().SetIconImg(
        &AddBanner(lose, ArtNames::kButtonGray, LocalizationConstanceId::defeat_title, false,
                   parts.loseTxt, parts.loseCountsTxt));
    parts.loseTransf = &lose;

    // The draw plate keeps still, in the game's blue.
    host::Node& draw = layer.CreateChild(std::string(InroomLayout::kDraw));
    draw.SetSize(InroomLayout::kResultSize);
    draw.SetLocalPosition({0.0f, InroomLayout::kResultY});
    AddBanner(draw, ArtNames::kButtonBlue, LocalizationConstanceId::draw_title, true, parts.drawTxt,
              parts.drawCountsTxt);
    parts.drawTransf = &draw;

    // The choices hang on the layer and not on one banner, so the same buttons serve a victory, a
    // defeat and a draw.
    AddResultActions(layer, view, parts);
    // The banners are hidden one by one as well as through the layer. Showing a result therefore
    // takes two switches, the layer and the one banner wanted, and the choices have a third of
    // their own.
    victory.SetActive(false);
    lose.SetActive(false);
    draw.SetActive(false);
    layer.SetActive(false);
}

}  // namespace

std::unique_ptr<host::Node> InroomLayout::Build(const UIInroomView::Services& services) {
    auto root = std::make_unique<host::Node>(
        std::string(Quorin::MiniPopup::UIViewConstanceId::UIInroomView));
    root->Layout().FillParent();
    auto& background = root->AddComponent<host::Image>();
    background.SetColor(SplashLayout::kBackground);
    background.SetRaycastTarget(true);

    UIInroomView::Parts parts;
    // The room and the result layer are children of the root, while the bar and the footer sit in
    // the safe area. kResultY is derived from the board's centre, so board and banners need the
    // same frame; moving one of them into the safe area could shift them apart.
    parts.roomParent = &ScreenStrips::AddFilling(*root, kRoom);
    // Made before the bar, the footer and the results, since their click handlers capture this
    // reference.
    auto& view = root->AddComponent<UIInroomView>(services);

    host::Node& area = ScreenStrips::AddFilling(*root, kSafeArea);
    area.AddComponent<Quorin::MiniPopup::SafeAreaComponent>();
    AddBar(area, view, parts);
    AddFooter(area, view, parts);
    AddResults(*root, view, parts);
    // Handed over last, when the helpers have filled in their fields. The record itself is local,
    // but its pointers lead to nodes and components owned by the returned root.
    view.SetParts(parts);
    return root;
}

void InroomLayout::PlaceFooter(const UIInroomView::Parts& parts) {
    std::vector<host::Node*> shown;
    // This list sets the order from left to right. Null and inactive buttons take no room, so the
    // others close up.
    for (host::Node* button : {parts.reloadBtn, parts.levelBtn, parts.undoBtn, parts.hintBtn,
                               parts.movesBtn, parts.helpBtn})
        if (button != nullptr && button->ActiveSelf()) shown.push_back(button);
    // As wide as they may be while the row keeps inside the screen's margins.
    const float count = static_cast<float>(shown.size());
    // A full row closes up, so the buttons keep room for their captions.
    const float gap = shown.size() > 4 ? kFooterTightGap : kFooterGap;
    // Six buttons have gaps of 10, so 680 - 50 = 630 is left and each is 105 wide. Four have gaps
    // of 24, so 608 is left and each is 152 wide. Three could be about 210 wide, but
    // kFooterButtonSize caps them at 200.
    const float room = kFooterWidth - gap * (count - 1.0f);
    // With no button shown `count` is 0, so the full width is taken without dividing.
    const float width =
        shown.empty() ? kFooterButtonSize.x : std::min(kFooterButtonSize.x, room / count);
    for (host::Node* button : shown)
        button->SetSize({width, kFooterButtonSize.y});
    const float step = width + gap;
    // `x` is the centre of the first button. Six buttons of 105 have a step of 115 and run from
    // -287.5 to 287.5, so their outer edges lie at 340 on both sides, exactly kFooterWidth. The
    // size is unsigned, so an empty row is handled apart to keep `size() - 1` from wrapping round.
    float x = -0.5f * step * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (host::Node* button : shown) {
        button->Layout().anchoredPosition = {x, 0.0f};
        x += step;
    }
}

namespace {

// Centres the shown buttons of one row at height `y`.
void PlaceRow(const std::vector<host::Node*>& row, float y) {
    std::vector<host::Node*> shown;
    for (host::Node* button : row)
        if (button != nullptr && button->ActiveSelf()) shown.push_back(button);
    // Unlike the footer, a row here leaves the buttons their own widths and only centres the sum
    // of widths and gaps.
    float width = 0.0f;
    for (host::Node* button : shown)
        width += button->Size().x;
    width += InroomLayout::kActionGap * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    // From here `x` is a left edge. Two buttons of 280 take 574 with their gap, start at -287 and
    // get their centres at -147 and 147; three of 204 take 640 and get -218, 0 and 218.
    float x = -0.5f * width;
    for (host::Node* button : shown) {
        // The buttons have their pivot in the middle, so half the width turns the left edge into
        // the position to set.
        button->Layout().anchoredPosition = {x + 0.5f * button->Size().x, y};
        x += button->Size().x + InroomLayout::kActionGap;
    }
}

}  // namespace

void InroomLayout::PlaceResultActions(const UIInroomView::Parts& parts) {
    // Without a result plate there is nothing to place, and the plate is needed for the next step.
    if (parts.resultActions == nullptr) return;
    // The plate's top edge at kActionsTop; a row above its centre and one below.
    parts.resultActions->SetLocalPosition({0.0f, kActionsTop - 0.5f * kActionsSize.y});
    // Half of 80 + 14 is 47, so the rows cover 7 to 87 above the centre and the same below it.
    // That leaves kActionGap between them and the padding of 14 to the plate's edges at 101 and
    // -101.
    const float row = 0.5f * (kActionSize.y + kActionGap);
    PlaceRow({parts.playAgainBtn, parts.nextLevelBtn, parts.nextPuzzleBtn}, row);
    PlaceRow({parts.reviewBtn, parts.resultUndoBtn, parts.statisticsBtn}, -row);
}

}  // namespace screens
