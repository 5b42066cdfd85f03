/*
 * Builds one cell of the hard-puzzle list and fills it from the puzzle it is given. SetPuzzle
 * stores the shared pointer and passes the raw one to the base class, whose change hook,
 * OnChangeValue, writes the number and the solved mark or hides an empty cell. Selection is
 * separate: the owning list calls Select and gets presses back through OnPress. Cells are reused
 * for other puzzles, so the list has to set both the puzzle and the selection each time.
 */
#include "screens/UIInroomSetting0ItemController.h"

#include <memory>
#include <string>
#include <utility>

#include "art/ArtNames.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/scene/Node.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationConstanceId.h"
#include "screens/PuzzleGoal.h"
#include "screens/UIInroomSetting0Controller.h"
#include "ui/LayoutWidgets.h"

namespace screens {

namespace {

using art::ArtNames;
using Quorin::MiniPopup::LayoutWidgets;

// With the inset below, each side reserves 56 + 2 * 20 = 96 units, leaving 368 of a 560-wide cell
// for the text.
constexpr float kSolvedSize = 56.0f;
constexpr float kSolvedInset = 20.0f;
// The number keeps clear of the solved mark on both sides, so it stays centred.
constexpr float kTextInset = kSolvedSize + 2.0f * kSolvedInset;

std::unique_ptr<host::Node> Build() {
    auto root = std::make_unique<host::Node>(std::string(UIInroomSetting0ItemController::kName));
    root->Layout().sizeDelta = UIInroomSetting0ItemController::kCellSize;
    auto& background = root->AddComponent<host::Image>();
    // A button like the game's others, so the cell reads as one to tap.
    background.SetSprite(std::string(ArtNames::kButtonBlue));
    background.SetSliced(true);
    background.SetRaycastTarget(true);

    // The selection mark: the cell turns gold.
    host::Node& selectNode = root->CreateChild("Select");
    selectNode.Layout().FillParent();
    auto& select = selectNode.AddComponent<host::Image>();
    select.SetSprite(std::string(ArtNames::kButtonGold));
    select.SetSliced(true);
    // And points at its number from the left, across from the solved mark.
    auto& pointer = LayoutWidgets::AddText<host::Text>(
        selectNode, "Pointer", LayoutWidgets::kBodyFontSize, host::Color::White());
    // Anchored to the left edge and 20 to 76 units in, which keeps the pointer inside the 96 units
    // the text leaves free.
    pointer.GetNode().Layout().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    pointer.GetNode().Layout().SetOffsets({kSolvedInset, 8.0f},
                                          {kSolvedInset + kSolvedSize, -12.0f});
    pointer.SetText("\u25B6");
    selectNode.SetActive(false);

    auto& level = LayoutWidgets::AddText<host::Text>(
        *root, "LevelTxt", LayoutWidgets::kButtonFontSize, host::Color::White(), {kTextInset, 8.0f},
        {kTextInset, 12.0f});
    level.SetBold(true);
    level.SetBestFit(LayoutWidgets::kFitFloor);

    // The solved mark: a green badge with a tick at the right end.
    host::Node& solvedNode = root->CreateChild("Solved");
    solvedNode.Layout().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    // The pivot at the right middle makes the position below the gap between the badge and the
    // cell's right edge.
    solvedNode.Layout().pivot = {1.0f, 0.5f};
    solvedNode.Layout().sizeDelta = {kSolvedSize, kSolvedSize};
    solvedNode.Layout().anchoredPosition = {-kSolvedInset, 0.0f};
    auto& solved = solvedNode.AddComponent<host::Image>();
    solved.SetSprite(std::string(ArtNames::kButtonGreen));
    solved.SetSliced(true);
    auto& tick = LayoutWidgets::AddText<host::Text>(
        solvedNode, "Tick", LayoutWidgets::kButtonFontSize, host::Color::White());
    tick.SetBold(true);
    tick.SetText("\u2713");
    solvedNode.SetActive(false);

    auto& item = root->AddComponent<UIInroomSetting0ItemController>();
    // The widgets are set before the button is added; a press goes to the item, which passes it on
    // to the list.
    item.SetWidgets(&level, &select, &solved);
    root->AddComponent<host::Button>().Clicked().Add([&item] { item.Press(); });
    return root;
}

}  // namespace

host::Template UIInroomSetting0ItemController::Make() {
    return {std::string(kName), Build};
}

void UIInroomSetting0ItemController::SetWidgets(host::Text* level, host::Image* select,
                                                host::Image* solved) {
    levelTxt = level;
    selectImg = select;
    solvedImg = solved;
}

// The pointer is stored before SetItem runs, because OnChangeValue compares the two: in the
// reverse order the held puzzle would not match the new item and would be released. A null puzzle
// empties the cell.
void UIInroomSetting0ItemController::SetPuzzle(Config::ConfigGame::ChessHardItemPtr puzzle) {
    puzzle_ = std::move(puzzle);
    SetItem(puzzle_.get());
}

void UIInroomSetting0ItemController::OnChangeValue() {
    UICellViewItemController::OnChangeValue();
    // An item set directly (not through SetPuzzle) lets the held puzzle go.
    if (puzzle_.get() != item) puzzle_.reset();
    // An empty cell is hidden and left before anything reads the item. Its old text and marks
    // remain, and are rewritten when a puzzle is set again.
    if (item == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    // Needed for reuse, as the cell may have been hidden by an earlier null item. Ids count from 0
    // and the shown number from 1, so id 0 reads as level 1.
    GetNode().SetActive(true);
    if (host::Text* text = levelTxt.Get())
        text->SetText(
            UIInroomSetting0Controller::LevelText(
                localization::LocalizationConstanceId::level_hard_detail_txt, item->Id() + 1) +
            " · " + PuzzleGoal::Difficulty(item->Id()));
    if (host::Image* solved = solvedImg.Get())
        solved->GetNode().SetActive(PreferenceStores::Player().IsHardSolved(item->Id()));
}

// Changes the look and nothing else; which puzzle is chosen is kept by the list.
void UIInroomSetting0ItemController::Select(bool isSelect) {
    if (host::Image* select = selectImg.Get()) select->GetNode().SetActive(isSelect);
}

// The mark's active flag is the state itself, so there is no separate bool to keep in step with
// the picture.
bool UIInroomSetting0ItemController::IsSelected() const {
    const host::Image* select = selectImg.Get();
    return select != nullptr && select->GetNode().ActiveSelf();
}

bool UIInroomSetting0ItemController::IsSolvedShown() const {
    const host::Image* solved = solvedImg.Get();
    return solved != nullptr && solved->GetNode().ActiveSelf();
}

void UIInroomSetting0ItemController::Press() {
    if (OnPress) OnPress(*this);
}

}  // namespace screens
