/*
 * Shows either the moves of the room's current game or the list of saved games in one scroll list,
 * and starts games from a saved file or a pasted position. Build lays out the nodes, gives the
 * widgets to the controller and connects the buttons to its Press methods. The flag showsSaved_
 * picks the list; Refresh reads the matching data into written_ or savedNames_, switches the
 * controls and reloads the scroll list, which asks back through NumberOfCells, CellSize and
 * CellNode. A game to start leaves through OnStartGame.
 */
#include "screens/UIMoveListPanel.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "art/ArtNames.h"
#include "board/ChessIdentity.h"
#include "board/NotationBoard.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/scene/Node.h"
#include "host/storage/DataDirectory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/ScrollList.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/FenCheck.h"
#include "screens/GameRecordShelf.h"
#include "screens/UIMoveListCell.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIManager.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::LayoutWidgets;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

constexpr float kMargin = 40.0f;
constexpr float kTitleTop = 30.0f;
constexpr float kTitleHeight = 80.0f;
constexpr float kChoiceTop = 120.0f;
constexpr host::Vector2 kChoiceSize{250.0f, 72.0f};
constexpr float kListTop = 212.0f;
constexpr float kListInset = 12.0f;
// The list shows whole rows at both ends: its viewport holds exactly kVisibleRows rows, their
// gaps and the padding at each end.
constexpr int kVisibleRows = 7;
// Seven rows have six gaps between them plus one spacing of padding at each end, hence
// kVisibleRows + 1 = 8 spacings. The last term is the inset of the scroller inside its frame.
// AddList must use the same spacing, padding and inset, or the rows at the ends are cut.
constexpr float kListHeight = static_cast<float>(kVisibleRows) * UIMoveListCell::kCellSize.y +
                              static_cast<float>(kVisibleRows + 1) * UIMoveListPanel::kCellSpacing +
                              2.0f * kListInset;
// From here down the positions form a chain measured from the panel's bottom edge: list, two rows
// of actions, close button. More or taller rows push the whole chain down until the assertion
// below stops the build.
constexpr float kListBottom = UIMoveListPanel::kPanelSize.y - kListTop - kListHeight;
constexpr host::Vector2 kActionSize{270.0f, 80.0f};
constexpr float kActionGap = 20.0f;
constexpr float kRowGap = 14.0f;
constexpr float kUpperRowBottom = kListBottom - kRowGap - kActionSize.y;
constexpr float kLowerRowBottom = kUpperRowBottom - kRowGap - kActionSize.y;
constexpr float kCloseBottom = kLowerRowBottom - 20.0f - LayoutWidgets::kButtonSize.y;
static_assert(kCloseBottom >= 24.0f, "the close button keeps inside the panel");

host::Button& AddCaptioned(host::Node& parent, std::string_view name, std::string_view sprite,
                           host::Vector2 size, std::string_view key) {
    host::Button& button =
        LayoutWidgets::AddButton<host::Text>(parent, std::string(name), sprite, size, "");
    // Child 0 is the caption AddButton made. It starts with empty text because the localization
    // component supplies the words for the key.
    button.GetNode().Child(0).AddComponent<LocalizationComponent>(std::string(key));
    return button;
}

// Places a button by its bottom centre, `x` from the panel's centre and `bottom` above its
// bottom edge.
void PlaceAt(host::Button& button, float x, float bottom, float anchorY = 0.0f) {
    host::RectLayout& layout = button.GetNode().Layout();
    // With anchorY 1 the button hangs from the panel's top edge by its own top, and `bottom`
    // becomes the distance up from there. AddChoices therefore passes -120 to place the buttons
    // 120 below the top.
    layout.SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    layout.pivot = {0.5f, anchorY};
    layout.anchoredPosition = {x, bottom};
}

// Carries the parts from the Add functions to Build: `widgets` goes on to the controller, while
// the button pointers serve to connect the clicks. Each pointer must be set before Build reads it.
struct Built {
    UIMoveListPanel::Widgets widgets;
    host::Button* chinese = nullptr;
    host::Button* wxf = nullptr;
    host::Button* copy = nullptr;
    host::Button* save = nullptr;
    host::Button* open = nullptr;
    host::Button* paste = nullptr;
    host::Button* close = nullptr;
};

void AddChoices(host::Node& panel, Built& built) {
    // Half a button plus half the gap: 0.5 * (250 + 20) = 135. Centred at -135 and 135, the
    // buttons leave x from -10 to 10 free between them.
    const float x = 0.5f * (kChoiceSize.x + kActionGap);
    built.chinese = &AddCaptioned(panel, UIMoveListPanel::kChineseButton, ArtNames::kButtonGold,
                                  kChoiceSize, LocalizationConstanceId::notation_chinese_btn);
    PlaceAt(*built.chinese, -x, -kChoiceTop, 1.0f);
    built.wxf = &AddCaptioned(panel, UIMoveListPanel::kWxfButton, ArtNames::kButtonGray,
                              kChoiceSize, LocalizationConstanceId::notation_wxf_btn);
    PlaceAt(*built.wxf, x, -kChoiceTop, 1.0f);
    built.widgets.chineseImg = built.chinese->GetNode().GetComponent<host::Image>();
    built.widgets.wxfImg = built.wxf->GetNode().GetComponent<host::Image>();
}

void AddList(host::Node& panel, Built& built) {
    host::Node& frame = panel.CreateChild("ListFrame");
    frame.Layout().FillParent();
    // Anchored to all four edges, the frame is as high as the panel less kListTop and kListBottom,
    // which is exactly kListHeight.
    frame.Layout().SetOffsets({kMargin, kListBottom}, {-kMargin, -kListTop});
    auto& frameImage = frame.AddComponent<host::Image>();
    frameImage.SetSprite(std::string(ArtNames::kPanelDark));
    frameImage.SetSliced(true);
    host::Node& listNode = frame.CreateChild(std::string(UIMoveListPanel::kScroller));
    listNode.Layout().FillParent();
    listNode.Layout().SetOffsets({kListInset, kListInset}, {-kListInset, -kListInset});
    auto& list = listNode.AddComponent<host::ScrollList>();
    list.SetSpacing(UIMoveListPanel::kCellSpacing);
    list.SetPadding(UIMoveListPanel::kCellSpacing, UIMoveListPanel::kCellSpacing);
    built.widgets.list = &list;
    auto& empty = LayoutWidgets::AddText<host::Text>(
        frame, std::string(UIMoveListPanel::kEmptyText), LayoutWidgets::kBodyFontSize,
        LayoutWidgets::kInkOnDark, {24.0f, 24.0f}, {24.0f, 24.0f});
    // The message lies over the list, so it lets touches through.
    empty.SetRaycastTarget(false);
    built.widgets.emptyText = &empty;
}

void AddActions(host::Node& panel, Built& built) {
    const float x = 0.5f * (kActionSize.x + kActionGap);
    built.copy = &AddCaptioned(panel, UIMoveListPanel::kCopyButton, ArtNames::kButtonBlue,
                               kActionSize, LocalizationConstanceId::record_copy_btn);
    PlaceAt(*built.copy, -x, kUpperRowBottom);
    built.save = &AddCaptioned(panel, UIMoveListPanel::kSaveButton, ArtNames::kButtonBlue,
                               kActionSize, LocalizationConstanceId::record_save_btn);
    PlaceAt(*built.save, x, kUpperRowBottom);
    // The open button reads "Back" while the saved games are listed.
    built.open = &AddCaptioned(panel, UIMoveListPanel::kOpenButton, ArtNames::kButtonBlue,
                               kActionSize, LocalizationConstanceId::record_open_btn);
    PlaceAt(*built.open, -x, kLowerRowBottom);
    // Taken before the second caption is added, while child 0 is the one caption the button has.
    // Refresh later shows one of the two and hides the other.
    host::Node& caption = built.open->GetNode().Child(0);
    auto& back = LayoutWidgets::AddText<host::Text>(
        built.open->GetNode(), "MovesCaption", LayoutWidgets::kButtonFontSize, host::Color::White(),
        {16.0f, 8.0f}, {16.0f, 12.0f});
    back.SetBold(true);
    back.SetBestFit(LayoutWidgets::kFitFloor);
    back.GetNode().AddComponent<LocalizationComponent>(
        std::string(LocalizationConstanceId::record_back_btn));
    back.GetNode().SetActive(false);
    built.widgets.openCaption = &caption;
    built.widgets.movesCaption = &back.GetNode();
    built.paste = &AddCaptioned(panel, UIMoveListPanel::kPasteButton, ArtNames::kButtonBlue,
                                kActionSize, LocalizationConstanceId::record_paste_btn);
    PlaceAt(*built.paste, x, kLowerRowBottom);
    // This assignment replaces the whole list, so Build adds the two notation buttons after
    // AddActions. Paste, open and close are left out because they stay usable while the saved
    // games are listed.
    built.widgets.movesOnly = {&built.copy->GetNode(), &built.save->GetNode()};
    built.close =
        &AddCaptioned(panel, UIMoveListPanel::kCloseButton, ArtNames::kButtonGreen,
                      LayoutWidgets::kButtonSize, LocalizationConstanceId::record_close_btn);
    PlaceAt(*built.close, 0.0f, kCloseBottom);
}

std::unique_ptr<host::Node> Build() {
    std::unique_ptr<host::Node> root =
        LayoutWidgets::ModalRoot(std::string(UIMoveListPanel::kName));
    host::Node& panel = LayoutWidgets::AddDialogPanel(*root, UIMoveListPanel::kPanelSize);
    Built built;
    built.widgets.movesTitle = &LayoutWidgets::AddDialogTitle(
                                    panel, LocalizationConstanceId::move_list_title,
                                    LayoutWidgets::kTitleFontSize, kMargin, kTitleTop, kTitleHeight)
                                    .GetNode();
    built.widgets.savedTitle = &LayoutWidgets::AddDialogTitle(
                                    panel, LocalizationConstanceId::saved_games_title,
                                    LayoutWidgets::kTitleFontSize, kMargin, kTitleTop, kTitleHeight)
                                    .GetNode();
    // Both titles occupy the same place and are shown in turn; a name of its own tells this one
    // apart in the node tree.
    built.widgets.savedTitle->SetName("SavedTitle");
    built.widgets.savedTitle->SetActive(false);
    AddChoices(panel, built);
    AddList(panel, built);
    AddActions(panel, built);
    built.widgets.movesOnly.push_back(&built.chinese->GetNode());
    built.widgets.movesOnly.push_back(&built.wxf->GetNode());

    // The controller is added once the widgets exist, and the click handlers hold a reference to
    // it. It sits on the root above the buttons, so they belong to the same tree.
    auto& controller = root->AddComponent<UIMoveListPanel>();
    controller.SetWidgets(built.widgets, UIMoveListCell::Make());
    built.chinese->Clicked().Add(
        [&controller] { controller.PressNotation(board::NotationStyle::Chinese); });
    built.wxf->Clicked().Add(
        [&controller] { controller.PressNotation(board::NotationStyle::Wxf); });
    built.copy->Clicked().Add([&controller] { controller.PressCopy(); });
    built.save->Clicked().Add([&controller] { controller.PressSave(); });
    built.open->Clicked().Add([&controller] { controller.PressOpen(); });
    built.paste->Clicked().Add([&controller] { controller.PressPaste(); });
    built.close->Clicked().Add([&controller] { controller.PressClose(); });
    // The panel starts closed; Show makes it active.
    root->SetActive(false);
    return root;
}

// "game-20261225-131500-2.xqr" as "2026-12-25 13:15:00 (2)"; other names as they are.
std::string SavedTitle(std::string_view name) {
    std::string_view stamp = name.substr(GameRecordShelf::kPrefix.size());
    stamp.remove_suffix(std::min(stamp.size(), GameRecordShelf::kExtension.size()));
    // A date and time take 15 characters with a '-' at index 8, as in "20261225-131500". A shorter
    // stamp, or one without that dash, is not split and the file name itself is shown. The digits
    // are not checked.
    if (stamp.size() < 15 || stamp[8] != '-') return std::string(name);
    std::string title;
    title.append(stamp.substr(0, 4)).append("-").append(stamp.substr(4, 2)).append("-");
    title.append(stamp.substr(6, 2)).append(" ").append(stamp.substr(9, 2)).append(":");
    title.append(stamp.substr(11, 2)).append(":").append(stamp.substr(13, 2));
    // Index 15 is the dash before the counter, so the counter begins at 16. For
    // "20261225-131500-2" that is "2", shown as " (2)".
    if (stamp.size() > 16) title.append(" (").append(stamp.substr(16)).append(")");
    return title;
}

// Every language but Traditional Chinese gets the simplified glyphs, and so does the case where no
// language is current.
const board::ChineseGlyphs& GlyphsOfLanguage() {
    const auto* language = LocalizationManager::GetCurrentLanguage();
    const bool traditional =
        language != nullptr &&
        language->SystemLanguage() ==
            static_cast<int>(Quorin::MiniLocalization::SystemLanguage::ChineseTraditional);
    return traditional ? board::ChineseGlyphs::Traditional : board::ChineseGlyphs::Simplified;
}

// The identity a face-down piece of the room's game turned out to have: the piece whose slot
// starts on `from`, where it still shows face-up or lies captured face-up.
char RevealedLetter(const room::ChineseChessRoomPopup& room, const board::CustomVector2& from,
                    board::Team team) {
    // The captured pieces are searched as well, since a piece that moved earlier in the record may
    // have been taken since.
    for (const auto* list : {&room.RedChessLst(), &room.BlackChessLst(), &room.RedDeadChessLst(),
                             &room.BlackDeadChessLst()}) {
        for (const board::Chess* chess : *list) {
            // A piece still face-down is passed over, so its identity does not leak into the
            // written moves.
            if (chess == nullptr || chess->team != team || !chess->IsShow) continue;
            // The piece is matched by the square its Id belongs to, not by where it stands now,
            // because it has usually moved away from `from`.
            if (board::ChessIdentity::ClassicSquareOf(chess->Id) != from) continue;
            return board::NotationBoard::LetterOf(chess->chineseChessType, team);
        }
    }
    // 0 means that no revealed piece of this team belongs to the square.
    return 0;
}

}  // namespace

host::Template UIMoveListPanel::Make() {
    return {std::string(kName), Build};
}

// Must run before Refresh has anything to draw on. The widgets are kept as weak references, which
// is why the other methods test each one before use.
void UIMoveListPanel::SetWidgets(Widgets widgets, host::Template cell) {
    scroller_ = widgets.list;
    emptyText_ = widgets.emptyText;
    chineseImg_ = widgets.chineseImg;
    wxfImg_ = widgets.wxfImg;
    openCaption_ = widgets.openCaption;
    movesCaption_ = widgets.movesCaption;
    movesTitle_ = widgets.movesTitle;
    savedTitle_ = widgets.savedTitle;
    movesOnly_.assign(widgets.movesOnly.begin(), widgets.movesOnly.end());
    cellItem_ = std::move(cell);
    if (widgets.list != nullptr) widgets.list->SetDataSource(this);
}

void UIMoveListPanel::Awake() {
    // Repeats what SetWidgets does, so the list gets its source whichever of the two runs first:
    // with no widgets set yet, this does nothing.
    if (host::ScrollList* list = scroller_.Get()) list->SetDataSource(this);
}

void UIMoveListPanel::Update() {
    const game::GameRecord* record = Record();
    // Follows the game while the panel is open by comparing the number of moves, which holds
    // because written_ has one text per move. An added or withdrawn move rewrites the list and
    // scrolls to the end. While the saved games are listed nothing is compared, and written_ may
    // lag behind.
    if (!showsSaved_ && record != nullptr && record->Size() != written_.size()) Refresh(true);
}

void UIMoveListPanel::OnDestroy() {
    // Clears the source only if it is still this panel, so that a source set by someone else stays
    // in place.
    if (host::ScrollList* list = scroller_.Get(); list != nullptr && list->DataSource() == this)
        list->SetDataSource(nullptr);
}

// The setting stores one flag, WXF or not, so Chinese notation is what remains when the flag is
// off.
board::NotationStyle UIMoveListPanel::NOTATION() {
    return PreferenceStores::Player().WxfNotation() ? board::NotationStyle::Wxf
                                                    : board::NotationStyle::Chinese;
}

void UIMoveListPanel::SetNOTATION(board::NotationStyle style) {
    PreferenceStores::Player().SetWxfNotation(style == board::NotationStyle::Wxf);
}

void UIMoveListPanel::Show() {
    GetNode().SetActive(true);
    // Reset before Refresh, which reads it: the panel opens on the moves, at the latest one, even
    // if it was closed with the saved games showing.
    showsSaved_ = false;
    Refresh(true);
}

void UIMoveListPanel::Hide() {
    GetNode().SetActive(false);
}

bool UIMoveListPanel::IsShown() const {
    return GetNode().ActiveSelf();
}

// The pointer leads into the room itself, so it must not be kept after the room is gone. It is
// null exactly when there is no room.
const game::GameRecord* UIMoveListPanel::Record() const {
    const room::ChineseChessRoomPopup* room = room_.Get();
    return room != nullptr ? &room->Record() : nullptr;
}

std::vector<std::string> UIMoveListPanel::WrittenMoves() const {
    const game::GameRecord* record = Record();
    if (record == nullptr) return {};
    const room::ChineseChessRoomPopup* room = room_.Get();
    // `room` is not null here, because Record() would have returned null without it and the method
    // would have ended above.
    const board::MoveNotation::Reveal reveal = [room](const board::CustomVector2& from,
                                                      board::Team team) {
        return RevealedLetter(*room, from, team);
    };
    // The moves are written from the start position on each call, in the stored notation and the
    // current language's glyphs. A change of either therefore shows after the next Refresh.
    return board::MoveNotation::Record(record->StartFen(), record->Moves(), NOTATION(),
                                       GlyphsOfLanguage(), reveal);
}

bool UIMoveListPanel::FirstMoveIsBlack() const {
    const game::GameRecord* record = Record();
    // Relies on the side to move being the last field of the record's start FEN. Without a record
    // the answer is no.
    return record != nullptr && record->StartFen().ends_with(" b");
}

int UIMoveListPanel::FullMoveCount() const {
    // When Black begins, the missing Red move counts as a ply, so that the rows pair up properly.
    // Three moves begun by Black make 3 + 1 = 4 plies and (4 + 1) / 2 = 2 rows; begun by Red, they
    // also make 2, the second with an empty Black place.
    const int plies = static_cast<int>(written_.size()) + (FirstMoveIsBlack() ? 1 : 0);
    return (plies + 1) / 2;
}

std::string UIMoveListPanel::RecordText() const {
    const game::GameRecord* record = Record();
    if (record == nullptr) return {};
    // Written afresh instead of taken from written_, which Refresh leaves untouched while the
    // saved games are listed.
    const std::vector<std::string> moves = WrittenMoves();
    // Standard FEN, so other programs take the position too.
    std::string text = room::FenCheck::Standard(record->StartFen());
    text.append("\n");
    // With Black to begin, ply 0 gets place 1, so moves a, b, c come out as "1. ... a" and, on the
    // next line, "2. b c". With Red to begin the same moves give "1. a b" and "2. c".
    const std::size_t offset = FirstMoveIsBlack() ? 1 : 0;
    for (std::size_t ply = 0; ply < moves.size(); ++ply) {
        const std::size_t place = ply + offset;
        // An even place is a Red move and opens a numbered line. The first move opens one too,
        // even when it is Black's.
        if (place % 2 == 0 || ply == 0) {
            if (ply > 0) text.append("\n");
            text.append(std::to_string(place / 2 + 1)).append(".");
            if (place % 2 == 1) text.append(" ...");
        }
        text.append(" ").append(moves[ply]);
    }
    // The line break ends the last move line; a record without moves is the position line alone.
    if (!moves.empty()) text.append("\n");
    return text;
}

void UIMoveListPanel::Refresh(bool toEnd) {
    if (showsSaved_) {
        // Without a data directory the list is empty, so the panel shows the message for no saved
        // games instead of failing.
        savedNames_ = services_.dataDirectory.empty()
                          ? std::vector<std::string>{}
                          : GameRecordShelf(host::DataDirectory(services_.dataDirectory)).List();
    } else {
        written_ = WrittenMoves();
    }
    // Gold marks the notation in use and gray the other one. The sprites are set on every Refresh,
    // as the setting may have changed since the last.
    if (host::Image* image = chineseImg_.Get())
        image->SetSprite(std::string(NOTATION() == board::NotationStyle::Chinese
                                         ? ArtNames::kButtonGold
                                         : ArtNames::kButtonGray));
    if (host::Image* image = wxfImg_.Get())
        image->SetSprite(std::string(NOTATION() == board::NotationStyle::Wxf
                                         ? ArtNames::kButtonGold
                                         : ArtNames::kButtonGray));
    if (host::Node* caption = openCaption_.Get()) caption->SetActive(!showsSaved_);
    if (host::Node* caption = movesCaption_.Get()) caption->SetActive(showsSaved_);
    if (host::Node* title = movesTitle_.Get()) title->SetActive(!showsSaved_);
    if (host::Node* title = savedTitle_.Get()) title->SetActive(showsSaved_);
    for (const host::Weak<host::Node>& control : movesOnly_)
        if (host::Node* node = control.Get()) node->SetActive(!showsSaved_);
    const bool empty = showsSaved_ ? savedNames_.empty() : written_.empty();
    if (host::Text* text = emptyText_.Get()) {
        text->GetNode().SetActive(empty);
        // The text is fetched again each time, so it fits both the list now shown and the current
        // language.
        text->SetText(
            LocalizationManager::GetText(showsSaved_ ? LocalizationConstanceId::records_empty_txt
                                                     : LocalizationConstanceId::record_empty_txt));
    }
    // Comes last because the list asks this panel for its rows, and the answers depend on the data
    // read above. 1 scrolls to the end, 0 to the start.
    if (host::ScrollList* list = scroller_.Get()) list->ReloadData(toEnd ? 1.0f : 0.0f);
}

int UIMoveListPanel::NumberOfCells(host::ScrollList&) {
    return showsSaved_ ? static_cast<int>(savedNames_.size()) : FullMoveCount();
}

// The same height for each row; kListHeight is worked out from it.
float UIMoveListPanel::CellSize(host::ScrollList&, int) {
    return UIMoveListCell::kCellSize.y;
}

host::Node* UIMoveListPanel::CellNode(host::ScrollList& list, int dataIndex, int) {
    // The index is checked before a cell is taken, so a request beyond the data uses up no cell.
    if (dataIndex < 0 || dataIndex >= NumberOfCells(list)) return nullptr;
    host::Node* node = list.DequeueCell(cellItem_);
    if (node == nullptr) return nullptr;
    node->SetName("Cell " + std::to_string(dataIndex));
    auto* cell = node->GetComponent<UIMoveListCell>();
    if (cell == nullptr) return node;
    const std::string number = std::to_string(dataIndex + 1) + ".";
    if (showsSaved_) {
        const std::string name = savedNames_[static_cast<std::size_t>(dataIndex)];
        // The handler holds its own copy of the name, since a later Refresh replaces savedNames_.
        // UIMoveListCell::Press runs a copy of the handler in turn, so the name lives until
        // OpenSaved returns even if the row is refilled meanwhile.
        cell->Show(number, SavedTitle(name), "", [this, name] { OpenSaved(name); });
        return node;
    }
    // Row i holds Red's and Black's moves of full move i + 1; a game Black begins leaves the
    // first Red place empty.
    const int offset = FirstMoveIsBlack() ? 1 : 0;
    // Gives an empty text for a ply that is not there, such as Black's reply still to come in the
    // last row.
    const auto at = [this](int ply) {
        return ply >= 0 && ply < static_cast<int>(written_.size())
                   ? written_[static_cast<std::size_t>(ply)]
                   : std::string();
    };
    // Where Black begins, row 0 has red = -1 and shows "…" and ply 0, and row 1 shows plies 1 and
    // 2. Where Red begins, row 1 shows plies 2 and 3. The numbering must agree with RecordText. A
    // move row gets no press action and so keeps the dark panel look.
    const int red = 2 * dataIndex - offset;
    cell->Show(number, red < 0 ? "…" : at(red), at(red + 1), nullptr);
    return node;
}

void UIMoveListPanel::PressNotation(board::NotationStyle style) {
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    Log(style == board::NotationStyle::Wxf ? "PressNotationWxf" : "PressNotationChinese");
    // A press on the notation already in use is heard and reported, but the list is left as it is.
    if (style == NOTATION()) return;
    SetNOTATION(style);
    // Read before Refresh, which reloads the list at its start, and put back afterwards, so the
    // player stays at the same moves in the new notation.
    const float position =
        scroller_.Get() != nullptr ? scroller_.Get()->NormalizedScrollPosition() : 1.0f;
    Refresh(false);
    if (host::ScrollList* list = scroller_.Get()) list->SetNormalizedScrollPosition(position);
}

void UIMoveListPanel::PressCopy() {
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    Log("PressCopyRecord");
    // The tests run from left to right: the text is written only if there is a clipboard and a
    // record, and a refusal by the clipboard itself leads to the same failure banner. A game
    // without moves still copies its start position.
    const bool copied =
        services_.clipboard && Record() != nullptr && services_.clipboard(RecordText());
    UIManager::MessageBanner(
        LocalizationManager::GetText(copied ? LocalizationConstanceId::record_copied_title
                                            : LocalizationConstanceId::record_copy_failed_title));
}

void UIMoveListPanel::PressSave() {
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    Log("PressSaveRecord");
    const room::ChineseChessRoomPopup* room = room_.Get();
    if (room == nullptr) return;
    // Checked before the directory, so in this mode the player is told that such games are not
    // saved, whatever the state of the storage.
    if (room->Mode() == board::ChineseChessMode::Hide) {
        UIManager::MessageBanner(
            LocalizationManager::GetText(LocalizationConstanceId::record_hide_no_save_title));
        return;
    }
    if (services_.dataDirectory.empty()) {
        ShowFailure(LocalizationConstanceId::record_save_failed_title,
                    "the game has no data directory to save into");
        return;
    }
    // A clock given in the services replaces the system time, which lets the caller fix the time
    // passed to the shelf.
    const std::time_t now = services_.now ? services_.now() : std::time(nullptr);
    const auto saved =
        GameRecordShelf(host::DataDirectory(services_.dataDirectory)).Save(room->Record(), now);
    if (!saved) {
        ShowFailure(LocalizationConstanceId::record_save_failed_title, saved.Error());
        return;
    }
    UIManager::MessageBanner(
        LocalizationManager::GetText(LocalizationConstanceId::record_saved_title));
    // The save button is hidden while the saved games are listed, so this serves a direct call in
    // that state: the new file then appears in the list.
    if (showsSaved_) Refresh(false);
}

void UIMoveListPanel::PressOpen() {
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    // Logged before the flag flips, so the name tells what the press does, not what was showing.
    Log(showsSaved_ ? "PressShowMoves" : "PressOpenRecord");
    showsSaved_ = !showsSaved_;
    // The argument uses the new value: the moves open at the latest one, the saved games at the
    // top of their list.
    Refresh(!showsSaved_);
}

void UIMoveListPanel::OpenSaved(const std::string& name) {
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    Log("PressSavedRecord");
    if (services_.dataDirectory.empty()) return;
    const auto record = GameRecordShelf(host::DataDirectory(services_.dataDirectory)).Open(name);
    // A file that cannot be opened leaves the panel and the current game as they are; the message
    // names the file and the reason.
    if (!record) {
        std::string detail = name;
        detail.append(": ").append(record.Error());
        ShowFailure(LocalizationConstanceId::record_open_failed_title, detail);
        return;
    }
    StartGame(record.Value());
}

void UIMoveListPanel::PressPaste() {
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    Log("PressPasteFen");
    if (!services_.clipboardText) {
        ShowFailure(LocalizationConstanceId::fen_paste_failed_title, "there is no clipboard");
        return;
    }
    // The clipboard's text goes through FenCheck before it reaches a record, and a rejected text
    // ends here with the reason shown.
    const auto fen = room::FenCheck::Pasted(services_.clipboardText());
    if (!fen) {
        ShowFailure(LocalizationConstanceId::fen_paste_failed_title, fen.Error());
        return;
    }
    game::GameRecord record;
    // The pasted position becomes the start of a record of its own, so pasting takes the same way
    // through StartGame as opening a saved game.
    record.Reset(fen.Value());
    StartGame(record);
}

void UIMoveListPanel::PressClose() {
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    Log("PressCloseRecord");
    Hide();
}

void UIMoveListPanel::StartGame(const game::GameRecord& record) {
    // The panel closes before the handlers run, so nothing they show is hidden again by this
    // method.
    Hide();
    // A copy: a handler may start a game that resets the record it was given.
    const game::GameRecord copy = record;
    OnStartGame.Invoke(copy);
}

void UIMoveListPanel::ShowFailure(std::string_view titleKey, const std::string& detail) {
    // The detail may quote a file's text: no markup of the message box reaches it.
    std::string plain = detail;
    // Replacing '<' is enough to keep a tag from opening: "<b>" is shown as "[b>". The title comes
    // from the language files and is passed on unchanged.
    std::replace(plain.begin(), plain.end(), '<', '[');
    UIManager::MessageBox(LocalizationManager::GetText(titleKey), std::move(plain), false);
}

void UIMoveListPanel::Log(std::string_view action) const {
    // Reporting is optional; without a log the presses work the same.
    if (services_.log) services_.log(action);
}

}  // namespace screens
