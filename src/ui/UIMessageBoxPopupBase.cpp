/*
 * Turns the arguments of a show into a drawn message box: OnCustomShow checks them and hands them
 * to the virtual Show, whose override comes back through ShowCloseButton and ShowButtons. Action
 * buttons are reused from buttons_, made when too few exist and hidden when too many, then the row
 * is laid out. OnCustomAwake has to run before the first show, because it wires the close button
 * and measures the width that the layout needs. The press handlers check the manager's popup stack
 * first, so a tap on a box that has left it does nothing.
 */
#include "ui/UIMessageBoxPopupBase.h"

#include <algorithm>

#include "base/xDebug.h"
#include "host/scene/Node.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/ButtonRow.h"
#include "ui/UIManager.h"

namespace Quorin::MiniPopup::Popup {
namespace {

constexpr host::Color kAcceptCaptionColor = host::Color::White();

// Open means on the manager's popup stack; a box that is shrinking away is no longer there.
bool IsOpen(const Core::UIPopupBase* popup) {
    const UIManager* manager = UIManager::Instance();
    // Without a manager no box counts as open, so presses are dropped.
    if (manager == nullptr) return false;
    const std::vector<Core::UIPopupBase*> stack = manager->PopupStack();
    return std::find(stack.begin(), stack.end(), popup) != stack.end();
}

// The caption of an action button is its first child's text.
host::Text* CaptionOf(const host::Button& button) {
    const host::Node& node = button.GetNode();
    return node.ChildCount() > 0 ? node.Child(0).GetComponent<host::Text>() : nullptr;
}

}  // namespace

void UIMessageBoxPopupBase::OnCustomAwake() {
    if (host::Button* exit = exitBtn_.Get()) {
        // Cleared first so that one press closes the box once, even if a handler was already
        // attached.
        exit->Clicked().Clear();
        exit->Clicked().Add([this] { PressClose(); });
    }
    // Measured from the layout's first button, so SetButtons has to come before this; otherwise
    // the width stays 0 and ArrangeRow leaves the row as it is.
    if (!buttons_.empty() && buttons_.front()) buttonWidth_ = buttons_.front()->GetNode().Size().x;
}

std::vector<host::Button*> UIMessageBoxPopupBase::Buttons() const {
    std::vector<host::Button*> result;
    for (const auto& button : buttons_)
        result.push_back(button.Get());
    return result;
}

void UIMessageBoxPopupBase::SetButtons(const std::vector<host::Button*>& buttons) {
    buttons_.clear();
    for (host::Button* button : buttons)
        buttons_.emplace_back(button);
}

void UIMessageBoxPopupBase::PressClose() {
    if (IsOpen(this)) UIManager::HidePopup(this);
}

void UIMessageBoxPopupBase::OnCustomShow(const Core::InstantiateData& instantiateData) {
    const std::size_t count = instantiateData.size();
    const auto* title = Core::ArgumentAt<std::string>(instantiateData, 0);
    const auto* content = Core::ArgumentAt<std::string>(instantiateData, 1);
    const auto* hasCloseBtn = Core::ArgumentAt<bool>(instantiateData, 2);
    const auto* options = Core::ArgumentAt<std::vector<Core::ButtonOption>>(instantiateData, 3);
    // Two ways to say "no options": leave out the fourth element, or pass an empty (monostate) one
    // there. A fourth element of another type, such as an int, is neither and is rejected below.
    const bool noOptions =
        count == 3 || Core::ArgumentAt<std::monostate>(instantiateData, 3) != nullptr;
    if ((count != 3 && count != 4) || !title || !content || !hasCloseBtn ||
        (options == nullptr && !noOptions)) {
        xDebug::Log(GetNode().Name() +
                    " expects a title, a content, a close flag and optionally button options; "
                    "the box keeps what it showed last.");
        return;
    }
    // A named empty vector rather than a temporary, so that the conditional below binds a
    // reference and the options aren't copied.
    static const std::vector<Core::ButtonOption> kNone;
    Show(*title, *content, *hasCloseBtn, options ? *options : kNone);
}

void UIMessageBoxPopupBase::ShowCloseButton(bool hasCloseBtn) {
    if (host::Button* exit = exitBtn_.Get()) exit->GetNode().SetActive(hasCloseBtn);
}

void UIMessageBoxPopupBase::ShowButtons(const std::vector<Core::ButtonOption>& buttonOptions) {
    // The first button is the model for the others: the helpers below dereference it without a
    // check of their own, so this test has to stay ahead of them.
    if (buttons_.empty() || !buttons_.front()) {
        xDebug::Log(GetNode().Name() + " has no action button to draw.");
        return;
    }
    if (buttonOptions.empty()) {
        ShowAcceptButton();
    } else {
        ShowOptionButtons(buttonOptions);
    }
    ArrangeRow();
}

void UIMessageBoxPopupBase::ShowOptionButtons(
    const std::vector<Core::ButtonOption>& buttonOptions) {
    const std::size_t wanted = buttonOptions.size();
    // Read before AddButton lengthens buttons_. With 1 button and 3 options, the first loop
    // redraws button 0, the second makes buttons 1 and 2, and the third does nothing; with 3
    // buttons and 1 option, the third hides buttons 1 and 2.
    const std::size_t existing = buttons_.size();
    for (std::size_t i = 0; i < std::min(wanted, existing); ++i) {
        host::Button* button = buttons_[i].Get();
        if (button == nullptr) continue;
        button->GetNode().SetActive(true);
        Configure(*button, buttonOptions[i]);
    }
    for (std::size_t i = existing; i < wanted; ++i) {
        host::Button* button = AddButton();
        // A failed creation would fail the same way for the remaining options, so they are left
        // out.
        if (button == nullptr) break;
        Configure(*button, buttonOptions[i]);
    }
    for (std::size_t i = wanted; i < existing; ++i) {
        if (host::Button* button = buttons_[i].Get()) button->GetNode().SetActive(false);
    }
}

void UIMessageBoxPopupBase::ShowAcceptButton() {
    host::Button& accept = *buttons_.front();
    accept.GetNode().SetActive(true);
    // The same button may have served an option in an earlier show; without clearing, that
    // option's action would run along with the close.
    accept.Clicked().Clear();
    accept.Clicked().Add([this] { PressClose(); });
    Paint(accept, defaultColorButton,
          MiniLocalization::LocalizationManager::GetText("general_accept_btn"),
          kAcceptCaptionColor);
    for (std::size_t i = 1; i < buttons_.size(); ++i) {
        if (host::Button* button = buttons_[i].Get()) button->GetNode().SetActive(false);
    }
}

host::Button* UIMessageBoxPopupBase::AddButton() {
    // New buttons become siblings of the first one, so that one row arrangement covers them all.
    host::Node* row = buttons_.front()->GetNode().Parent();
    if (!buttonFactory_ || row == nullptr) {
        xDebug::Log(GetNode().Name() + " cannot make more action buttons.");
        return nullptr;
    }
    host::Button& button = buttonFactory_(*row);
    button.GetNode().SetName(buttons_.front()->GetNode().Name() + "(Clone)");
    button.GetNode().SetActive(true);
    // Remembered for later shows, which reuse the button instead of making another.
    buttons_.emplace_back(&button);
    return &button;
}

void UIMessageBoxPopupBase::Configure(host::Button& button, const Core::ButtonOption& option) {
    Paint(button, option.ButtonBackgroundColor, option.ButtonName, option.ButtonNameColor);
    button.Clicked().Clear();
    // Presses on a box that is closing (a second tap during its hide animation) are ignored.
    button.Clicked().Add([this, action = option.ButtonOnClick, name = button.GetNode().Name()] {
        // The box stays open after the action; an option that should close it has to do so in its
        // own action.
        if (!IsOpen(this)) return;
        if (action) {
            action();
        } else {
            xDebug::Log("Sự kiện đâu mất tiêu rồi nhỉ " + name);
        }
    });
}

void UIMessageBoxPopupBase::Paint(host::Button& button, host::Color background,
                                  const std::string& caption, host::Color captionColor) {
    if (auto* image = button.GetNode().GetComponent<host::Image>()) image->SetColor(background);
    if (host::Text* text = CaptionOf(button)) {
        text->SetText(caption);
        text->SetColor(captionColor);
    }
}

void UIMessageBoxPopupBase::ArrangeRow() {
    host::Node* row = buttons_.front()->GetNode().Parent();
    // Nothing to lay out without a parent row or a measured width.
    if (row == nullptr || buttonWidth_ <= 0.0f) return;
    ButtonRow::Arrange(*row, buttonWidth_, buttonSpacing_);
}

}  // namespace Quorin::MiniPopup::Popup
