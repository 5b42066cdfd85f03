/*
 * Lets the player pick a language from cards and confirm it. Each show tops up the card list from
 * a template, binds the cards to the configured languages and selects one through ChooseLanguage,
 * which a card press also calls. That selection lives in currentSystemLanguage_ until PressOk
 * loads it if needed, stores it and hides the popup. The static HadChooseLanguage tells the
 * outside whether the last opening ended in a confirmed choice.
 */
#include "screens/UIChooseLanguagePopup.h"

#include <string>
#include <utility>

#include "base/xDebug.h"
#include "host/widgets/Button.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "screens/ChooseLanguagePopupLayout.h"
#include "screens/UIMainScreenView.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

namespace screens {

using Quorin::MiniLocalization::LocalizationError;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;

UIChooseLanguagePopup::UIChooseLanguagePopup(EventLog logCustom)
    : logCustom_(std::move(logCustom)) {}

host::Template UIChooseLanguagePopup::Make(EventLog logCustom) {
    return {
        std::string(Quorin::MiniPopup::UIPopupConstanceId::UIChooseLanguagePopup),
        [logCustom = std::move(logCustom)] { return ChooseLanguagePopupLayout::Build(logCustom); }};
}

void UIChooseLanguagePopup::SetWidgets(Widgets widgets) {
    // The widgets are kept as weak references, so every use fetches the pointer again and checks
    // it for null.
    closeBtn_ = host::Weak<host::Button>(widgets.closeBtn);
    currentLanguageImg_ = host::Weak<host::Node>(widgets.currentLanguageImg);
    cellItem_ = host::Weak<UILanguageItemController>(widgets.cellItem);
    itemTemplate_ = std::move(widgets.itemTemplate);
    uiLoadingController_ =
        host::Weak<Quorin::MiniPopup::UILoadingController>(widgets.uiLoadingController);
}

void UIChooseLanguagePopup::OnCustomAwake() {
    UIPopupBase::OnCustomAwake();
    if (UILanguageItemController* cell = cellItem(); cell && cell->GetNode().ActiveSelf())
        cell->GetNode().SetActive(false);
}

// Dropped cards are skipped, so an index here can differ from the one in
// uiLanguageItemControllerLst_. OnCustomShow counts this result, which makes it replace a lost
// card with a new copy.
std::vector<UILanguageItemController*> UIChooseLanguagePopup::Items() const {
    std::vector<UILanguageItemController*> items;
    for (const auto& ref : uiLanguageItemControllerLst_) {
        if (UILanguageItemController* item = ref.Get()) items.push_back(item);
    }
    return items;
}

void UIChooseLanguagePopup::OnCustomShow(
    const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    ShowLoading(true);
    // The flag is static and outlives a single opening, so an earlier confirmation has to be
    // cleared here.
    HadChooseLanguage = false;
    if (host::Button* close = closeBtn()) close->GetNode().SetActive(instantiateData.empty());

    const auto* current = LocalizationManager::GetCurrentLanguage();
    const auto* languages = LocalizationManager::GetAllLanguageItem();
    const std::size_t count = languages != nullptr ? languages->size() : 0;

    // Copies of the template join the list until it holds a card per language.
    UILanguageItemController* cell = cellItem();
    std::vector<UILanguageItemController*> items = Items();
    // With 3 cards and 5 languages this adds Item3 and Item4. With 5 cards and 3 languages it adds
    // nothing, and the loop below empties the last two.
    while (cell != nullptr && items.size() < count) {
        host::Node* copy = host::Instantiate(itemTemplate_, *cell->GetNode().Parent());
        auto* item = copy != nullptr ? copy->GetComponent<UILanguageItemController>() : nullptr;
        // Leaving the loop matters: without a new card the size never grows, and the condition
        // would stay true forever.
        if (item == nullptr) break;
        copy->SetName("Item" + std::to_string(items.size()));
        // Set once when the card is made. Reused cards keep it, so later shows need not add it
        // again.
        item->OnPress = [this](UILanguageItemController& pressed) { ChooseLanguage(pressed); };
        uiLanguageItemControllerLst_.emplace_back(item);
        items.push_back(item);
    }

    UILanguageItemController* marked = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= count) {
            items[i]->SetItem(nullptr);
            continue;
        }
        const auto& language = (*languages)[i];
        // The item must be set before ChooseLanguage runs, because that reads the language back
        // from the card.
        items[i]->SetItem(&language);
        if (current != nullptr && language.SystemLanguage() == current->SystemLanguage()) {
            ChooseLanguage(*items[i]);
            marked = items[i];
        }
    }
    // With no current language among the cards the first one is picked, so that OK always
    // stores a language the game has.
    if (marked == nullptr && count > 0 && !items.empty()) ChooseLanguage(*items[0]);
    if (cell != nullptr) ChooseLanguagePopupLayout::Arrange(*cell->GetNode().Parent(), items);
    ShowLoading(false);
}

void UIChooseLanguagePopup::OnCustomForceClose() {
    // The button's active state, set by OnCustomShow, is the record of how the popup was opened.
    const host::Button* close = closeBtn();
    if (close != nullptr && close->GetNode().ActiveSelf()) PressClose();
}

// One marker node is moved from card to card, so two cards are never marked at once. A card
// without a language still takes the marker but leaves the picked language as it was.
void UIChooseLanguagePopup::ChooseLanguage(UILanguageItemController& item) {
    if (host::Node* marker = currentLanguageImg()) {
        marker->SetParent(item.GetNode(), false);
        marker->SetLocalPosition(defaultCurrentLanguagePos);
        marker->SetActive(true);
    }
    if (item.Item() != nullptr) currentSystemLanguage_ = item.Item()->SystemLanguage();
}

void UIChooseLanguagePopup::PressOk() {
    ShowLoading(true);
    const auto* current = LocalizationManager::GetCurrentLanguage();
    // The current language needs no loading but is still stored below, so confirming it unchanged
    // counts as a choice.
    if (current == nullptr || current->SystemLanguage() != currentSystemLanguage_) {
        try {
            // Loading comes before the id is stored: an exception skips both the store and the
            // flag, and the popup stays open.
            LocalizationManager::ChooseLanguage(currentSystemLanguage_);
        } catch (const LocalizationError& error) {
            // A broken language file keeps the texts as they were; nothing is stored, so the
            // player can pick another language.
            Quorin::xDebug::LogError(std::string("UIChooseLanguagePopup: ") + error.what());
            ShowLoading(false);
            UIManager::MessageWarningBanner(
                LocalizationManager::GetText(localization::LocalizationConstanceId::error_title));
            return;
        }
    }
    UIMainScreenView::SetLANGUAGE_ID(currentSystemLanguage_);
    // Set before hiding, so code that runs while the popup hides already reads true.
    HadChooseLanguage = true;
    UIManager::HidePopup(this);
    ShowLoading(false);
    Log("PressOk_" + Quorin::MiniLocalization::SystemLanguageName(currentSystemLanguage_));
}

void UIChooseLanguagePopup::PressClose() {
    // HadChooseLanguage stays false from OnCustomShow, which tells this exit apart from PressOk.
    UIManager::HidePopup(this);
}

void UIChooseLanguagePopup::ShowLoading(bool show) const {
    auto* loading = uiLoadingController_.Get();
    if (loading == nullptr) return;
    if (show) {
        loading->Show(Quorin::MiniPopup::UILoadingBaseController::EMPTY_STRING);
    } else {
        loading->Hide();
    }
}

void UIChooseLanguagePopup::Log(std::string_view content) const {
    if (logCustom_)
        logCustom_(Quorin::MiniPopup::UIPopupConstanceId::UIChooseLanguagePopup, content, "");
}

}  // namespace screens
