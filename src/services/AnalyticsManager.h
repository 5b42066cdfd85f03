#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "config/RemoteValues.h"
#include "host/core/HandlerList.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSetup.h"
#include "services/RemoteValueSource.h"

namespace host {
class EventOutbox;
}
class AnalyticsUploader;
class BundledRemoteValues;
class RemoteConfigClient;

// The gateway to the hosted services: analytics events, remote configuration, push messaging
// and crash reporting.
// - Events go to a durable outbox (EventOutbox) at once and are uploaded in batches to the
//   upload address, when one is set and the network is reachable, from the frame update;
//   nothing waits for the network. The player can turn collection off (COLLECTION_ISON):
//   nothing is recorded any more and the outbox is emptied.
// - Remote values: a fetched and activated document, over the bundled values, over the
//   defaults. The one fetch of a start goes to the remote-configuration address; its answer
//   is checked before activation (a bad one is logged and the values stay), and every
//   activation rebuilds the hard-puzzle list once.
// - Push is the client of the setup (a no-op on the desktop); crashes are reported to a local
//   file by CrashReporter. SetUserIdentifier reaches both the events and the crash reporter.
class AnalyticsManager : public Quorin::MiniSingleton::Singleton<AnalyticsManager>,
                         public Config::RemoteValues {
  public:
    static constexpr std::string_view kCollectionIsOnKey = "AnalyticsManager_Collection_IsOn";
    // Seconds between uploads, and before another try after a failed one.
    static constexpr double kUploadIntervalSeconds = 10.0;
    static constexpr double kRetrySeconds = 30.0;
    // The events of this run kept for reading back; the oldest go first beyond this many.
    static constexpr std::size_t kMaxEvents = 1000;

    // A null source serves the defaults alone; everything else stays local.
    explicit AnalyticsManager(std::unique_ptr<RemoteValueSource> source = nullptr);
    explicit AnalyticsManager(AnalyticsSetup setup);
    ~AnalyticsManager() override;

    // Whether events are collected (stored; on until the player turns it off). Turning it
    // off drops the upload in flight and empties the outbox and the events of this run.
    static bool COLLECTION_ISON();
    static void SetCOLLECTION_ISON(bool on);

    // Hands the user identifier to the crash reporter and the events (null becomes the empty
    // text); ignored (with a debug message) when no AnalyticsManager exists.
    static void SetUserIdentifier(std::string_view userId);
    static void SetUserIdentifier(const char* userId);
    // Every current key starting with the prefix (the fetched keys in their order, then the
    // remaining bundled ones, then the remaining defaults); none when no manager exists.
    static std::optional<std::vector<std::string>> GetKeysByPrefix(std::string_view prefix);
    // The current value of a key as text; empty when the key is unknown or no manager exists.
    static std::string GetValue(std::string_view key);
    // Fetches the remote values and activates them when the answer arrives; without a
    // remote-configuration address the values stay as they are.
    static void FetchDataAsync();

    // Sends one event with these parameters; dropped when no AnalyticsManager exists or
    // collection is off.
    static void CustomEvent(std::string_view eventName,
                            std::vector<AnalyticsEvent::Parameter> customAtributes);
    // Sends the event with the two texts "Content" and "Error".
    static void LogCustom(std::string_view eventName, std::string_view content,
                          std::string_view error);
    // The further event operations; the game does not call them. Personal values (a user
    // name, an e-mail address) are sent as empty texts: the device id is the only one kept.
    static void LogContentView(std::string_view contentName, std::string_view error);
    static void LogInvite(std::string_view method, std::string_view error);
    static void LogLogin(std::string_view method, bool success, std::string_view username,
                         std::string_view error);
    static void LogLogout(std::string_view method, bool success, std::string_view error);
    static void LogRating();
    static void LogSearch(std::string_view method, std::string_view contentName,
                          std::string_view error);
    static void LogShare(std::string_view method, std::string_view contentName,
                         std::string_view error);
    static void LogSignUp(std::string_view username, std::string_view email, bool isSync,
                          std::string_view error);
    static void LogLevelStart() {}
    static void LogLevelEnd() {}

    const std::string& UserIdentifier() const { return userIdentifier_; }
    // The events sent in this run, oldest first (at most kMaxEvents).
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // Events waiting in the outbox for their upload.
    std::size_t OutboxCount() const;
    // Starts an upload now when one can run (address set, reachable, events waiting, none in
    // flight); answers whether it started. The frame update does this on its own schedule.
    bool UploadNow();
    bool UploadInFlight() const;
    // Completed activations of fetched values, and whether a fetch is still running.
    int ActivationCount() const { return activations_; }
    bool FetchInFlight() const;
    PushClient& Push() { return *push_; }
    // Raised for each token and message the messaging service passes on.
    host::HandlerList<>& OnMessagingNotice() { return messagingNotice_; }

    // The values of this manager, as the static readers above serve them.
    std::vector<std::string> KeysByPrefix(std::string_view prefix) const override;
    std::string ValueOf(std::string_view key) const override;

  protected:
    void OnInit() override;
    void Update() override;

  private:
    void Subscribe();
    void StartFetch();
    void OnFetched(std::unique_ptr<BundledRemoteValues> values, const std::string& error);
    void Activate();
    void Record(AnalyticsEvent event);
    void StopCollecting();
    void OnUploadFinished(bool success);
    bool IsReachable() const;
    double Now() const;
    std::vector<std::string> CurrentKeys() const;
    std::optional<std::string> CurrentValue(std::string_view key) const;

    AnalyticsSetup setup_;
    std::unique_ptr<PushClient> push_;
    std::unique_ptr<host::EventOutbox> outbox_;
    std::unique_ptr<AnalyticsUploader> uploader_;
    std::unique_ptr<RemoteConfigClient> remoteConfig_;
    std::unique_ptr<BundledRemoteValues> fetched_;
    std::unique_ptr<BundledRemoteValues> pendingFetched_;
    bool activationPending_ = false;
    int activations_ = 0;
    double nextUploadAt_ = 0.0;
    host::HandlerId tokenSubscription_ = 0;
    host::HandlerId messageSubscription_ = 0;
    host::HandlerList<> messagingNotice_;
    std::string eventIdPrefix_;
    uint64_t eventCount_ = 0;
    std::string userIdentifier_;
    std::vector<AnalyticsEvent> events_;
};
