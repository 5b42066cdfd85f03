#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "config/RemoteValues.h"
#include "services/AnalyticsEvent.h"
#include "services/RemoteValueSource.h"

// The gateway to the hosted services. For now it serves the remote-configuration values (the
// defaults, overridden by its source), keeps the user identifier and records the events the
// screens send (the newest kMaxEvents of them, for the upload to come). The game configuration
// reads the values through Config::RemoteValues.
class AnalyticsManager : public Quorin::MiniSingleton::Singleton<AnalyticsManager>,
                         public Config::RemoteValues {
  public:
    // A null source serves the defaults alone.
    explicit AnalyticsManager(std::unique_ptr<RemoteValueSource> source = nullptr)
        : source_(std::move(source)) {}

    // Hands the user identifier to the services; ignored (with a debug message) when no
    // AnalyticsManager exists.
    static void SetUserIdentifier(std::string_view userId);
    // Every current key starting with the prefix (the source's keys in its order, then the
    // remaining defaults); none when no AnalyticsManager exists.
    static std::optional<std::vector<std::string>> GetKeysByPrefix(std::string_view prefix);
    // The current value of a key as text; empty when the key is unknown or no manager exists.
    static std::string GetValue(std::string_view key);

    // The events kept; the oldest go first beyond this many.
    static constexpr std::size_t kMaxEvents = 1000;

    // Sends one event with these parameters; dropped when no AnalyticsManager exists.
    static void CustomEvent(std::string_view eventName,
                            std::vector<AnalyticsEvent::Parameter> customAtributes);
    // Sends the event with the two texts "Content" and "Error".
    static void LogCustom(std::string_view eventName, std::string_view content,
                          std::string_view error);

    const std::string& UserIdentifier() const { return userIdentifier_; }
    // The events sent so far, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }

    // The values of this manager, as the static readers above serve them.
    std::vector<std::string> KeysByPrefix(std::string_view prefix) const override;
    std::string ValueOf(std::string_view key) const override;

  private:
    std::vector<std::string> CurrentKeys() const;
    std::optional<std::string> CurrentValue(std::string_view key) const;

    std::unique_ptr<RemoteValueSource> source_;
    std::string userIdentifier_;
    std::vector<AnalyticsEvent> events_;
};
