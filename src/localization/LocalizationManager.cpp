/*
 * Turns language files into the texts the widgets show. OnInit indexes the configured items by
 * language code. Choosing a language builds a table from its file and stored override, swaps it
 * in, records the choice and then raises the update event, on which enabled text components call
 * GetText again. A later change of the override is laid over the table in use instead of
 * rebuilding it.
 */
#include "localization/LocalizationManager.h"

#include <utility>

#include "base/xDebug.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationReader.h"
#include "localization/SystemLanguage.h"

namespace Quorin::MiniLocalization {

namespace {

constexpr std::string_view kNoManagerText = "Loading...";

void LogNotConfigured(int systemLanguage) {
    xDebug::Log(SystemLanguageName(systemLanguage) + " does not esixts!");
}

std::vector<localization::LocalizationEntry> ReadOrThrow(std::string_view text,
                                                         std::string_view what, int language) {
    std::string error;
    auto entries = localization::LocalizationReader::Read(text, error);
    if (!entries) {
        // For a broken file the message reads "language file of English: " followed by the
        // parser's reason.
        throw LocalizationError(std::string(what) + " of " + SystemLanguageName(language) + ": " +
                                error);
    }
    return std::move(*entries);
}

// Lays override entries over table, logging every text it replaces.
void ApplyOverride(localization::LocalizationTable& table,
                   const std::vector<localization::LocalizationEntry>& entries) {
    for (const std::string& key : table.Overlay(entries))
        xDebug::Log(key + "  had replace by online xml");
}

// The table of an item: its language file, then its stored online override. Throws
// LocalizationError when either is invalid.
localization::LocalizationTable BuildTable(const Core::LocalizationLanguageItem& item) {
    const int code = item.SystemLanguage();
    localization::LocalizationTable table;
    // The file goes in first so that the override laid over it afterwards wins. A failed parse
    // throws while the table is still local to this function.
    for (const std::string& key : table.AddMissing(ReadOrThrow(item.XML(), "language file", code)))
        xDebug::Log(key + "  duplicate");
    const std::string online = item.OnlineXmlStr();
    if (!online.empty()) ApplyOverride(table, ReadOrThrow(online, "online override", code));
    return table;
}

}  // namespace

LocalizationManager::LocalizationManager(std::vector<Item> items)
    : localizationLanguageItems(std::move(items)) {}

void LocalizationManager::OnInit() {
    Singleton::OnInit();
    localizationLanguageItemDic.clear();
    // Stores positions, which hold because nothing here changes the vector after construction.
    // When two items share a code the later one wins: codes 1, 2, 1 map 1 to index 2.
    for (size_t i = 0; i < localizationLanguageItems.size(); ++i)
        localizationLanguageItemDic[localizationLanguageItems[i].SystemLanguage()] = i;
}

host::HandlerList<>& LocalizationManager::UpdateTextEvent() {
    // A function-local static is created on first use and belongs to no manager, so components can
    // subscribe before one exists and stay subscribed if it is replaced.
    static host::HandlerList<> event;
    return event;
}

host::HandlerId LocalizationManager::SubscribeOnUpdateText(std::function<void()> handler) {
    return UpdateTextEvent().Add(std::move(handler));
}

bool LocalizationManager::UnsubscribeOnUpdateText(host::HandlerId id) {
    return UpdateTextEvent().Remove(id);
}

void LocalizationManager::RaiseUpdateText() {
    UpdateTextEvent().Invoke();
}

std::string LocalizationManager::GetText(std::string_view key) {
    const LocalizationManager* manager = Instance();
    if (manager == nullptr) return std::string(kNoManagerText);
    return manager->textLocalizationDic.GetText(key);
}

bool LocalizationManager::ChooseLanguage(int systemLanguage) {
    LocalizationManager* manager = Instance();
    return manager != nullptr && manager->Choose(systemLanguage);
}

bool LocalizationManager::Choose(int systemLanguage) {
    const auto found = localizationLanguageItemDic.find(systemLanguage);
    if (found == localizationLanguageItemDic.end()) {
        LogNotConfigured(systemLanguage);
        return false;
    }
    // Built aside and swapped in whole, so a bad file leaves the current texts untouched.
    textLocalizationDic = BuildTable(localizationLanguageItems[found->second]);
    // Set after BuildTable has returned, so a throw keeps the old choice too, and before the
    // event, so handlers already see the new language.
    currentLanguage = found->second;
    RaiseUpdateText();
    return true;
}

bool LocalizationManager::OnLanguageXmlOnlineChange() {
    LocalizationManager* manager = Instance();
    return manager != nullptr && manager->ReapplyOnlineOverride();
}

bool LocalizationManager::ReapplyOnlineOverride() {
    if (!currentLanguage) return false;
    const Item& current = localizationLanguageItems[*currentLanguage];
    if (!localizationLanguageItemDic.contains(current.SystemLanguage())) {
        LogNotConfigured(current.SystemLanguage());
        return false;
    }
    const std::string online = current.OnlineXmlStr();
    // With no override stored the table stays as it is, yet handlers are still told and the answer
    // is true.
    if (!online.empty()) {
        // Parsed before anything is applied, so a bad override changes no text.
        ApplyOverride(textLocalizationDic,
                      ReadOrThrow(online, "online override", current.SystemLanguage()));
    }
    RaiseUpdateText();
    return true;
}

const LocalizationManager::Item* LocalizationManager::GetCurrentLanguage() {
    const LocalizationManager* manager = Instance();
    if (manager == nullptr || !manager->currentLanguage) return nullptr;
    // Points into the manager's own vector, so the pointer must not be kept beyond the manager's
    // life.
    return &manager->localizationLanguageItems[*manager->currentLanguage];
}

const std::vector<LocalizationManager::Item>* LocalizationManager::GetAllLanguageItem() {
    const LocalizationManager* manager = Instance();
    return manager == nullptr ? nullptr : &manager->localizationLanguageItems;
}

}  // namespace Quorin::MiniLocalization
