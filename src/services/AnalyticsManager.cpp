#include "services/AnalyticsManager.h"

#include <algorithm>

#include "base/xDebug.h"
#include "services/RemoteConfigDefaults.h"

void AnalyticsManager::SetUserIdentifier(std::string_view userId) {
    AnalyticsManager* manager = Instance();
    if (manager == nullptr) {
        Quorin::xDebug::LogWarning(
            "AnalyticsManager does not exist; the user identifier is dropped");
        return;
    }
    manager->userIdentifier_ = std::string(userId);
}

std::optional<std::vector<std::string>> AnalyticsManager::GetKeysByPrefix(std::string_view prefix) {
    const AnalyticsManager* manager = Instance();
    if (manager == nullptr) return std::nullopt;
    return manager->KeysByPrefix(prefix);
}

std::string AnalyticsManager::GetValue(std::string_view key) {
    const AnalyticsManager* manager = Instance();
    if (manager == nullptr) return {};
    return manager->ValueOf(key);
}

std::vector<std::string> AnalyticsManager::KeysByPrefix(std::string_view prefix) const {
    std::vector<std::string> keys = CurrentKeys();
    std::erase_if(keys, [prefix](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

std::string AnalyticsManager::ValueOf(std::string_view key) const {
    return CurrentValue(key).value_or(std::string());
}

std::vector<std::string> AnalyticsManager::CurrentKeys() const {
    std::vector<std::string> keys;
    if (source_) keys = source_->Keys();
    for (const RemoteConfigDefault& entry : kRemoteConfigDefaults) {
        if (std::find(keys.begin(), keys.end(), entry.key) == keys.end())
            keys.emplace_back(entry.key);
    }
    return keys;
}

std::optional<std::string> AnalyticsManager::CurrentValue(std::string_view key) const {
    if (source_) {
        if (std::optional<std::string> value = source_->Value(key)) return value;
    }
    for (const RemoteConfigDefault& entry : kRemoteConfigDefaults) {
        if (entry.key == key) return std::to_string(entry.value);
    }
    return std::nullopt;
}

void AnalyticsManager::CustomEvent(std::string_view eventName,
                                   std::vector<AnalyticsEvent::Parameter> customAtributes) {
    AnalyticsManager* self = Instance();
    if (self == nullptr) return;
    if (self->events_.size() >= kMaxEvents) self->events_.erase(self->events_.begin());
    self->events_.push_back({std::string(eventName), std::move(customAtributes)});
}

void AnalyticsManager::LogCustom(std::string_view eventName, std::string_view content,
                                 std::string_view error) {
    CustomEvent(eventName, {{"Content", std::string(content)}, {"Error", std::string(error)}});
}
