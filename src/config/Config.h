/*
 * Keeps a typed list of records in step with a JSON document. The base class loads, checks and
 * stores the document and calls back into ReplaceItems or ClearItems to change the list.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/ConfigDocument.h"
#include "config/ConfigError.h"
#include "config/ConfigItem.h"

namespace Config {

// A named versioned document whose items are records of type T, each built by T::SetData.
template <class T>
class Config : public ConfigDocument {
    static_assert(std::is_base_of_v<ConfigItem, T> && std::is_default_constructible_v<T>,
                  "items are ConfigItem records with a parameterless constructor");

  public:
    Config(std::string configName, std::string_view defaultConfigData)
        : ConfigDocument(std::move(configName)) {
        // This cannot move into the base constructor: the load calls ReplaceItems, which is still
        // pure virtual there, and needs items_ to exist.
        LoadInitial(defaultConfigData);
    }

    const std::vector<T>& Items() const { return items_; }
    void SetItems(std::vector<T> items) { items_ = std::move(items); }

    // The first item with this id, or null.
    const T* GetItemById(int id) const {
        for (const T& item : items_) {
            if (item.Id() == id) return &item;
        }
        // A returned pointer lasts only until the list is next replaced or cleared.
        return nullptr;
    }

  protected:
    void ReplaceItems(const nlohmann::json& items) override {
        std::vector<T> built;
        built.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            T item;
            try {
                item.SetData(items[i]);
            } catch (const std::exception& error) {
                // Rethrowing every failure as ConfigError matters, because LoadInitial catches
                // only that type before turning to the default.
                throw ConfigError("config \"" + ConfigName() + "\": item " + std::to_string(i) +
                                  ": " + error.what());
            }
            built.push_back(std::move(item));
        }
        // Reached only when every item was built, so a bad element leaves the old list whole.
        items_ = std::move(built);
    }
    void ClearItems() override { items_.clear(); }

  private:
    std::vector<T> items_;
};

}  // namespace Config
