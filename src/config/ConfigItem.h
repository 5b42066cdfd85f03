#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace Config {

// Base of the records built from configuration JSON objects.
class ConfigItem {
  public:
    virtual ~ConfigItem() = default;

    // Keeps the object and takes the id from its member "Id" (0 when missing). Throws
    // ConfigError when the object is not an object or "Id" is not an int32.
    virtual void SetData(const nlohmann::json& gsData);

    const nlohmann::json& gsData() const { return gsData_; }
    void SetGsData(nlohmann::json gsData) { gsData_ = std::move(gsData); }
    int32_t Id() const { return id_; }
    void SetId(int32_t id) { id_ = id; }

  private:
    nlohmann::json gsData_;
    int32_t id_ = 0;
};

}  // namespace Config
