/*
 * Specialises ConfigDocument for lists of texts by supplying the two overrides that replace and
 * clear the items.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigDocument.h"

namespace Config {

// A named versioned document whose items are texts.
class ConfigString : public ConfigDocument {
  public:
    ConfigString(std::string configName, std::string_view defaultConfigData);

    // The reference shows later changes, but replacing or clearing the items invalidates
    // references to single texts.
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items) { items_ = std::move(items); }

  protected:
    void ReplaceItems(const nlohmann::json& items) override;
    void ClearItems() override { items_.clear(); }

  private:
    std::vector<std::string> items_;
};

}  // namespace Config
