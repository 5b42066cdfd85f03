#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Config {

// A named, versioned JSON document kept in the protected store under its name:
// { "Version": int, "Items": [...] }. The derived kinds decide what an item is.
//
// Derived constructors finish with LoadInitial(defaultConfigData).
class ConfigDocument {
  public:
    static constexpr std::string_view DEFAULT_DATA = "{}";

    virtual ~ConfigDocument() = default;

    const std::string& ConfigName() const { return configName_; }
    void SetConfigName(std::string name) { configName_ = std::move(name); }
    int32_t Version() const { return version_; }
    void SetVersion(int32_t version) { version_ = version; }

    // The stored document, or the default text when none is stored. A stored text that is not
    // a JSON object (nested deeper than Helper::BoundedJson::kMaxDepth included) is reported
    // to the debug log and the default is used instead; throws ConfigError when the default
    // itself is not a JSON object.
    nlohmann::json GetConfig(std::string_view defaultConfigData) const;
    // Stores the document's JSON text under the name.
    void SaveConfig(const nlohmann::json& gsData) const;
    // Applies a new document and stores it. When any step fails the error goes to the debug
    // log and the document last stored under the name is applied again; the failed one is not
    // stored. Answers whether the new document was applied.
    bool UpdateConfig(const nlohmann::json& gsData);
    // Applies a document without storing it. Throws ConfigError for a malformed document.
    void ReUpdateConfig(const nlohmann::json& gsData);
    // Logs the document and replaces the items with those of its "Items" (none when missing).
    // Throws ConfigError for a malformed document; the items are then unchanged.
    void OnUpdateConfig(const nlohmann::json& gsData);

  protected:
    explicit ConfigDocument(std::string configName) : configName_(std::move(configName)) {}
    ConfigDocument(const ConfigDocument&) = default;
    ConfigDocument& operator=(const ConfigDocument&) = default;

    // ReUpdateConfig(GetConfig(defaultConfigData)); a stored document that cannot be applied is
    // reported to the debug log and the default is applied instead.
    void LoadInitial(std::string_view defaultConfigData);

    // Builds the items of an "Items" array aside, then takes them; throws on a bad element.
    virtual void ReplaceItems(const nlohmann::json& items) = 0;
    virtual void ClearItems() = 0;

  private:
    // The default text as a JSON object; throws ConfigError naming the problem otherwise.
    nlohmann::json DefaultObject(std::string_view defaultConfigData) const;
    void FallBackToStored();

    std::string configName_;
    int32_t version_ = -1;
};

}  // namespace Config
