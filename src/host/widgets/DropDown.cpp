/*
 * Keeps a clamped choice among options and builds the open list out of child nodes. A tap goes
 * through OnClick to Show, which builds the blocker and then the list; a tap on an item goes
 * through Select, which closes the list before the value changes. Changes of the options, value,
 * caption or style end in Changed, which rewrites the caption and rebuilds an open list. The weak
 * pointer to the list doubles as the open state.
 */
#include "host/widgets/DropDown.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RichText.h"

namespace host {

namespace {

const std::string kNoText;

// Deactivates the node before requesting its destruction, so it is out of use even if it lives on
// for a while. Clearing the pointer makes IsExpanded false at once, so Show can build a new list
// straight away.
void Discard(Weak<Node>& weak) {
    if (Node* node = weak.Get()) {
        node->SetActive(false);
        node->Destroy();
    }
    weak = nullptr;
}

}  // namespace

void DropDown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // A shorter set can leave the old index past its end: value 4 with three options becomes 2.
    value_ = Clamp(value_);
    Changed();
}

void DropDown::AddOption(std::string option) {
    options_.push_back(std::move(option));
    Changed();
}

void DropDown::ClearOptions() {
    SetOptions({});
}

bool DropDown::SetOptionText(int index, std::string text) {
    if (index < 0 || index >= OptionCount()) return false;
    options_[static_cast<std::size_t>(index)] = std::move(text);
    Changed();
    return true;
}

void DropDown::SetValue(int value) {
    const int clamped = Clamp(value);
    if (clamped == value_) return;
    // The value, caption and list are updated before the handlers run, so they see the new state.
    SetValueWithoutNotify(clamped);
    valueChanged_.Invoke(value_);
}

void DropDown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    Changed();
}

const std::string& DropDown::SelectedText() const {
    return options_.empty() ? kNoText : options_[static_cast<std::size_t>(value_)];
}

void DropDown::SetCaption(Text* caption) {
    caption_ = caption;
    Changed();
}

void DropDown::SetListStyle(const DropDownListStyle& style) {
    style_ = style;
    Changed();
}

void DropDown::Show() {
    // Building needs a scene, because both the blocker and the placement of the list read its
    // root.
    if (IsExpanded() || !GetNode().GetScene()) return;
    // The blocker is created first, so the list comes later among the children and lies above it;
    // otherwise the blocker would catch the taps meant for the items.
    BuildBlocker();
    BuildList();
}

void DropDown::Hide() {
    Discard(list_);
    Discard(blocker_);
}

void DropDown::OnClick() {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void DropDown::OnDisable() {
    Selectable::OnDisable();
    if (GetNode().IsDestroyRequested()) return;  // the list goes with the node
    Hide();
}

int DropDown::Clamp(int value) const {
    // The empty case is handled apart because std::clamp needs ordered bounds, and here the upper
    // one would be -1.
    return options_.empty() ? 0 : std::clamp(value, 0, OptionCount() - 1);
}

// Shows a change of the options, the value or the style in the caption and the open list.
void DropDown::Changed() {
    if (Text* caption = caption_.Get()) caption->SetText(SelectedText());
    if (!IsExpanded()) return;
    Hide();
    Show();
}

void DropDown::Select(int index) {
    // With the list closed first, Changed finds nothing to rebuild and the handlers run with the
    // drop-down closed.
    Hide();
    SetValue(index);
}

void DropDown::BuildBlocker() {
    Node& node = GetNode();
    Node& blocker = node.CreateChild("Blocker");
    const Node& root = node.GetScene()->Root();
    const Vector2 scale = node.LossyScale();
    const Vector2 screen = root.Size();
    // Dividing by the scale undoes it: a screen 1000 wide needs a local width of 2000 under a
    // scale of 0.5. The floor keeps a zero scale from dividing by zero.
    blocker.Layout().sizeDelta = {screen.x / std::max(std::abs(scale.x), 1e-6f),
                                  screen.y / std::max(std::abs(scale.y), 1e-6f)};
    blocker.SetWorldPosition(root.WorldPosition());
    blocker.AddComponent<Button>().Clicked().Add([this] { Hide(); });
    blocker_ = &blocker;
}

void DropDown::BuildList() {
    Node& list = GetNode().CreateChild("List");
    const float itemHeight = ItemHeight();
    const float padding =
        std::isfinite(style_.listPadding) ? std::max(style_.listPadding, 0.0f) : 0.0f;
    // Three items of 40 with a padding of 5 give a height of 130.
    const float height = itemHeight * static_cast<float>(options_.size()) + 2.0f * padding;
    const Placement place = Place(height);
    RectLayout& layout = list.Layout();
    // The anchors span the drop-down's width on the edge the list opens from, and the pivot is the
    // list's facing edge, so the two touch when the shift is 0.
    layout.SetAnchors({0.0f, place.upwards ? 1.0f : 0.0f}, {1.0f, place.upwards ? 1.0f : 0.0f});
    layout.pivot = {0.5f, place.upwards ? 0.0f : 1.0f};
    layout.sizeDelta = {0.0f, height};
    layout.anchoredPosition = {0.0f, place.shift};
    Image& panel = list.AddComponent<Image>();
    panel.SetColor(style_.listColor);
    panel.SetSprite(style_.listSprite);
    panel.SetSliced(true);
    panel.SetRaycastTarget(true);
    for (int i = 0; i < OptionCount(); ++i)
        BuildItem(list, i, itemHeight, padding);
    list_ = &list;
}

void DropDown::BuildItem(Node& list, int index, float itemHeight, float padding) {
    Node& item = list.CreateChild("Item " + std::to_string(index));
    RectLayout& layout = item.Layout();
    layout.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    layout.pivot = {0.5f, 1.0f};
    layout.sizeDelta = {-2.0f * padding, itemHeight};
    // Items hang from the panel's top: with a height of 40 and a padding of 5, item 2 sits at -85.
    layout.anchoredPosition = {0.0f, -padding - itemHeight * static_cast<float>(index)};
    Image& background = item.AddComponent<Image>();
    background.SetColor(index == value_ ? style_.selectedItemColor : style_.itemColor);
    background.SetSprite(style_.itemSprite);
    item.AddComponent<Button>().Clicked().Add([this, index] { Select(index); });

    Node& label = item.CreateChild("Label");
    label.Layout().FillParent();
    label.Layout().SetOffsets({style_.textInset, 0.0f}, {-style_.textInset, 0.0f});
    RichText& text = label.AddComponent<RichText>();
    text.SetText(options_[static_cast<std::size_t>(index)]);
    text.SetFontSize(style_.fontSize);
    text.SetColor(style_.textColor);
    text.SetAlignment(style_.textAlignment);
    text.SetWrap(false);
}

float DropDown::ItemHeight() const {
    const float height = style_.itemHeight > 0.0f ? style_.itemHeight : GetNode().Size().y;
    return std::isfinite(height) ? std::max(height, 0.0f) : 0.0f;
}

// Below the drop-down when the list fits there within the screen's margin, else above it when
// it fits there (above first with preferAbove); else on the roomier side, moved back over the
// drop-down so that it stays on the screen (its top one, when it is taller than the screen).
DropDown::Placement DropDown::Place(float listHeight) const {
    const Node& node = GetNode();
    const Rect world = node.WorldRect();
    const Rect screen = node.GetScene()->Root().WorldRect();
    // The gaps are measured in world units, so the list's height and margin are scaled to match
    // and the shift is divided back into local units.
    const float scale = std::max(std::abs(node.LossyScale().y), 1e-6f);
    const float reach = listHeight * scale;
    const float margin =
        std::isfinite(style_.screenMargin) ? std::max(style_.screenMargin, 0.0f) * scale : 0.0f;
    const float below = world.y - screen.y - margin;
    const float above = screen.Max().y - margin - world.Max().y;
    if (style_.preferAbove && reach <= above) return {true, 0.0f};
    if (reach <= below) return {false, 0.0f};
    if (reach <= above) return {true, 0.0f};
    // With a reach of 300 and 250 free above, at scale 1, the list moves down by 50.
    if (above > below) return {true, -(reach - above) / scale};
    // The list's top starts at world.y, so the second term is how far it can rise before meeting
    // the top margin. The smaller one wins, which keeps the top of an oversized list in view.
    const float shift = std::min(reach - below, screen.Max().y - margin - world.y);
    return {false, std::max(shift, 0.0f) / scale};
}

}  // namespace host
