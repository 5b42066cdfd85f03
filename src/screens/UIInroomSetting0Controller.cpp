/*
 * Builds the in-room settings dialog and keeps a draft of its choices until OK. Build lays out the
 * node tree, hands the widgets to the controller and connects the clicks to it. Show copies the
 * caller's values into a kept set and an edited set; presses and the drop-down change the edited
 * set and refresh the widget concerned, and PressOk compares the two sets. The online note depends
 * on the level, the served flag and the network check together, so it has one refresh method that
 * decides it afresh. LevelText and SideSprite are static and need no panel.
 */
#include "screens/UIInroomSetting0Controller.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/ArtNames.h"
#include "config/GameManager.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "engine/EngineCode.h"
#include "host/net/Http.h"
#include "host/scene/Node.h"
#include "host/widgets/Button.h"
#include "host/widgets/DropDown.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "room/ChessController.h"
#include "ui/LayoutWidgets.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::LayoutWidgets;

// The drop-down index doubles as the level id, and IsOnlineLevel splits the ids at
// kBuiltInLevelCount, while the online note quotes LEVEL_COUNT. If the two numbers differed, a
// level would be labelled as the wrong kind, so the build stops instead.
static_assert(UIInroomSetting0Controller::kBuiltInLevelCount == EngineCode::LEVEL_COUNT);

constexpr float kMargin = 40.0f;
constexpr float kTitleTop = 36.0f;
constexpr float kTitleHeight = 80.0f;
// The rows start low enough that the level list, opened above the level row, stays below the
// title.
constexpr float kRowTop = 170.0f;
// With the gap of 30, rows repeat every 150: they start at 170, 320 and 470 below the panel's top.
// The last ends at 590, just above the online note at 598, so a taller row or gap needs the note
// moved as well.
constexpr float kRowHeight = 120.0f;
constexpr float kRowGap = 30.0f;
constexpr host::Vector2 kControlSize{280.0f, 96.0f};
constexpr host::Vector2 kColorButtonSize{120.0f, 120.0f};
constexpr float kOkBottom = 40.0f;
constexpr float kArrowWidth = 56.0f;
// The level list: rows low enough that all levels fit above the drop-down inside the panel,
// so the list opens over the rows above and leaves OK in view.
constexpr float kLevelItemHeight = 38.0f;
// Nine options of 38 take 342 units before this padding; one more level adds another 38 to the
// height the list needs above its row.
constexpr float kLevelListPadding = 8.0f;
constexpr float kLevelFontSize = 26.0f;
constexpr float kLevelTextInset = 14.0f;
constexpr float kCaptionInset = 16.0f;
constexpr float kLevelListMargin = 16.0f;
// The online note: up to two lines between the level row and OK, kept off the panel's edges.
constexpr float kNoteTop = 598.0f;
// The note ends at 598 + 66 = 664, which leaves 136 of the panel's 800 for OK and the 40 below it.
constexpr float kNoteHeight = 66.0f;
constexpr float kNoteMargin = 64.0f;
constexpr float kNoteFontSize = 24.0f;

// A labelled row below the panel's top: the label on the left half, the control to add on the
// right half ("Control" is the row's right half, centred).
host::Node& AddRow(host::Node& panel, std::string name, int index, std::string_view labelKey) {
    host::Node& row = panel.CreateChild(std::move(name));
    const float top = kRowTop + static_cast<float>(index) * (kRowHeight + kRowGap);
    row.Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    row.Layout().pivot = {0.5f, 1.0f};
    // Both anchors lie on the panel's top edge, so vertical offsets are negative downwards: row 1
    // has top 320 and spans -440 to -320.
    row.Layout().SetOffsets({kMargin, -top - kRowHeight}, {-kMargin, -top});
    auto& label = LayoutWidgets::AddText<host::Text>(row, "Label", LayoutWidgets::kBodyFontSize,
                                                     LayoutWidgets::kInkOnLight);
    label.GetNode().Layout().SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    label.GetNode().Layout().SetOffsets({}, {});
    label.SetAlignment(host::TextAlignment::MiddleLeft);
    label.SetBold(true);
    label.GetNode().AddComponent<LocalizationComponent>(std::string(labelKey));
    host::Node& control = row.CreateChild("Control");
    control.Layout().SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    control.Layout().SetOffsets({}, {});
    return control;
}

// Makes the level control from a sliced image with a caption and an arrow, then adds the drop-down
// to the same node. The caption is handed over with SetCaption; the options start as empty
// strings, which Redraw fills.
host::DropDown& AddLevelDropDown(host::Node& parent) {
    host::Image& image =
        LayoutWidgets::AddSliced(parent, "LevelDropDown", ArtNames::kButtonGold, kControlSize);
    // Left of the arrow on one line, shrunk to fit a long level name.
    auto& caption = LayoutWidgets::AddText<host::Text>(
        image.GetNode(), "Caption", LayoutWidgets::kButtonFontSize, host::Color::White(),
        {kCaptionInset, 8.0f}, {kArrowWidth, 12.0f});
    caption.SetBold(true);
    caption.SetWrap(false);
    caption.SetBestFit(LayoutWidgets::kFitFloor);
    // The cue that the button opens a list.
    auto& arrow =
        LayoutWidgets::AddText<host::Text>(image.GetNode(), "Arrow", LayoutWidgets::kBodyFontSize,
                                           host::Color::White(), {}, {12.0f, 4.0f});
    // The arrow keeps to a strip from 56 to 12 units off the right edge. The caption's right inset
    // is the same kArrowWidth, so a long level name cannot run under it.
    arrow.GetNode().Layout().SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    arrow.GetNode().Layout().SetOffsets({-kArrowWidth, 8.0f}, {-12.0f, -12.0f});
    arrow.SetText("\u25BC");
    auto& dropDown = image.GetNode().AddComponent<host::DropDown>();
    dropDown.SetCaption(&caption);
    host::DropDownListStyle style;
    style.itemHeight = kLevelItemHeight;
    style.fontSize = kLevelFontSize;
    style.listSprite = std::string(ArtNames::kPanelLight);
    style.textInset = kLevelTextInset;
    style.textAlignment = host::TextAlignment::MiddleCenter;
    style.listPadding = kLevelListPadding;
    style.screenMargin = kLevelListMargin;
    style.preferAbove = true;
    // Alpha 0 leaves unselected rows transparent, so the list's own sprite shows through; the
    // selected row gets a colour of its own.
    style.itemColor = host::Color(1.0f, 1.0f, 1.0f, 0.0f);
    style.selectedItemColor = host::Color::FromBytes(236, 196, 120);
    style.textColor = LayoutWidgets::kInkOnLight;
    dropDown.SetListStyle(style);
    // One option per bot level, in level order; Show writes their texts.
    dropDown.SetOptions(std::vector<std::string>(UIInroomSetting0Controller::kLevelCount));
    return dropDown;
}

// Creates the whole tree before the controller, since SetWidgets needs the finished widgets. The
// root is switched off at the end, and the texts that depend on the choices stay unset until Show.
std::unique_ptr<host::Node> Build() {
    std::unique_ptr<host::Node> root =
        LayoutWidgets::ModalRoot(std::string(UIInroomSetting0Controller::kName));
    host::Node& panel =
        LayoutWidgets::AddDialogPanel(*root, UIInroomSetting0Controller::kPanelSize);
    LayoutWidgets::AddDialogTitle(panel, LocalizationConstanceId::level_popup_title,
                                  LayoutWidgets::kTitleFontSize, kMargin, kTitleTop, kTitleHeight);

    host::Node& colorRow = AddRow(panel, "ColorRow", 0, LocalizationConstanceId::color_chess_title);
    host::Image& colorButton =
        LayoutWidgets::AddSliced(colorRow, "ColorButton", ArtNames::kPanelDark, kColorButtonSize);
    host::Node& colorImgNode = colorButton.GetNode().CreateChild("ColorImg");
    colorImgNode.Layout().FillParent();
    colorImgNode.Layout().SetOffsets({10.0f, 10.0f}, {-10.0f, -10.0f});
    auto& colorImg = colorImgNode.AddComponent<host::Image>();
    colorImg.SetPreserveAspect(true);
    // The button goes on the dark frame, not on the king picture inside it, so the frame's whole
    // area belongs to the button.
    auto& colorPress = colorButton.GetNode().AddComponent<host::Button>();

    host::Node& firstRow = AddRow(panel, "FirstRow", 1, LocalizationConstanceId::who_first_title);
    host::Button& firstPress = LayoutWidgets::AddButton<host::Text>(
        firstRow, "FirstButton", ArtNames::kButtonBlue, kControlSize, "");
    // This label gets no localization component, unlike OK's: its text depends on firstId and is
    // written by RefreshFirst.
    auto* firstTxt = firstPress.GetNode().Child(0).GetComponent<host::Text>();
    firstTxt->SetFontSize(LayoutWidgets::kBodyFontSize);

    host::Node& levelRow = AddRow(panel, "LevelRow", 2, LocalizationConstanceId::level_title);
    host::DropDown& dropDown = AddLevelDropDown(levelRow);

    auto& note = LayoutWidgets::AddText<host::Text>(panel, "OnlineNote", kNoteFontSize,
                                                    LayoutWidgets::kInkOnLight);
    note.GetNode().Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    note.GetNode().Layout().pivot = {0.5f, 1.0f};
    note.GetNode().Layout().SetOffsets({kNoteMargin, -kNoteTop - kNoteHeight},
                                       {-kNoteMargin, -kNoteTop});
    note.SetAlignment(host::TextAlignment::MiddleCenter);
    // A long note wraps onto a second line at its size rather than shrinking onto one.
    note.SetWrap(true);
    note.GetNode().SetActive(false);

    host::Button& ok = LayoutWidgets::AddButton<host::Text>(
        panel, "OkButton", ArtNames::kButtonGreen, LayoutWidgets::kButtonSize, "");
    ok.GetNode().Layout().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    ok.GetNode().Layout().pivot = {0.5f, 0.0f};
    ok.GetNode().Layout().anchoredPosition = {0.0f, kOkBottom};
    ok.GetNode().Child(0).AddComponent<LocalizationComponent>(
        std::string(LocalizationConstanceId::confirm_btn));

    // The level's row goes last, so its open list is drawn over the rest of the panel.
    levelRow.Parent()->SetAsLastSibling();

    auto& controller = root->AddComponent<UIInroomSetting0Controller>();
    controller.SetWidgets(&dropDown, firstTxt, &colorImg);
    controller.SetOnlineNote(&note);
    colorPress.Clicked().Add([&controller] { controller.PressColor(); });
    firstPress.Clicked().Add([&controller] { controller.PressFirst(); });
    ok.Clicked().Add([&controller] { controller.PressOk(); });
    // The index passed by the event is ignored, as OnUpdateLevel reads the value from the
    // drop-down itself.
    dropDown.ValueChanged().Add([&controller](int) { controller.OnUpdateLevel(); });
    root->SetActive(false);
    return root;
}

// "N0": the integer with a comma between groups of three digits.
std::string Grouped(int number) {
    // Widened before negating, because the lowest int has no positive counterpart in int. The sign
    // is put back after grouping, so no comma can follow it.
    const std::string digits = std::to_string(number < 0 ? -static_cast<long long>(number)
                                                         : static_cast<long long>(number));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: for 1234567 that
        // is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The test on i keeps 123
        // from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return number < 0 ? "-" + out : out;
}

}  // namespace

host::Template UIInroomSetting0Controller::Make() {
    return {std::string(kName), Build};
}

// Fetches the localized text and replaces each placeholder in turn. The search resumes after the
// inserted number, so replaced text is not scanned again; a text without the placeholder comes
// back unchanged.
std::string UIInroomSetting0Controller::LevelText(std::string_view key, int number) {
    static constexpr std::string_view kPlaceholder = "$level";
    std::string text = LocalizationManager::GetText(key);
    const std::string value = Grouped(number);
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + value.size()))
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

// Looks up the king in the configured sprite table. Any id other than 0 is treated as Black, and a
// lookup that finds nothing gives an empty name rather than an index outside the table.
std::string UIInroomSetting0Controller::SideSprite(int colorId) {
    if (!GameManager::IsExists()) return {};
    const auto& sprites = GameManager::Instance()->ConfigGame().ChessSprs();
    const int count = static_cast<int>(sprites.size());
    if (colorId == 0) {
        // Red is looked up with set 0, whatever the player's colour set; the stored WeakColor
        // affects Black alone.
        const int red =
            room::ChessController::SpriteIndexOf(board::ChineseChessType::King, true, 0, count);
        return red < 0 ? std::string() : sprites[static_cast<std::size_t>(red)];
    }
    int index = room::ChessController::SpriteIndexOf(board::ChineseChessType::King, false,
                                                     PreferenceStores::Player().WeakColor(), count);
    // A colour set the table has no pictures for falls back to the first set.
    if (index < 0)
        index =
            room::ChessController::SpriteIndexOf(board::ChineseChessType::King, false, 0, count);
    return index < 0 ? std::string() : sprites[static_cast<std::size_t>(index)];
}

// Keeps weak references and owns nothing, so every later use first checks that the widget is still
// there.
void UIInroomSetting0Controller::SetWidgets(host::DropDown* dropDown, host::Text* first,
                                            host::Image* color) {
    levelDropDown = dropDown;
    firstTxt = first;
    colorImg = color;
}

void UIInroomSetting0Controller::SetOnlineNote(host::Text* note) {
    onlineNote = note;
}

// An empty function restores the default, because RefreshOnlineNote falls back to the Http query
// when none is set. The note itself is not refreshed here.
void UIInroomSetting0Controller::SetNetworkCheck(std::function<bool()> reachable) {
    networkReachable = std::move(reachable);
}

// Reads the note's own active flag, which RefreshOnlineNote sets, so the text left in a hidden
// note is not reported.
std::string UIInroomSetting0Controller::OnlineNoteText() const {
    const host::Text* note = onlineNote.Get();
    return note != nullptr && note->GetNode().ActiveSelf() ? note->GetText() : std::string();
}

// A hidden panel just stores the flag; the next Show reaches RefreshOnlineNote through Redraw.
void UIInroomSetting0Controller::SetOnlineLevelsServed(bool served) {
    onlineLevelsServed = served;
    if (GetNode().ActiveSelf()) RefreshOnlineNote();
}

// Picks a text key and lets an empty key mean that no note is due. The state is sampled at the
// call: nothing here watches the network, so a connection lost while the panel is open shows up at
// the next refresh.
void UIInroomSetting0Controller::RefreshOnlineNote() {
    host::Text* note = onlineNote.Get();
    if (note == nullptr) return;
    // Where the room cannot ask the service, its own engine plays the online levels at its
    // strongest level.
    std::string_view key;
    if (IsOnlineLevel(levelId)) {
        // The served flag is tested first. In a game without the service the network makes no
        // difference, and the reachability check is not run at all.
        if (!onlineLevelsServed)
            key = LocalizationConstanceId::level_hide_note_txt;
        else if (!(networkReachable ? networkReachable() : host::Http::IsReachable()))
            key = LocalizationConstanceId::level_offline_note_txt;
    }
    // Set both ways, so going back from level id 8 (online) to 7 (built-in) also hides a note
    // shown earlier.
    note->GetNode().SetActive(!key.empty());
    if (!key.empty()) note->SetText(LevelText(key, EngineCode::LEVEL_COUNT));
}

// Starts a new draft: the temp fields keep the values to compare with on OK, the others are
// edited. Calling it on an open panel discards the edits made so far.
void UIInroomSetting0Controller::Show(int color, int first, int level) {
    GetNode().SetActive(true);
    tempLevelId = levelId = level;
    colorId = tempColorId = color;
    firstId = tempFirstId = first;
    // Set without notifying, since Redraw refreshes everything just below and a programmatic
    // change is not a choice by the player.
    if (host::DropDown* dropDown = levelDropDown.Get()) dropDown->SetValueWithoutNotify(level);
    Redraw();
}

void UIInroomSetting0Controller::Hide() {
    GetNode().SetActive(false);
}

// Rewrites the option texts on each Show, so they follow the language in use at that time. Index 0
// reads as level 1, and ids from 8 up use the online wording.
void UIInroomSetting0Controller::Redraw() {
    if (host::DropDown* dropDown = levelDropDown.Get()) {
        for (int i = 0; i < dropDown->OptionCount(); ++i)
            dropDown->SetOptionText(
                i, LevelText(IsOnlineLevel(i) ? LocalizationConstanceId::level_online_detail_txt
                                              : LocalizationConstanceId::level_detail_txt,
                             i + 1));
        // The drop-down has the last word on the level. Should it hold another value than Show was
        // given, levelId differs from tempLevelId and OK counts that as a change.
        levelId = dropDown->Value();
    }
    RefreshColor();
    RefreshFirst();
    RefreshOnlineNote();
}

// The level feeds no other widget than the note, so the side and first-move widgets are left
// alone.
void UIInroomSetting0Controller::OnUpdateLevel() {
    if (host::DropDown* dropDown = levelDropDown.Get()) levelId = dropDown->Value();
    RefreshOnlineNote();
}

// Toggles between 0 and 1; any other value passed to Show becomes 0 at the first press.
void UIInroomSetting0Controller::PressFirst() {
    firstId = firstId == 0 ? 1 : 0;
    RefreshFirst();
}

void UIInroomSetting0Controller::PressColor() {
    colorId = colorId == 0 ? 1 : 0;
    RefreshColor();
}

// Hides before raising the event, so a handler may open the panel again. The comparison is by
// value, not by presses: opened with side 0 and pressed twice, colorId is 0 again and nothing is
// raised.
void UIInroomSetting0Controller::PressOk() {
    Hide();
    if (colorId != tempColorId || firstId != tempFirstId || levelId != tempLevelId)
        OnUpdateInroomSetting.Invoke(colorId, firstId, levelId);
}

// Only 1 names the bot; any other firstId reads as the player moving first.
void UIInroomSetting0Controller::RefreshFirst() {
    if (host::Text* text = firstTxt.Get())
        text->SetText(LocalizationManager::GetText(
            firstId == 1 ? LocalizationConstanceId::who_first_is_bot_title
                         : LocalizationConstanceId::who_first_is_you_title));
}

// Without the game manager there is no sprite table, so the picture keeps what it had instead of
// being set to an empty name.
void UIInroomSetting0Controller::RefreshColor() {
    if (!GameManager::IsExists()) return;
    if (host::Image* image = colorImg.Get()) image->SetSprite(SideSprite(colorId));
}

}  // namespace screens
