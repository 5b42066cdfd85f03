#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "host/core/HandlerList.h"
#include "localization/LocalizationLanguageItem.h"
#include "localization/LocalizationTable.h"

namespace Quorin::MiniLocalization {

// Holds the key -> text table of the current language and the configured languages.
//
// Every operation is static and answers a neutral value when no manager exists. A language is
// loaded into a fresh table that replaces the current one only when the language file and its
// stored online override both parsed, so a bad file leaves the previous language and texts in
// place and raises no event.
class LocalizationManager : public MiniSingleton::Singleton<LocalizationManager> {
  public:
    using Item = Core::LocalizationLanguageItem;

    LocalizationManager() = default;
    explicit LocalizationManager(std::vector<Item> items);

    // The text of key; the key itself when it is empty or has no text; "Loading..." when no
    // manager exists.
    static std::string GetText(std::string_view key);

    // Loads the language with this code and raises OnUpdateText. False (nothing changes) when
    // no manager exists or the language is not configured. Throws LocalizationError with the
    // parser's reason when its file or stored override is not a valid language file; the
    // previous language and texts then stay.
    static bool ChooseLanguage(int systemLanguage);

    // Lays the stored online override of the current language over the texts and raises
    // OnUpdateText. False when no manager exists, none was chosen or the language is no longer
    // configured. Throws LocalizationError when the override is invalid (texts unchanged).
    static bool OnLanguageXmlOnlineChange();

    // The language last chosen, or null.
    static const Item* GetCurrentLanguage();
    // The configured languages in list order, or null when no manager exists.
    static const std::vector<Item>* GetAllLanguageItem();

    // Raised after the text table changed. A handler is told once per change.
    static host::HandlerId SubscribeOnUpdateText(std::function<void()> handler);
    static bool UnsubscribeOnUpdateText(host::HandlerId id);

    const std::vector<Item>& LocalizationLanguageItems() const { return localizationLanguageItems; }

  protected:
    void OnInit() override;

  private:
    static host::HandlerList<>& UpdateTextEvent();

    bool Choose(int systemLanguage);
    bool ReapplyOnlineOverride();
    static void RaiseUpdateText();

    // Index of the language last chosen into localizationLanguageItems.
    std::optional<size_t> currentLanguage;
    localization::LocalizationTable textLocalizationDic;
    std::vector<Item> localizationLanguageItems;
    // Code -> index into localizationLanguageItems.
    std::map<int, size_t> localizationLanguageItemDic;
};

}  // namespace Quorin::MiniLocalization
