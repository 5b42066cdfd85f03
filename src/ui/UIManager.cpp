#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "base/xDebug.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "ui/BackKey.h"
#include "ui/UILoadingBaseController.h"
#include "ui/UIMessageFloatController.h"
#include "ui/UIMessageTopFloatController.h"
#include "ui/UIPopupConstanceId.h"

namespace Quorin::MiniPopup {
namespace {

// A component whose object still counts: not freed and not asked to go.
bool IsLive(const host::Component* component) {
    return component != nullptr && !component->GetNode().IsDestroyRequested();
}

template <class T>
std::vector<T*> Snapshot(const std::vector<host::Weak<T>>& refs) {
    std::vector<T*> result;
    result.reserve(refs.size());
    for (const auto& ref : refs)
        result.push_back(IsLive(ref.Get()) ? ref.Get() : nullptr);
    return result;
}

// Takes the top entry off a stack.
template <class T>
host::Weak<T> Pop(std::vector<host::Weak<T>>& stack) {
    host::Weak<T> top = stack.back();
    stack.pop_back();
    return top;
}

}  // namespace

UIManager::UIManager(UIManagerSettings settings) : settings_(std::move(settings)) {
    SetLoadingController(settings_.loadingController);
    SetMessageFloatController(settings_.messageFloatController);
    SetMessageWarningFloatController(settings_.messageWarningFloatController);
    SetMessageTopFloatController(settings_.messageTopFloatController);
}

// --- Set-up -------------------------------------------------------------------------------

void UIManager::OnInit() {
    Singleton::OnInit();
    safeArea_ = GetScene().GetScreen().SafeArea();
    uiPopupBaseDic_.clear();
    uiPopupBaseStack_.clear();
    uiPopupBaseLst_.clear();
    RegisterPopups(settings_.popupTemplates);
    RegisterPopups(settings_.adminToolPopupTemplates);
    RegisterViews();
    if (settings_.showSplashOnInit) {
        HideAllPopup();
        HideAllView();
        ShowPopup(UIPopupConstanceId::UISplashScreenPopup);
    }
}

void UIManager::RegisterPopups(const std::vector<host::Template>& templates) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const host::Template& entry = templates[i];
        if (!entry.IsValid() || entry.Name().empty()) {
            xDebug::Log("popup id " + std::to_string(i) + " null when Awake!");
        } else if (!uiPopupBaseDic_.emplace(entry.Name(), entry).second) {
            // The first template of a name wins; a second one would be unreachable.
            xDebug::Log("popup id " + std::to_string(i) + " " + entry.Name() +
                        " already registered!");
        }
    }
}

void UIManager::RegisterViews() {
    uiViewBaseStack_.clear();
    uiViewBaseDic_.clear();
    uiViewBaseLst_.clear();
    const std::vector<host::Template>& templates = settings_.viewTemplates;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const host::Template& entry = templates[i];
        if (!entry.IsValid() || entry.Name().empty()) {
            xDebug::Log("view id " + std::to_string(i) + " null when Awake!");
        } else if (!uiViewBaseDic_.emplace(entry.Name(), entry).second) {
            xDebug::Log("view id " + std::to_string(i) + " " + entry.Name() +
                        " already registered!");
        }
    }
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
    return manager ? manager->FindView(uiViewName) : nullptr;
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
    return ShowPopup(
        UIPopupConstanceId::UIMessageBoxPopup,
        {std::move(messageName), std::move(messageContent), hasCloseBtn, std::move(buttonOptions)});
}

Core::UIPopupBase* UIManager::YesNoMessageBox(std::string messageName, std::string messageContent,
                                              Core::ViewAction okAction) {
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
    while (!manager->uiPopupBaseStack_.empty())
        manager->DoHideCurrentPopup();
}

bool UIManager::IsLastPopup(const Core::UIPopupBase* uiPopupBase) {
    UIManager* manager = Instance();
    if (manager == nullptr || !IsLive(uiPopupBase) || manager->uiPopupBaseStack_.empty())
        return false;
    return manager->uiPopupBaseStack_.back().Get() == uiPopupBase;
}

void UIManager::MessageBanner(std::string_view messageContent) {
    UIManager* manager = Instance();
    if (manager == nullptr) return;
    if (auto* banner = manager->MessageFloatController()) banner->Show(messageContent);
}

void UIManager::MessageWarningBanner(std::string_view messageContent) {
    UIManager* manager = Instance();
    if (manager == nullptr) return;
    if (auto* banner = manager->MessageWarningFloatController()) banner->Show(messageContent);
}

void UIManager::MessageTopFloat(std::string_view messageContent) {
    UIManager* manager = Instance();
    if (manager == nullptr) return;
    if (auto* notices = manager->MessageTopFloatController()) notices->Show(messageContent);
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
    return Snapshot(uiPopupBaseStack_);
}
std::vector<Core::UIViewBase*> UIManager::ViewStack() const {
    return Snapshot(uiViewBaseStack_);
}
std::vector<Core::UIPopupBase*> UIManager::PopupInstances() const {
    return Snapshot(uiPopupBaseLst_);
}
std::vector<Core::UIViewBase*> UIManager::ViewInstances() const {
    return Snapshot(uiViewBaseLst_);
}

// --- Creating instances ---------------------------------------------------------------------

host::Node& UIManager::CloneParent() const {
    host::Node* parent = GetNode().Parent();
    return parent ? *parent : GetNode();
}

host::Node* UIManager::Clone(std::string_view name,
                             const std::map<std::string, host::Template, std::less<>>& from) {
    const auto found = from.find(name);
    if (found == from.end()) {
        xDebug::Log(std::string(name) + " doest not exits!");
        return nullptr;
    }
    host::Node* node = host::Instantiate(found->second, CloneParent());
    if (node == nullptr) {
        xDebug::Log(std::string(name) + " instantiate is null!");
        return nullptr;
    }
    node->SetName(std::string(name));
    return node;
}

Core::UIPopupBase* UIManager::CreatePopup(std::string_view name) {
    host::Node* node = Clone(name, uiPopupBaseDic_);
    if (node == nullptr) return nullptr;
    auto* popup = node->GetComponent<Core::UIPopupBase>();
    if (popup == nullptr) {
        // A template that builds no popup is as good as none.
        xDebug::Log(std::string(name) + " instantiate is null!");
        node->Destroy();
        return nullptr;
    }
    uiPopupBaseLst_.emplace_back(popup);
    return popup;
}

Core::UIViewBase* UIManager::CreateView(std::string_view name) {
    host::Node* node = Clone(name, uiViewBaseDic_);
    if (node == nullptr) return nullptr;
    auto* view = node->GetComponent<Core::UIViewBase>();
    if (view == nullptr) {
        xDebug::Log(std::string(name) + " instantiate is null!");
        node->Destroy();
        return nullptr;
    }
    uiViewBaseLst_.emplace_back(view);
    return view;
}

// --- Popups ---------------------------------------------------------------------------------

Core::UIPopupBase* UIManager::FindReusablePopup(std::string_view name) const {
    // Message boxes stack up: only a closed one (inactive, its hide animation over) is reused.
    const bool onlyInactive = name == UIPopupConstanceId::UIMessageBoxPopup;
    for (const PopupRef& ref : uiPopupBaseLst_) {
        Core::UIPopupBase* popup = ref.Get();
        if (!IsLive(popup) || popup->GetNode().Name() != name) continue;
        if (onlyInactive && popup->GetNode().ActiveSelf()) continue;
        return popup;
    }
    return nullptr;
}

void UIManager::Reactivate(Core::UIPopupBase& popup) {
    // A popup shown again while its hide animation still runs must not be deactivated by that
    // animation's end: stop it and play the show animation again.
    bool wasHiding = false;
    for (PendingHide& pending : pendingHides_) {
        if (pending.popup.Get() == &popup && pending.tween.IsActive()) {
            pending.tween.Kill();
            wasHiding = true;
        }
    }
    std::erase_if(pendingHides_, [](const PendingHide& p) { return !p.tween.IsActive(); });
    popup.GetNode().SetActive(true);
    if (wasHiding && popup.BaseEffect() != nullptr) popup.BaseEffect()->ShowEffect();
}

Core::UIPopupBase* UIManager::DoShowPopup(std::string_view name,
                                          const Core::InstantiateData& data) {
    Core::UIPopupBase* popup = FindReusablePopup(name);
    if (popup != nullptr) {
        Reactivate(*popup);
    } else {
        popup = CreatePopup(name);
        if (popup == nullptr) return nullptr;
    }
    uiPopupBaseStack_.emplace_back(popup);
    popup->GetNode().SetAsLastSibling();
    popup->OnCustomShow(data);
    return popup;
}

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
        host::Weak<host::Node> target(&node);
        tween.OnComplete([target] {
            if (host::Node* hidden = target.Get()) hidden->SetActive(false);
        });
        std::erase_if(pendingHides_, [](const PendingHide& p) { return !p.tween.IsActive(); });
        pendingHides_.push_back({PopupRef(&popup), tween});
    } else {
        node.SetActive(false);
    }
    popup.OnCustomHide();
}

void UIManager::DoHideCurrentPopup() {
    if (uiPopupBaseStack_.empty()) return;
    Core::UIPopupBase* popup = Pop(uiPopupBaseStack_).Get();
    if (!IsLive(popup)) return;
    Hide(*popup);
}

void UIManager::DoHidePopup(Core::UIPopupBase* target) {
    if (uiPopupBaseStack_.empty()) return;
    std::vector<PopupRef> setAside;
    bool found = false;
    while (!uiPopupBaseStack_.empty()) {
        PopupRef entry = Pop(uiPopupBaseStack_);
        Core::UIPopupBase* popup = entry.Get();
        if (!IsLive(popup)) continue;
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
    for (auto it = setAside.rbegin(); it != setAside.rend(); ++it)
        uiPopupBaseStack_.push_back(*it);
}

// --- Views ----------------------------------------------------------------------------------

Core::UIViewBase* UIManager::FindView(std::string_view name) const {
    for (const ViewRef& ref : uiViewBaseLst_) {
        Core::UIViewBase* view = ref.Get();
        if (IsLive(view) && view->GetNode().Name() == name) return view;
    }
    return nullptr;
}

Core::UIViewBase* UIManager::DoShowView(std::string_view name, const Core::InstantiateData& data) {
    Core::UIViewBase* view = FindView(name);
    if (view != nullptr) {
        view->GetNode().SetActive(true);
    } else {
        view = CreateView(name);
        if (view == nullptr) return nullptr;
    }
    uiViewBaseStack_.emplace_back(view);
    view->GetNode().SetAsLastSibling();
    view->OnCustomShow(data);
    return view;
}

void UIManager::DoHideView(std::string_view name) {
    Core::UIViewBase* view = FindView(name);
    if (view == nullptr) return;
    view->GetNode().SetActive(false);
    view->OnCustomHide();
}

void UIManager::DoHideAllView() {
    // A snapshot: hiding runs screen code, which may show or hide other views.
    const std::vector<ViewRef> instances = uiViewBaseLst_;
    for (const ViewRef& ref : instances) {
        Core::UIViewBase* view = ref.Get();
        if (IsLive(view) && view->GetNode().ActiveSelf()) DoHideView(view->GetNode().Name());
    }
    uiViewBaseStack_.clear();
}

// --- Back key -------------------------------------------------------------------------------

void UIManager::Update() {
    if (BackKey::IsPressBackKey(GetScene().GetInput())) RouteBackKey();
}

void UIManager::RouteBackKey() {
    const UILoadingBaseController* loading = LoadingController();
    if (loading != nullptr && loading->GetNode().ActiveSelf()) return;
    Core::UIViewBase* top = nullptr;
    if (!uiPopupBaseStack_.empty()) {
        top = uiPopupBaseStack_.back().Get();
    } else if (!uiViewBaseStack_.empty()) {
        top = uiViewBaseStack_.back().Get();
    } else {
        return;
    }
    if (IsLive(top)) top->OnCustomForceClose();
}

}  // namespace Quorin::MiniPopup
