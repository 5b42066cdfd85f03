/*
 * Builds and fills one reusable row of a scroll list. Build makes the node with its background,
 * three text columns and button, then hands the widgets to the cell component through SetWidgets.
 * The list's owner calls Show each time the row gets new data, which replaces the texts, the look
 * and the press action together. A tap goes from the button to Press, which runs the action last
 * given.
 */
#include "screens/UIMoveListCell.h"

#include <memory>
#include <utility>

#include "art/ArtNames.h"
#include "host/scene/Node.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/LayoutWidgets.h"

namespace screens {

namespace {

using art::ArtNames;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kFontSize = 30.0f;
// Build turns this width into a share of the row: 96 of 536 is about 0.18. The other two columns
// split the rest evenly and meet at 316.
constexpr float kNumberWidth = 96.0f;
constexpr float kInset = 12.0f;

// A text between two shares of the row's width.
host::Text& AddColumn(host::Node& row, std::string name, float from, float to, float left,
                      float right, host::TextAlignment alignment) {
    auto& text = LayoutWidgets::AddText<host::Text>(row, std::move(name), kFontSize,
                                                    LayoutWidgets::kInkOnDark);
    text.GetNode().Layout().SetAnchors({from, 0.0f}, {to, 1.0f});
    // The right and top offsets are negative because they are measured from the far anchors, so
    // positive arguments always shrink the column inwards. "First" thus runs from 96 + 24 = 120 to
    // 316 - 12 = 304.
    text.GetNode().Layout().SetOffsets({left, 4.0f}, {-right, -4.0f});
    text.SetAlignment(alignment);
    text.SetWrap(false);
    text.SetBestFit(LayoutWidgets::kFitFloor);
    // Taps pass through the texts to the background, which does take them, so the whole row
    // reacts.
    text.SetRaycastTarget(false);
    return text;
}

std::unique_ptr<host::Node> Build() {
    auto root = std::make_unique<host::Node>(std::string(UIMoveListCell::kName));
    root->Layout().sizeDelta = UIMoveListCell::kCellSize;
    auto& background = root->AddComponent<host::Image>();
    background.SetSprite(std::string(ArtNames::kPanelDark));
    background.SetSliced(true);
    background.SetRaycastTarget(true);
    const float numberShare = kNumberWidth / UIMoveListCell::kCellSize.x;
    const float middle = numberShare + 0.5f * (1.0f - numberShare);
    auto& number = AddColumn(*root, "Number", 0.0f, numberShare, kInset, 0.0f,
                             host::TextAlignment::MiddleRight);
    auto& first = AddColumn(*root, "First", numberShare, middle, 2.0f * kInset, kInset,
                            host::TextAlignment::MiddleLeft);
    auto& second =
        AddColumn(*root, "Second", middle, 1.0f, kInset, kInset, host::TextAlignment::MiddleLeft);
    // The cell is added before the button because the click handler refers to it. Both sit on the
    // same node.
    auto& cell = root->AddComponent<UIMoveListCell>();
    cell.SetWidgets(&background, &number, &first, &second);
    root->AddComponent<host::Button>().Clicked().Add([&cell] { cell.Press(); });
    return root;
}

}  // namespace

host::Template UIMoveListCell::Make() {
    return {std::string(kName), Build};
}

void UIMoveListCell::SetWidgets(host::Image* background, host::Text* number, host::Text* first,
                                host::Text* second) {
    background_ = background;
    number_ = number;
    first_ = first;
    second_ = second;
}

// Replaces everything a reused row showed before, the action included, so a caller passes an empty
// string or nullptr for what the new row lacks.
void UIMoveListCell::Show(std::string number, std::string first, std::string second,
                          std::function<void()> onPress) {
    if (host::Text* text = number_.Get()) text->SetText(std::move(number));
    if (host::Text* text = first_.Get()) text->SetText(std::move(first));
    if (host::Text* text = second_.Get()) text->SetText(std::move(second));
    // The sprite is chosen before onPress is moved into the member; after the move the parameter
    // no longer tells whether there was an action.
    if (host::Image* image = background_.Get())
        image->SetSprite(std::string(onPress ? ArtNames::kButtonBlue : ArtNames::kPanelDark));
    onPress_ = std::move(onPress);
}

void UIMoveListCell::Press() {
    // The action may reload the list and so reuse this cell: run a copy.
    if (const auto action = onPress_) action();
}

// Empty when the text widget is gone, which reads the same as a row without a number. First and
// Second behave alike.
std::string_view UIMoveListCell::Number() const {
    const host::Text* text = number_.Get();
    return text != nullptr ? std::string_view(text->GetText()) : std::string_view();
}

std::string_view UIMoveListCell::First() const {
    const host::Text* text = first_.Get();
    return text != nullptr ? std::string_view(text->GetText()) : std::string_view();
}

std::string_view UIMoveListCell::Second() const {
    const host::Text* text = second_.Get();
    return text != nullptr ? std::string_view(text->GetText()) : std::string_view();
}

}  // namespace screens
