/*
 * Shows, stacks and hides the game's views and popups, and passes messages to the overlay widgets.
 * The static calls look up the manager through Instance() and forward to its Do... methods, which
 * find or create a screen in a registry. Present then puts the screen on its stack and hands it
 * the data. Popups leave their stack one entry at a time and may animate out, while views are
 * switched off at once and stay on theirs until all are hidden. Stacks, pending hides and widgets
 * hold weak references, so each use has to cope with an object that is gone.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "base/xDebug.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "ui/BackKey.h"
#include "ui/LiveRefs.h"
#include "ui/UILoadingBaseController.h"
#include "ui/UIMessageFloatController.h"
#include "ui/UIMessageTopFloatController.h"
#include "ui/UIPopupConstanceId.h"

namespace Quorin::MiniPopup {
namespace {

// Takes the top entry off a stack.
template <class T>
host::Weak<T> Pop(std::vector<host::Weak<T>>& stack) {
    // The stack must not be empty, since back() on an empty vector is undefined; both callers test
    // for that first.
    host::Weak<T> top = stack.back();
    stack.pop_back();
    return top;
}

// Puts a screen being shown (null: none could be made) on top of its stack and of the drawing
// order, then lets it show `data`.
template <class T>
T* Present(T* screen, std::vector<host::Weak<T>>& stack, const Core::InstantiateData& data) {
    // A null screen leaves the stack as it was, and the null goes on to the caller of ShowPopup or
    // ShowView.
    if (screen == nullptr) return nullptr;
    // Pushed before OnCustomShow, so a popup opened from inside that call lands above this one.
    // Showing a screen that is already on the stack adds a second entry for it.
    stack.emplace_back(screen);
    screen->GetNode().SetAsLastSibling();
    screen->OnCustomShow(data);
    return screen;
}

// Hands a message to one of the manager's overlay widgets, when there is a manager and it has
// that widget.
template <class Widget>
void ShowOn(Widget* (UIManager::*widget)() const, std::string_view messageContent) {
    // The widget comes as a pointer to its getter, so the weak reference is read at the moment of
    // the message and a widget that is gone is skipped.
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return;
    if (Widget* shown = (manager->*widget)()) shown->Show(messageContent);
}

}  // namespace

// The setters read from settings_ because the parameter has been moved from by then. They turn the
// raw pointers into weak references; the templates wait in settings_ until OnInit registers them.
UIManager::UIManager(UIManagerSettings settings) : settings_(std::move(settings)) {
    SetLoadingController(settings_.loadingController);
    SetMessageFloatController(settings_.messageFloatController);
    SetMessageWarningFloatController(settings_.messageWarningFloatController);
    SetMessageTopFloatController(settings_.messageTopFloatController);
}

// --- Set-up -------------------------------------------------------------------------------

void UIManager::OnInit() {
    // The order matters: the splash can only be made once its template is registered, and the
    // static hide and show calls below do nothing unless Instance() already gives this manager.
    Singleton::OnInit();
    safeArea_ = GetScene().GetScreen().SafeArea();
    RegisterPopups();
    RegisterViews();
    if (settings_.showSplashOnInit) {
        HideAllPopup();
        HideAllView();
        ShowPopup(UIPopupConstanceId::UISplashScreenPopup);
    }
}

// The game's popups, then the administration tools' (indices in messages restart at 0).
void UIManager::RegisterPopups() {
    // The stack is emptied together with the registry, so no entry refers to an instance from
    // before the registration.
    popups_.Clear();
    uiPopupBaseStack_.clear();
    popups_.Register(settings_.popupTemplates);
    popups_.Register(settings_.adminToolPopupTemplates);
}

void UIManager::RegisterViews() {
    views_.Clear();
    uiViewBaseStack_.clear();
    views_.Register(settings_.viewTemplates);
}

// --- Overlay widgets ------------------------------------------------------------------------

::UIMessageFloatController* UIManager::MessageFloatController() const {
    return uiMessageFloatController_.Get();
}
::UIMessageFloatController* UIManager::MessageWarningFloatController() const {
    return uiMessageWarningFloatController_.Get();
}
::UIMessageTopFloatController* UIManager::MessageTopFloatController() const {
    return uiMessageTopFloatController_.Get();
}
void UIManager::SetLoadingController(UILoadingBaseController* controller) {
    uiLoadingController_ = host::Weak<UILoadingBaseController>(controller);
}
void UIManager::SetMessageFloatController(::UIMessageFloatController* controller) {
    uiMessageFloatController_ = host::Weak<::UIMessageFloatController>(controller);
}
void UIManager::SetMessageWarningFloatController(::UIMessageFloatController* controller) {
    uiMessageWarningFloatController_ = host::Weak<::UIMessageFloatController>(controller);
}
void UIManager::SetMessageTopFloatController(::UIMessageTopFloatController* controller) {
    uiMessageTopFloatController_ = host::Weak<::UIMessageTopFloatController>(controller);
}

// --- Static operations ----------------------------------------------------------------------

host::Rect UIManager::SafeArea() {
    UIManager* manager = Instance();
    return manager ? manager->safeArea_ : host::Rect{};
}

Core::UIViewBase* UIManager::ShowView(std::string_view uiViewName,
                                      const Core::InstantiateData& instantiateData) {
    UIManager* manager = Instance();
    return manager ? manager->DoShowView(uiViewName, instantiateData) : nullptr;
}

Core::UIViewBase* UIManager::GetView(std::string_view uiViewName) {
    UIManager* manager = Instance();
    // Only a lookup: a view that has not been shown yet gives null, and neither its visibility nor
    // the view stack changes.
    return manager ? manager->views_.Find(uiViewName) : nullptr;
}

void UIManager::HideView(std::string_view uiViewName) {
    if (UIManager* manager = Instance()) manager->DoHideView(uiViewName);
}

void UIManager::HideAllView() {
    if (UIManager* manager = Instance()) manager->DoHideAllView();
}

Core::UIPopupBase* UIManager::ShowPopup(std::string_view uiPopupName,
                                        const Core::InstantiateData& instantiateData) {
    UIManager* manager = Instance();
    return manager ? manager->DoShowPopup(uiPopupName, instantiateData) : nullptr;
}

Core::UIPopupBase* UIManager::MessageBox(std::string messageName, std::string messageContent,
                                         bool hasCloseBtn,
                                         std::vector<Core::ButtonOption> buttonOptions) {
    // The receiver reads these values by position: title, content, close flag, options. The
    // options are passed even when empty, so the box gets four values and picks its single accept
    // button itself.
    return ShowPopup(
        UIPopupConstanceId::UIMessageBoxPopup,
        {std::move(messageName), std::move(messageContent), hasCloseBtn, std::move(buttonOptions)});
}

Core::UIPopupBase* UIManager::YesNoMessageBox(std::string messageName, std::string messageContent,
                                              Core::ViewAction okAction) {
    // An empty action travels as monostate, so the third value is present either way and the popup
    // can tell that there is nothing to run.
    Core::ViewArgument action = std::monostate{};
    if (okAction) action = std::move(okAction);
    return ShowPopup(UIPopupConstanceId::UIYesNoMessageBoxPopup,
                     {std::move(messageName), std::move(messageContent), std::move(action)});
}

void UIManager::HideCurrentPopup() {
    if (UIManager* manager = Instance()) manager->DoHideCurrentPopup();
}

void UIManager::HidePopup(Core::UIPopupBase* uiPopupBase) {
    if (UIManager* manager = Instance()) manager->DoHidePopup(uiPopupBase);
}

void UIManager::HideAllPopup() {
    UIManager* manager = Instance();
    if (manager == nullptr) return;
    // Each round removes one entry before any screen code runs. The stack is tested afresh each
    // time, so a popup opened from an OnCustomHide is closed as well.
    while (!manager->uiPopupBaseStack_.empty())
        manager->DoHideCurrentPopup();
}

bool UIManager::IsLastPopup(const Core::UIPopupBase* uiPopupBase) {
    UIManager* manager = Instance();
    if (manager == nullptr || !LiveRefs::IsLive(uiPopupBase) || manager->uiPopupBaseStack_.empty())
        return false;
    // If the top entry's popup is gone, Get() gives null, which cannot equal the live pointer
    // checked above, so the answer is false.
    return manager->uiPopupBaseStack_.back().Get() == uiPopupBase;
}

void UIManager::SetBannerAnchor(const host::Node* anchor) {
    UIManager* manager = Instance();
    if (manager == nullptr) return;
    // Both banners share the anchor; the notices scrolling at the top do not use it.
    for (::UIMessageFloatController* banner :
         {manager->MessageFloatController(), manager->MessageWarningFloatController()}) {
        if (banner != nullptr) banner->SetRestAnchor(anchor);
    }
}

void UIManager::MessageBanner(std::string_view messageContent) {
    ShowOn(&UIManager::MessageFloatController, messageContent);
}

void UIManager::MessageWarningBanner(std::string_view messageContent) {
    ShowOn(&UIManager::MessageWarningFloatController, messageContent);
}

void UIManager::MessageTopFloat(std::string_view messageContent) {
    ShowOn(&UIManager::MessageTopFloatController, messageContent);
}

void UIManager::ShowLoading(bool isLoading, std::string_view loadingMsg) {
    UIManager* manager = Instance();
    if (manager == nullptr) return;
    UILoadingBaseController* loading = manager->LoadingController();
    if (loading == nullptr) return;
    if (isLoading) {
        loading->Show(loadingMsg);
    } else {
        loading->Hide();
    }
}

// --- Inspection -----------------------------------------------------------------------------

std::vector<Core::UIPopupBase*> UIManager::PopupStack() const {
    // The result is a copy, so a caller can walk it while popups open or close, but its raw
    // pointers do not follow an object's lifetime and should not be kept.
    return LiveRefs::Snapshot(uiPopupBaseStack_);
}
std::vector<Core::UIViewBase*> UIManager::ViewStack() const {
    return LiveRefs::Snapshot(uiViewBaseStack_);
}
std::vector<Core::UIPopupBase*> UIManager::PopupInstances() const {
    return LiveRefs::Snapshot(popups_.Instances());
}
std::vector<Core::UIViewBase*> UIManager::ViewInstances() const {
    return LiveRefs::Snapshot(views_.Instances());
}

// --- Creating instances ---------------------------------------------------------------------

host::Node& UIManager::CloneParent() const {
    // Screens become siblings of the manager's node, or its children when that node has no parent.
    host::Node* parent = GetNode().Parent();
    return parent ? *parent : GetNode();
}

// --- Popups ---------------------------------------------------------------------------------

void UIManager::Reactivate(Core::UIPopupBase& popup) {
    // A popup shown again while its hide animation still runs must not be deactivated by that
    // animation's end: stop it and play the show animation again.
    bool wasHiding = false;
    // Only a hide animation still running for this very popup is stopped; those of other popups go
    // on.
    for (PendingHide& pending : pendingHides_) {
        if (pending.popup.Get() == &popup && pending.tween.IsActive()) {
            pending.tween.Kill();
            wasHiding = true;
        }
    }
    // Drops the entry killed above along with those whose animation has ended by itself.
    std::erase_if(pendingHides_, [](const PendingHide& p) { return !p.tween.IsActive(); });
    popup.GetNode().SetActive(true);
    // The show animation is replayed here only after an interrupted hide. A popup that is simply
    // open, or was fully hidden, is just made active.
    if (wasHiding && popup.BaseEffect() != nullptr) popup.BaseEffect()->ShowEffect();
}

Core::UIPopupBase* UIManager::DoShowPopup(std::string_view name,
                                          const Core::InstantiateData& data) {
    // Message boxes stack up: only a closed one (inactive, its hide animation over) is reused.
    const bool onlyInactive = name == UIPopupConstanceId::UIMessageBoxPopup;
    // Any other id gets its one instance back even while it is open. With two message boxes open,
    // a third request finds no inactive one and creates another.
    Core::UIPopupBase* popup = popups_.Find(name, onlyInactive);
    if (popup != nullptr) {
        Reactivate(*popup);
    } else {
        popup = popups_.Create(name, CloneParent());
    }
    return Present(popup, uiPopupBaseStack_, data);
}

// Leaves the stack alone: callers take the entry off first.
void UIManager::Hide(Core::UIPopupBase& popup) {
    host::Node& node = popup.GetNode();
    host::Tween tween;
    // Nothing to animate for an already hidden popup (shown twice, closed twice), nor for one
    // closed before its first frame: its effect has not shown it yet, and its show on that
    // frame would cut the hide animation short and leave it open.
    ::BaseEffect* effect = popup.BaseEffect();
    if (effect != nullptr && node.ActiveSelf() && effect->HasStarted())
        tween = effect->CustomHideEffect();
    if (tween.IsActive()) {
        // The node may be destroyed before the animation ends, so the callback holds it weakly.
        host::Weak<host::Node> target(&node);
        tween.OnComplete([target] {
            if (host::Node* hidden = target.Get()) hidden->SetActive(false);
        });
        // Finished entries are cleared before each addition, which keeps the list from growing
        // with every popup closed.
        std::erase_if(pendingHides_, [](const PendingHide& p) { return !p.tween.IsActive(); });
        pendingHides_.push_back({PopupRef(&popup), tween});
    } else {
        // Without a running animation the popup is switched off at once.
        node.SetActive(false);
    }
    // Runs straight away, so with an animation the popup is still visible at this point.
    popup.OnCustomHide();
}

void UIManager::DoHideCurrentPopup() {
    if (uiPopupBaseStack_.empty()) return;
    // The entry is used up even if its popup is gone; the call then hides nothing and does not go
    // on to the next one.
    Core::UIPopupBase* popup = Pop(uiPopupBaseStack_).Get();
    if (!LiveRefs::IsLive(popup)) return;
    Hide(*popup);
}

// Pops entries until the target turns up, then restores those that lay above it. With A, B, C from
// bottom to top and B as target, C is set aside, B is hidden and C is put back, leaving A, C. If
// the target has several entries, only the topmost goes.
void UIManager::DoHidePopup(Core::UIPopupBase* target) {
    if (uiPopupBaseStack_.empty()) return;
    std::vector<PopupRef> setAside;
    bool found = false;
    while (!uiPopupBaseStack_.empty()) {
        PopupRef entry = Pop(uiPopupBaseStack_);
        Core::UIPopupBase* popup = entry.Get();
        // Entries of popups that are gone are not set aside, so they leave the stack for good.
        if (!LiveRefs::IsLive(popup)) continue;
        if (popup == target) {
            Hide(*popup);
            found = true;
            break;
        }
        setAside.push_back(entry);
    }
    if (!found) {
        const std::string text = target != nullptr ? target->GetNode().Name() : "null";
        xDebug::Log(text + " does not contains in stack.");
    }
    // The topmost entry was set aside first, so walking backwards restores the old order. This
    // also runs when the target was not found.
    for (auto it = setAside.rbegin(); it != setAside.rend(); ++it)
        uiPopupBaseStack_.push_back(*it);
}

// --- Views ----------------------------------------------------------------------------------

Core::UIViewBase* UIManager::DoShowView(std::string_view name, const Core::InstantiateData& data) {
    Core::UIViewBase* view = views_.Find(name);
    if (view != nullptr) {
        // Views have no pending hide to cancel, unlike popups, so activating the node is enough.
        view->GetNode().SetActive(true);
    } else {
        view = views_.Create(name, CloneParent());
    }
    return Present(view, uiViewBaseStack_, data);
}

void UIManager::DoHideView(std::string_view name) {
    Core::UIViewBase* view = views_.Find(name);
    if (view == nullptr) return;
    // The view is already inactive when its OnCustomHide runs.
    view->GetNode().SetActive(false);
    view->OnCustomHide();
}

void UIManager::DoHideAllView() {
    // A snapshot: hiding runs screen code, which may show or hide other views.
    const std::vector<ViewRef> instances = views_.Instances();
    for (const ViewRef& ref : instances) {
        Core::UIViewBase* view = ref.Get();
        // Checked on each round, because hiding one view may destroy or hide another. Views
        // already hidden are skipped, so their OnCustomHide is not run again.
        if (LiveRefs::IsLive(view) && view->GetNode().ActiveSelf())
            DoHideView(view->GetNode().Name());
    }
    // DoHideView does not touch the stack, so it is emptied here.
    uiViewBaseStack_.clear();
}

// --- Back key -------------------------------------------------------------------------------

void UIManager::Update() {
    if (BackKey::IsPressBackKey(GetScene().GetInput())) RouteBackKey();
}

void UIManager::RouteBackKey() {
    const UILoadingBaseController* loading = LoadingController();
    // While the loading overlay is shown the key press is dropped and no screen gets it.
    if (loading != nullptr && loading->GetNode().ActiveSelf()) return;
    Core::UIViewBase* top = nullptr;
    // Any entry on the popup stack takes precedence, even over a view shown later.
    if (!uiPopupBaseStack_.empty()) {
        top = uiPopupBaseStack_.back().Get();
    } else if (!uiViewBaseStack_.empty()) {
        top = uiViewBaseStack_.back().Get();
    } else {
        return;
    }
    // The screen itself decides what closing means; a message box, for example, acts as if its
    // close button was pressed. If the top entry is gone, nothing happens and the entries below
    // are not tried.
    if (LiveRefs::IsLive(top)) top->OnCustomForceClose();
}

}  // namespace Quorin::MiniPopup
