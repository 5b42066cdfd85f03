/*
 * Loads, applies and stores a versioned JSON document, falling back when one cannot be used.
 * Loading goes from GetConfig to ReUpdateConfig, which checks the version and passes the items to
 * the derived class. UpdateConfig takes a new document and writes it to the store only after it
 * has been applied. The version and the derived class's items together form the state that the
 * fallback paths restore.
 */
#include "config/ConfigDocument.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "base/xDebug.h"
#include "config/ConfigError.h"
#include "config/PreferenceStores.h"
#include "helper/BoundedJson.h"

namespace Config {

namespace {

// The JSON object in text, or null with error naming what the text is and what is wrong.
nlohmann::json ParseObject(std::string_view text, const std::string& what, std::string& error) {
    std::optional<nlohmann::json> document = Helper::BoundedJson::Parse(text, what, error);
    // A null value marks failure; callers test is_object() and then use the error text.
    if (!document) return nlohmann::json();
    if (!document->is_object()) {
        error = what + ": not a JSON object";
        return nlohmann::json();
    }
    return std::move(*document);
}

int32_t DocumentVersion(const std::string& name, const nlohmann::json& gsData) {
    if (!gsData.is_object())
        throw ConfigError("config \"" + name + "\": the document must be a JSON object");
    const auto it = gsData.find("Version");
    if (it == gsData.end()) return 0;
    // The type is tested first because get would throw the JSON library's own exception on a text.
    // 2147483648 is one too large and is refused, and so is 1.0, which counts as a float.
    if (!it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        it->get<int64_t>() > std::numeric_limits<int32_t>::max())
        throw ConfigError("config \"" + name + "\": \"Version\" must be an int32");
    return it->get<int32_t>();
}

}  // namespace

nlohmann::json ConfigDocument::GetConfig(std::string_view defaultConfigData) const {
    const host::PreferenceStore& store = PreferenceStores::Protected();
    if (store.HasKey(configName_)) {
        const std::string stored = store.GetString(configName_, defaultConfigData);
        std::string error;
        nlohmann::json document = ParseObject(stored, "the stored document", error);
        // Only the outer shape is settled here; a bad version or item shows up later, when the
        // document is applied.
        if (document.is_object()) return document;
        Quorin::xDebug::LogError("Config " + configName_ + ": " + error + "; using the default");
    }
    return DefaultObject(defaultConfigData);
}

void ConfigDocument::SaveConfig(const nlohmann::json& gsData) const {
    if (!PreferenceStores::Protected().SetString(configName_, gsData.dump()))
        throw ConfigError("config \"" + configName_ + "\": the document could not be stored");
}

bool ConfigDocument::UpdateConfig(const nlohmann::json& gsData) {
    try {
        version_ = DocumentVersion(configName_, gsData);
        OnUpdateConfig(gsData);
        // Saving comes last so that a document that fails to apply never replaces the stored one.
        // If saving itself fails, the items have already changed, and the fallback below puts the
        // stored ones back.
        SaveConfig(gsData);
        return true;
    } catch (const std::exception& error) {
        Quorin::xDebug::LogError("Config " + configName_ + " error!");
        Quorin::xDebug::LogError(error.what());
        FallBackToStored();
        return false;
    }
}

void ConfigDocument::ReUpdateConfig(const nlohmann::json& gsData) {
    const int32_t version = DocumentVersion(configName_, gsData);
    OnUpdateConfig(gsData);
    // Set last, so a document that throws leaves the old version beside the old items.
    version_ = version;
}

void ConfigDocument::OnUpdateConfig(const nlohmann::json& gsData) {
    // The document is kept in the protected store, so the log names it and never shows it.
    Quorin::xDebug::Log("Config " + configName_ + ": applying a document of " +
                        std::to_string(gsData.dump().size()) + " bytes");
    // Without this test an array or number would pass as a document with no "Items" and clear the
    // list, since find on a non-object returns end().
    if (!gsData.is_object())
        throw ConfigError("config \"" + configName_ + "\": the document must be a JSON object");
    const auto items = gsData.find("Items");
    if (items == gsData.end()) {
        ClearItems();
        return;
    }
    if (!items->is_array())
        throw ConfigError("config \"" + configName_ + "\": \"Items\" must be an array");
    ReplaceItems(*items);
}

void ConfigDocument::LoadInitial(std::string_view defaultConfigData) {
    try {
        ReUpdateConfig(GetConfig(defaultConfigData));
        return;
    } catch (const ConfigError& error) {
        // Reached when the document parsed but its version or items were refused.
        Quorin::xDebug::LogError(error.what());
    }
    // An unusable default throws from here, out of the constructor that called.
    ReUpdateConfig(DefaultObject(defaultConfigData));
}

nlohmann::json ConfigDocument::DefaultObject(std::string_view defaultConfigData) const {
    std::string error;
    nlohmann::json document = ParseObject(defaultConfigData, "the default document", error);
    if (!document.is_object()) throw ConfigError("config \"" + configName_ + "\": " + error);
    return document;
}

void ConfigDocument::FallBackToStored() {
    try {
        // The default given at construction is not kept, so with nothing stored this applies "{}":
        // no items and version 0.
        ReUpdateConfig(GetConfig(DEFAULT_DATA));
    } catch (const std::exception& error) {
        // The stored document is itself unusable: start from an empty one.
        Quorin::xDebug::LogError(error.what());
        // Reset directly rather than through another ReUpdateConfig, so that UpdateConfig can
        // still return false instead of throwing.
        ClearItems();
        version_ = 0;
    }
}

}  // namespace Config
