#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "host/core/Rect.h"
#include "host/core/Weak.h"
#include "host/tween/Tween.h"
#include "ui/ScreenRegistry.h"
#include "ui/UIManagerSettings.h"
#include "ui/core/ButtonOption.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/UIViewBase.h"
#include "ui/core/ViewArgument.h"

namespace Quorin::MiniPopup {

// Owns every full screen (view) and dialog (popup). Each is made on its first show from the
// template of its id, under the parent of the manager's own node, named as its id, and kept,
// hidden or shown, for reuse. Shown views and popups sit on two stacks; the back key goes to the
// top of the popup stack, else of the view stack. All operations are static and do nothing (or
// give null / false) when no manager exists.
class UIManager : public MiniSingleton::Singleton<UIManager> {
  public:
    explicit UIManager(UIManagerSettings settings = {});

    // The safe area captured when the manager initialised (all zero without a manager).
    static host::Rect SafeArea();

    static Core::UIViewBase* ShowView(std::string_view uiViewName,
                                      const Core::InstantiateData& instantiateData = {});
    static Core::UIViewBase* GetView(std::string_view uiViewName);
    template <class T>
    static T* GetView(std::string_view uiViewName) {
        return dynamic_cast<T*>(GetView(uiViewName));
    }
    // Hides the view of that name; the view stack is left alone.
    static void HideView(std::string_view uiViewName);
    // Hides every shown view and empties the view stack.
    static void HideAllView();

    static Core::UIPopupBase* ShowPopup(std::string_view uiPopupName,
                                        const Core::InstantiateData& instantiateData = {});
    // Opens a message box (a new one when every box made so far is open). No options gives a
    // single accept button that closes the box.
    static Core::UIPopupBase* MessageBox(std::string messageName, std::string messageContent,
                                         bool hasCloseBtn,
                                         std::vector<Core::ButtonOption> buttonOptions = {});
    // Opens the confirmation; `okAction` (may be empty) runs on yes, before it closes.
    static Core::UIPopupBase* YesNoMessageBox(std::string messageName, std::string messageContent,
                                              Core::ViewAction okAction);
    // Takes the top popup off the stack and hides it (through its effect's hide animation).
    static void HideCurrentPopup();
    // Takes one popup off the stack wherever it is; the others keep their order.
    static void HidePopup(Core::UIPopupBase* uiPopupBase);
    static void HideAllPopup();
    static bool IsLastPopup(const Core::UIPopupBase* uiPopupBase);

    // The notice and warning banners rest at the height of `anchor` while it is shown (a game
    // screen keeps them off its board); null puts them back in their usual place.
    static void SetBannerAnchor(const host::Node* anchor);
    static void MessageBanner(std::string_view messageContent);
    static void MessageWarningBanner(std::string_view messageContent);
    static void MessageTopFloat(std::string_view messageContent);
    static void ShowLoading(bool isLoading, std::string_view loadingMsg = {});

    // The overlay widgets (null when not set or gone).
    UILoadingBaseController* LoadingController() const { return uiLoadingController_.Get(); }
    ::UIMessageFloatController* MessageFloatController() const;
    ::UIMessageFloatController* MessageWarningFloatController() const;
    ::UIMessageTopFloatController* MessageTopFloatController() const;
    void SetLoadingController(UILoadingBaseController* controller);
    void SetMessageFloatController(::UIMessageFloatController* controller);
    void SetMessageWarningFloatController(::UIMessageFloatController* controller);
    void SetMessageTopFloatController(::UIMessageTopFloatController* controller);

    // The stacks from bottom to top, and the instances in creation order; an entry whose object
    // is gone reads as null.
    std::vector<Core::UIPopupBase*> PopupStack() const;
    std::vector<Core::UIViewBase*> ViewStack() const;
    std::vector<Core::UIPopupBase*> PopupInstances() const;
    std::vector<Core::UIViewBase*> ViewInstances() const;

  protected:
    void OnInit() override;
    // Routes the back key.
    void Update() override;

  private:
    using PopupRef = host::Weak<Core::UIPopupBase>;
    using ViewRef = host::Weak<Core::UIViewBase>;
    // A popup whose hide animation still runs; it is deactivated when the animation ends.
    struct PendingHide {
        PopupRef popup;
        host::Tween tween;
    };

    void RegisterPopups();
    void RegisterViews();
    host::Node& CloneParent() const;

    Core::UIPopupBase* DoShowPopup(std::string_view name, const Core::InstantiateData& data);
    void Reactivate(Core::UIPopupBase& popup);
    Core::UIViewBase* DoShowView(std::string_view name, const Core::InstantiateData& data);
    void DoHideView(std::string_view name);
    void DoHideAllView();
    void DoHideCurrentPopup();
    void DoHidePopup(Core::UIPopupBase* target);
    void Hide(Core::UIPopupBase& popup);
    void RouteBackKey();

    UIManagerSettings settings_;
    host::Rect safeArea_{};
    host::Weak<UILoadingBaseController> uiLoadingController_;
    host::Weak<::UIMessageFloatController> uiMessageFloatController_;
    host::Weak<::UIMessageFloatController> uiMessageWarningFloatController_;
    host::Weak<::UIMessageTopFloatController> uiMessageTopFloatController_;

    ScreenRegistry<Core::UIPopupBase> popups_{"popup"};
    std::vector<PopupRef> uiPopupBaseStack_;
    ScreenRegistry<Core::UIViewBase> views_{"view"};
    std::vector<ViewRef> uiViewBaseStack_;
    std::vector<PendingHide> pendingHides_;
};

}  // namespace Quorin::MiniPopup
