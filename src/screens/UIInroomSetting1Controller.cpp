/*
 * Shows the hard puzzles in a scrolling list with a side choice, and reports a changed pair on OK.
 * Show stores the values, subscribes to the configuration's puzzle list and loads it; the
 * controller is also the list's data source, so a reload comes back through NumberOfCells,
 * CellSize and CellNode. The choice lives in levelId as a puzzle id, not an index, and therefore
 * survives a reload or a reused cell. Update eases a resting list onto a cell edge, and OnDisable
 * ends the subscription and any pending jump.
 */
#include "screens/UIInroomSetting1Controller.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/ArtNames.h"
#include "config/GameManager.h"
#include "host/scene/Clock.h"
#include "host/scene/Node.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/ScrollList.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "screens/UIInroomSetting0Controller.h"
#include "screens/UIInroomSetting0ItemController.h"
#include "ui/LayoutWidgets.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kMargin = 40.0f;
constexpr float kTitleTop = 36.0f;
constexpr float kTitleHeight = 80.0f;
constexpr float kColorRowTop = 140.0f;
constexpr float kColorRowHeight = 130.0f;
// The list begins at 140 + 130 + 24 = 294 below the panel's top.
constexpr float kListTop = kColorRowTop + kColorRowHeight + 24.0f;
constexpr float kListInset = 12.0f;
// The list shows whole cells with even gaps at rest: its viewport holds exactly
// kVisibleCells cells and their gaps, and a resting list settles on a cell's edge.
constexpr float kCellPitch =
    UIInroomSetting0ItemController::kCellSize.y + UIInroomSetting1Controller::kCellSpacing;
// For n visible cells this is n cells and n + 1 gaps, the extra one for the padding, plus the
// frame's inset above and below. The frame has to include the insets because the scroller is set
// inside it.
constexpr float kListHeight =
    static_cast<float>(UIInroomSetting1Controller::kVisibleCells) * kCellPitch +
    UIInroomSetting1Controller::kCellSpacing + 2.0f * kListInset;
// What remains below the list, as AddBand takes its lower bound as a distance from the panel's
// bottom.
constexpr float kListBottom = UIInroomSetting1Controller::kPanelSize.y - kListTop - kListHeight;
// How fast a resting list moves to the nearest cell edge (the share of the rest per second).
constexpr float kSettleRate = 15.0f;
constexpr host::Vector2 kColorButtonSize{120.0f, 120.0f};
constexpr float kOkBottom = 40.0f;

// A node spanning the panel's width within the margins, from `top` below the panel's top to
// `bottom` above its bottom.
host::Node& AddBand(host::Node& panel, std::string name, float top, float bottom) {
    host::Node& band = panel.CreateChild(std::move(name));
    band.Layout().FillParent();
    band.Layout().SetOffsets({kMargin, bottom}, {-kMargin, -top});
    return band;
}

// Returns the picture inside the button's frame, not the frame; Build goes up to the parent to add
// the button there.
host::Image& AddColorRow(host::Node& panel) {
    const float height = UIInroomSetting1Controller::kPanelSize.y;
    host::Node& row =
        AddBand(panel, "ColorRow", kColorRowTop, height - kColorRowTop - kColorRowHeight);
    auto& label = LayoutWidgets::AddText<host::Text>(row, "Label", LayoutWidgets::kBodyFontSize,
                                                     LayoutWidgets::kInkOnLight);
    label.GetNode().Layout().SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    label.GetNode().Layout().SetOffsets({}, {});
    label.SetAlignment(host::TextAlignment::MiddleLeft);
    label.SetBold(true);
    label.GetNode().AddComponent<LocalizationComponent>(
        std::string(LocalizationConstanceId::color_chess_title));
    host::Node& control = row.CreateChild("Control");
    control.Layout().SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    control.Layout().SetOffsets({}, {});
    host::Image& button =
        LayoutWidgets::AddSliced(control, "ColorButton", ArtNames::kPanelDark, kColorButtonSize);
    host::Node& imgNode = button.GetNode().CreateChild("ColorImg");
    imgNode.Layout().FillParent();
    imgNode.Layout().SetOffsets({10.0f, 10.0f}, {-10.0f, -10.0f});
    auto& image = imgNode.AddComponent<host::Image>();
    image.SetPreserveAspect(true);
    return image;
}

std::unique_ptr<host::Node> Build() {
    std::unique_ptr<host::Node> root =
        LayoutWidgets::ModalRoot(std::string(UIInroomSetting1Controller::kName));
    host::Node& panel =
        LayoutWidgets::AddDialogPanel(*root, UIInroomSetting1Controller::kPanelSize);
    LayoutWidgets::AddDialogTitle(panel, LocalizationConstanceId::chinese_chess_mode_hard_title,
                                  LayoutWidgets::kTitleFontSize, LayoutWidgets::kCloseClearance,
                                  kTitleTop, kTitleHeight);
    host::Button& close = LayoutWidgets::AddCloseButton(panel);

    host::Image& colorImg = AddColorRow(panel);
    auto& colorPress = colorImg.GetNode().Parent()->AddComponent<host::Button>();

    host::Node& frame = AddBand(panel, "ListFrame", kListTop, kListBottom);
    auto& frameImage = frame.AddComponent<host::Image>();
    frameImage.SetSprite(std::string(ArtNames::kPanelDark));
    frameImage.SetSliced(true);
    host::Node& listNode = frame.CreateChild("Scroller");
    listNode.Layout().FillParent();
    listNode.Layout().SetOffsets({kListInset, kListInset}, {-kListInset, -kListInset});
    // Spacing and end padding are the same value, so the gap before the first cell matches those
    // between cells, as the height above assumes.
    auto& list = listNode.AddComponent<host::ScrollList>();
    list.SetSpacing(UIInroomSetting1Controller::kCellSpacing);
    list.SetPadding(UIInroomSetting1Controller::kCellSpacing,
                    UIInroomSetting1Controller::kCellSpacing);

    host::Button& ok = LayoutWidgets::AddButton<host::Text>(
        panel, "OkButton", ArtNames::kButtonGreen, LayoutWidgets::kButtonSize, "");
    ok.GetNode().Layout().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    ok.GetNode().Layout().pivot = {0.5f, 0.0f};
    ok.GetNode().Layout().anchoredPosition = {0.0f, kOkBottom};
    ok.GetNode().Child(0).AddComponent<LocalizationComponent>(
        std::string(LocalizationConstanceId::confirm_btn));

    auto& controller = root->AddComponent<UIInroomSetting1Controller>();
    // The cell template goes in with the widgets; CellNode asks the list for cells made from it.
    controller.SetWidgets(&list, &colorImg, UIInroomSetting0ItemController::Make());
    colorPress.Clicked().Add([&controller] { controller.PressColor(); });
    ok.Clicked().Add([&controller] { controller.PressOk(); });
    // Closing calls Hide alone, so the edits are dropped without an event.
    close.Clicked().Add([&controller] { controller.Hide(); });
    root->SetActive(false);
    return root;
}

}  // namespace

host::Template UIInroomSetting1Controller::Make() {
    return {std::string(kName), Build};
}

// Takes weak references to the widgets, keeps the cell template by value and makes this controller
// the list's data source.
void UIInroomSetting1Controller::SetWidgets(host::ScrollList* list, host::Image* color,
                                            host::Template cell) {
    scroller = list;
    colorImg = color;
    cellItem = std::move(cell);
    if (list != nullptr) list->SetDataSource(this);
}

// Binds the source as SetWidgets does. If the widgets are not set yet this does nothing and
// SetWidgets binds it later; if they are, the same source is set again.
void UIInroomSetting1Controller::Awake() {
    if (host::ScrollList* list = scroller.Get()) list->SetDataSource(this);
}

// Moves a resting list part of the way to the nearest cell edge each frame and leaves it alone
// during a drag. The clamp makes the end of the list a stop too, even where it falls between two
// edges.
void UIInroomSetting1Controller::Update() {
    host::ScrollList* list = scroller.Get();
    if (list == nullptr || list->IsDragging()) return;
    const float position = list->ScrollPosition();
    const float target =
        std::clamp(std::round(position / kCellPitch) * kCellPitch, 0.0f, list->ScrollSize());
    if (position == target) return;
    // With a delta of 0.02 s the share is 0.3, so a list 40 units off moves 12 and has 28 left.
    // The cap at 1 keeps a long frame from overshooting.
    const float share = std::min(Time().Delta() * kSettleRate, 1.0f);
    const float next = position + (target - position) * share;
    // Within half a unit the target itself is written. Easing alone would keep approaching it, and
    // the equality test above would not end the movement.
    list->SetScrollPosition(std::abs(target - next) < 0.5f ? target : next);
}

// Stops the delayed jump as well, since its callback would otherwise scroll a list that is no
// longer shown. The subscription is not renewed on enabling; Show does that.
void UIInroomSetting1Controller::OnDisable() {
    Unsubscribe();
    if (jump.IsValid()) StopRoutine(jump);
    jump = {};
}

// Clears the list's pointer to this controller, but leaves a source that someone else has set
// since.
void UIInroomSetting1Controller::OnDestroy() {
    Unsubscribe();
    if (host::ScrollList* list = scroller.Get(); list != nullptr && list->DataSource() == this)
        list->SetDataSource(nullptr);
}

// The ids are stored before the list is loaded, because SelectedIndex and CellNode compare against
// levelId to find and mark the chosen puzzle.
void UIInroomSetting1Controller::Show(int color, int level) {
    GetNode().SetActive(true);
    colorId = tempColorId = color;
    levelId = tempLevelId = level;
    Subscribe();
    OnUpdateChessHardItemLst();
    RefreshColor();
}

void UIInroomSetting1Controller::Hide() {
    GetNode().SetActive(false);
}

// Drops an earlier subscription first, so calling Show twice still leaves one handler. The manager
// is remembered along with the handle.
void UIInroomSetting1Controller::Subscribe() {
    if (!GameManager::IsExists()) return;
    Unsubscribe();
    GameManager* manager = GameManager::Instance();
    subscription =
        manager->ConfigGame().OnUpdateChessHardItemLst.Add([this] { OnUpdateChessHardItemLst(); });
    subscribedTo = manager;
}

// Removes the handler from the manager it was added to, not from the current instance. If that
// manager is gone there is nothing to remove; the fields are cleared either way, so a repeated
// call does nothing.
void UIInroomSetting1Controller::Unsubscribe() {
    if (GameManager* manager = subscribedTo.Get())
        manager->ConfigGame().OnUpdateChessHardItemLst.Remove(subscription);
    subscription = 0;
    subscribedTo = {};
}

// Takes a fresh, sorted list from the configuration, reloads the cells and schedules a jump to the
// chosen puzzle. It runs from Show and again whenever the configuration raises its update while
// subscribed.
void UIInroomSetting1Controller::OnUpdateChessHardItemLst() {
    if (!GameManager::IsExists()) return;
    // Each cell holds its own puzzle, so the old puzzles may go with the old list.
    std::vector<Config::ConfigGame::ChessHardItemPtr> items =
        GameManager::Instance()->ConfigGame().ChessHardItemLst();
    // Null entries go first, as the sort and SelectedIndex dereference each one. The stable sort
    // keeps puzzles with equal ids in their configured order.
    std::erase(items, nullptr);
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    // After the swap the previous list lives in items until this method returns, so the old
    // puzzles outlast the reload and the clearing of the cells.
    chessHardItems.swap(items);
    host::ScrollList* list = scroller.Get();
    if (list == nullptr) return;
    const int count = static_cast<int>(chessHardItems.size());
    const int selected = SelectedIndex();
    // Passes the chosen place as a fraction of the list: index 3 of 12 gives 0.25. An empty list
    // gives 0 and avoids dividing by zero.
    list->ReloadData(count > 0 ? static_cast<float>(selected) / static_cast<float>(count) : 0.0f);
    // Follows the reload, when cells no longer in use are inactive and can be told from the shown
    // ones.
    DropCellItems();
    if (jump.IsValid()) StopRoutine(jump);
    jump = {};
    // Without puzzles there is nothing to move to.
    if (count == 0) return;
    // The index is worked out again when the delay ends, as a press may have changed levelId
    // meanwhile. The handle is cleared first, so a finished routine is not stopped later.
    jump = Delay(kJumpDelay, [this] {
        jump = {};
        host::ScrollList* target = scroller.Get();
        const int index = SelectedIndex();
        if (target != nullptr && index >= 0) target->JumpToDataIndex(index, 0.0f, 0.0f, true);
    });
}

// Finds the place by id, else treats levelId as an index and clamps it. With ids 0, 1 and 3, level
// 3 gives index 2; level 20 matches none and gives 2 as well, but then no cell is marked, as
// CellNode compares ids. An empty list gives -1.
int UIInroomSetting1Controller::SelectedIndex() const {
    const int count = static_cast<int>(chessHardItems.size());
    if (count == 0) return -1;
    for (int i = 0; i < count; ++i)
        if (chessHardItems[static_cast<std::size_t>(i)]->Id() == levelId) return i;
    // Ids normally run 0 ... N-1 and double as indexes.
    return std::clamp(levelId, 0, count - 1);
}

// Inactive cells still hold their last puzzle, so an update would keep old puzzles alive; a null
// item makes the cell release it. Active cells are skipped, as they show current data.
void UIInroomSetting1Controller::DropCellItems() {
    host::ScrollList* list = scroller.Get();
    if (list == nullptr) return;
    for (auto* cell :
         list->Content().GetComponentsInChildren<UIInroomSetting0ItemController>(true)) {
        if (!cell->GetNode().ActiveSelf()) cell->SetItem(nullptr);
    }
}

int UIInroomSetting1Controller::NumberOfCells(host::ScrollList&) {
    return static_cast<int>(chessHardItems.size());
}

float UIInroomSetting1Controller::CellSize(host::ScrollList&, int) {
    return UIInroomSetting0ItemController::kCellSize.y;
}

// Fills a new or reused cell. The name, press handler, puzzle and selection are all set each time,
// since a reused cell still carries those of its former place. An index outside the list gives no
// node.
host::Node* UIInroomSetting1Controller::CellNode(host::ScrollList& list, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(chessHardItems.size())) return nullptr;
    host::Node* node = list.DequeueCell(cellItem);
    if (node == nullptr) return nullptr;
    // Named by place, so that every cell has its own path.
    node->SetName("Cell " + std::to_string(dataIndex));
    auto* cell = node->GetComponent<UIInroomSetting0ItemController>();
    if (cell == nullptr) return node;
    cell->OnPress = [this](UIInroomSetting0ItemController& pressed) {
        PressUIInroomSetting0ItemController(&pressed);
    };
    const Config::ConfigGame::ChessHardItemPtr& puzzle =
        chessHardItems[static_cast<std::size_t>(dataIndex)];
    cell->SetPuzzle(puzzle);
    const bool selected = puzzle != nullptr && puzzle->Id() == levelId;
    cell->Select(selected);
    if (selected) currentSelect = cell;
    return node;
}

void UIInroomSetting1Controller::PressUIInroomSetting0ItemController(
    UIInroomSetting0ItemController* item) {
    // A cell emptied by DropCellItems has no puzzle to choose.
    if (item == nullptr || item->Item() == nullptr) return;
    levelId = item->Item()->Id();
    // Unmarked before the new cell is marked: both may be the same cell, and the reverse order
    // would leave it unselected. If the earlier cell now shows another puzzle, it is already
    // unmarked and this changes nothing.
    if (UIInroomSetting0ItemController* previous = currentSelect.Get()) previous->Select(false);
    currentSelect = item;
    item->Select(true);
}

// Changes the draft and the picture; the owner hears of it on OK.
void UIInroomSetting1Controller::PressColor() {
    colorId = colorId == 0 ? 1 : 0;
    RefreshColor();
}

// Hides first, then raises the event if the pair differs from what Show was given. Hiding leaves
// the fields untouched, so the values are still there to compare and send.
void UIInroomSetting1Controller::PressOk() {
    Hide();
    if (colorId != tempColorId || levelId != tempLevelId)
        OnUpdateInroomSetting.Invoke(colorId, levelId);
}

// Uses the other settings panel's lookup, so both show the same king for a side. Without the game
// manager the picture stays as it is.
void UIInroomSetting1Controller::RefreshColor() {
    if (!GameManager::IsExists()) return;
    if (host::Image* image = colorImg.Get())
        image->SetSprite(UIInroomSetting0Controller::SideSprite(colorId));
}

}  // namespace screens
