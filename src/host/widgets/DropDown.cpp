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
    if (IsExpanded() || !GetNode().GetScene()) return;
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
    Hide();
    SetValue(index);
}

void DropDown::BuildBlocker() {
    Node& node = GetNode();
    Node& blocker = node.CreateChild("Blocker");
    const Node& root = node.GetScene()->Root();
    const Vector2 scale = node.LossyScale();
    const Vector2 screen = root.Size();
    blocker.Layout().sizeDelta = {screen.x / std::max(std::abs(scale.x), 1e-6f),
                                  screen.y / std::max(std::abs(scale.y), 1e-6f)};
    blocker.SetWorldPosition(root.WorldPosition());
    blocker.AddComponent<Button>().Clicked().Add([this] { Hide(); });
    blocker_ = &blocker;
}

void DropDown::BuildList() {
    Node& list = GetNode().CreateChild("List");
    const float itemHeight = ItemHeight();
    const float height = itemHeight * static_cast<float>(options_.size());
    const bool upwards = OpensUpwards(height);
    RectLayout& layout = list.Layout();
    layout.SetAnchors({0.0f, upwards ? 1.0f : 0.0f}, {1.0f, upwards ? 1.0f : 0.0f});
    layout.pivot = {0.5f, upwards ? 0.0f : 1.0f};
    layout.sizeDelta = {0.0f, height};
    Image& panel = list.AddComponent<Image>();
    panel.SetColor(style_.listColor);
    panel.SetSprite(style_.listSprite);
    panel.SetSliced(true);
    panel.SetRaycastTarget(true);
    for (int i = 0; i < OptionCount(); ++i)
        BuildItem(list, i, itemHeight);
    list_ = &list;
}

void DropDown::BuildItem(Node& list, int index, float itemHeight) {
    Node& item = list.CreateChild("Item " + std::to_string(index));
    RectLayout& layout = item.Layout();
    layout.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    layout.pivot = {0.5f, 1.0f};
    layout.sizeDelta = {0.0f, itemHeight};
    layout.anchoredPosition = {0.0f, -itemHeight * static_cast<float>(index)};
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
    text.SetAlignment(TextAlignment::MiddleLeft);
    text.SetWrap(false);
}

float DropDown::ItemHeight() const {
    const float height = style_.itemHeight > 0.0f ? style_.itemHeight : GetNode().Size().y;
    return std::isfinite(height) ? std::max(height, 0.0f) : 0.0f;
}

// Upwards when the list would pass the bottom of the screen and there is more room above.
bool DropDown::OpensUpwards(float listHeight) const {
    const Node& node = GetNode();
    const Rect world = node.WorldRect();
    const float reach = listHeight * std::abs(node.LossyScale().y);
    const float screenTop = node.GetScene()->Root().WorldRect().Max().y;
    const float below = world.y;
    const float above = screenTop - world.Max().y;
    return reach > below && above > below;
}

}  // namespace host
