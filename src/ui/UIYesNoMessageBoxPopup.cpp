/*
 * Runs a yes/no dialog: OnCustomAwake wires the two buttons, OnCustomShow stores the texts and the
 * action, and a press runs or skips that action before the manager hides the box. Both presses
 * first check that the box is still on the manager's popup stack.
 */
#include "ui/UIYesNoMessageBoxPopup.h"

#include <algorithm>
#include <vector>

#include "base/xDebug.h"
#include "host/scene/Node.h"
#include "ui/UIManager.h"

using Quorin::MiniPopup::UIManager;
namespace Core = Quorin::MiniPopup::Core;

namespace {

// Open means on the manager's popup stack; a box that is shrinking away is no longer there.
bool IsOpen(const Core::UIPopupBase* popup) {
    const UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return false;
    const std::vector<Core::UIPopupBase*> stack = manager->PopupStack();
    return std::find(stack.begin(), stack.end(), popup) != stack.end();
}

}  // namespace

void UIYesNoMessageBoxPopup::SetTexts(host::RichText* title, host::RichText* content) {
    titleTxt_ = host::Weak<host::RichText>(title);
    contentTxt_ = host::Weak<host::RichText>(content);
}

// Only stores the buttons; OnCustomAwake attaches their handlers, so this has to be called before
// it.
void UIYesNoMessageBoxPopup::SetButtons(host::Button* okButton, host::Button* closeButton) {
    okBtn_ = host::Weak<host::Button>(okButton);
    closeBtn_ = host::Weak<host::Button>(closeButton);
}

void UIYesNoMessageBoxPopup::OnCustomAwake() {
    if (host::Button* ok = okBtn_.Get()) {
        // Cleared so that a single press can't run the handler twice.
        ok->Clicked().Clear();
        ok->Clicked().Add([this] { PressOk(); });
    }
    if (host::Button* close = closeBtn_.Get()) {
        close->Clicked().Clear();
        close->Clicked().Add([this] { PressClose(); });
    }
}

void UIYesNoMessageBoxPopup::OnCustomShow(const Core::InstantiateData& instantiateData) {
    // With fewer than three elements the box silently keeps its earlier texts and action; elements
    // after the third are ignored.
    if (instantiateData.size() <= 2) return;
    const auto* title = Core::ArgumentAt<std::string>(instantiateData, 0);
    const auto* content = Core::ArgumentAt<std::string>(instantiateData, 1);
    const auto* action = Core::ArgumentAt<Core::ViewAction>(instantiateData, 2);
    // An empty (monostate) third element is a valid "no action", unlike a value of a wrong type,
    // which is rejected before anything is changed.
    const bool noAction = Core::ArgumentAt<std::monostate>(instantiateData, 2) != nullptr;
    if (!title || !content || (!action && !noAction)) {
        Quorin::xDebug::Log(GetNode().Name() +
                            " expects a title, a content and an action or null; the box keeps "
                            "what it showed last.");
        return;
    }
    if (host::RichText* text = titleTxt_.Get()) text->SetText(*title);
    if (host::RichText* text = contentTxt_.Get()) text->SetText(*content);
    // Replaced even when there is no action, so that yes can't run the one from an earlier show.
    _okAction = action ? *action : Core::ViewAction{};
}

void UIYesNoMessageBoxPopup::PressOk() {
    // A second tap during the hide animation must not run the action again.
    if (!IsOpen(this)) return;
    // A copy: the action may show this popup again with another action.
    const Core::ViewAction action = _okAction;
    if (action) action();
    // Names this box instead of hiding the current popup: the action may have opened another one
    // on top, which has to stay.
    UIManager::HidePopup(this);
}

// Closes without touching _okAction, so declining never runs it.
void UIYesNoMessageBoxPopup::PressClose() {
    if (IsOpen(this)) UIManager::HidePopup(this);
}
