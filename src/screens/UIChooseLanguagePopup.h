#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "screens/UILanguageItemController.h"
#include "ui/UILoadingController.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/ViewArgument.h"

namespace host {
class Button;
}  // namespace host

namespace screens {

// The language choice: a card per configured language, a marker on the picked one and an OK
// button that loads and stores it. Opened without arguments it has a close button and the
// back key closes it; opened with one argument (the menu's first start) it has neither, so the
// player must confirm a language. The cards are made from the item template as needed and kept
// when the list shrinks: a card without a language hides itself.
class UIChooseLanguagePopup : public Quorin::MiniPopup::Core::UIPopupBase {
  public:
    // Reports a named event: event name, content, error.
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;

    // The marker's place on a card, from the card's centre: in its upper right corner, inside
    // the card's frame and clear of its flag.
    static constexpr host::Vector2 defaultCurrentLanguagePos{106.0f, 66.0f};

    // False while the popup is open, true once the player confirmed a choice.
    static inline bool HadChooseLanguage = false;

    explicit UIChooseLanguagePopup(EventLog logCustom = {});

    // Named "UIChooseLanguagePopup": the popup with its layout (ChooseLanguagePopupLayout).
    static host::Template Make(EventLog logCustom = {});

    // The widgets, set by the layout. The item template is hidden itself; its copies are made
    // from `itemTemplate` under the template's parent.
    struct Widgets {
        host::Button* closeBtn = nullptr;
        host::Node* currentLanguageImg = nullptr;
        UILanguageItemController* cellItem = nullptr;
        host::Template itemTemplate;
        Quorin::MiniPopup::UILoadingController* uiLoadingController = nullptr;
    };
    void SetWidgets(Widgets widgets);

    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    // The back key closes the popup only while its close button is shown.
    void OnCustomForceClose() override;

    // Puts the marker on the card and picks its language.
    void ChooseLanguage(UILanguageItemController& item);
    // Loads the picked language when it is not the current one and stores it as the choice.
    void PressOk();
    // Closes without storing anything.
    void PressClose();

    host::Button* closeBtn() const { return closeBtn_.Get(); }
    host::Node* currentLanguageImg() const { return currentLanguageImg_.Get(); }
    UILanguageItemController* cellItem() const { return cellItem_.Get(); }
    // The cards in list order, the template not among them.
    std::vector<UILanguageItemController*> Items() const;
    int currentSystemLanguage() const { return currentSystemLanguage_; }

  protected:
    // Hides the item template.
    void OnCustomAwake() override;

  private:
    void ShowLoading(bool show) const;
    void Log(std::string_view content) const;

    EventLog logCustom_;
    host::Weak<host::Button> closeBtn_;
    host::Weak<host::Node> currentLanguageImg_;
    host::Weak<UILanguageItemController> cellItem_;
    host::Template itemTemplate_;
    std::vector<host::Weak<UILanguageItemController>> uiLanguageItemControllerLst_;
    int currentSystemLanguage_ = 42;
    host::Weak<Quorin::MiniPopup::UILoadingController> uiLoadingController_;
};

}  // namespace screens
