/*
 * Records events into an outbox and drives uploads, remote values and push notices from the frame
 * update. The static functions look up the one manager and hand over to its private methods; the
 * event functions all pass through CustomEvent to Record. Update polls both clients, and their
 * answers come back through OnFetched and OnUploadFinished, which only set state that a later
 * check in Update acts on. Readers see the fetched, bundled and default values as one set, merged
 * anew at each call.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "base/xDebug.h"
#include "config/GameManager.h"
#include "config/StoredBool.h"
#include "host/net/Http.h"
#include "host/scene/Clock.h"
#include "host/storage/EventOutbox.h"
#include "host/storage/SqliteDatabase.h"
#include "services/AnalyticsEventLine.h"
#include "services/AnalyticsUploader.h"
#include "services/BundledRemoteValues.h"
#include "services/CrashReporter.h"
#include "services/NoOpPushClient.h"
#include "services/RemoteConfigClient.h"
#include "services/RemoteConfigDefaults.h"

using Quorin::xDebug;

namespace {

// 128 random bits in hex: with the run's event count it makes every event id unique.
std::string RandomPrefix() {
    std::random_device device;
    std::string prefix;
    // Each draw is padded to eight digits, so 0xab becomes 000000ab and the four together give 32
    // characters. The ninth byte of the chunk holds the terminator.
    for (int i = 0; i < 4; ++i) {
        char chunk[9];
        std::snprintf(chunk, sizeof(chunk), "%08x", static_cast<unsigned>(device()));
        prefix.append(chunk);
    }
    return prefix;
}

// Wall-clock time for the event's stamp; the upload schedule uses Now() instead, so a changed
// system clock does not shift it.
int64_t EpochMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A database that cannot be opened costs durability but not the events: the empty file name
// selects an outbox in memory. A problem the outbox reports without throwing is logged, and that
// same outbox stays in use.
std::unique_ptr<host::EventOutbox> OpenOutbox(const AnalyticsSetup& setup) {
    try {
        auto outbox = std::make_unique<host::EventOutbox>(setup.outboxFile, setup.outboxCapacity);
        if (!outbox->OpenProblem().empty())
            xDebug::LogError("Analytics outbox could not be used: " + outbox->OpenProblem());
        return outbox;
    } catch (const host::SqliteError& error) {
        xDebug::LogError(std::string("Analytics outbox cannot be opened, events stay in memory: ") +
                         error.what());
        return std::make_unique<host::EventOutbox>(std::string(), setup.outboxCapacity);
    }
}

AnalyticsSetup WithSource(std::unique_ptr<RemoteValueSource> source) {
    AnalyticsSetup setup;
    setup.bundledValues = std::move(source);
    return setup;
}

// A parameter holds a text or an integer, so a bool travels as one of these two words.
std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

AnalyticsManager::AnalyticsManager(std::unique_ptr<RemoteValueSource> source)
    : AnalyticsManager(WithSource(std::move(source))) {}

// setup_ is declared before push_ and outbox_, so their initialisers can read the stored setup;
// the argument itself has been moved from by then.
AnalyticsManager::AnalyticsManager(AnalyticsSetup setup)
    : setup_(std::move(setup)),
      push_(setup_.push ? std::move(setup_.push) : std::make_unique<NoOpPushClient>()),
      outbox_(OpenOutbox(setup_)),
      eventIdPrefix_(RandomPrefix()) {
    // The presence of a client is what later code tests, not the address. The uploader holds a
    // reference to the outbox, so outbox_ must stay declared before uploader_: members are
    // destroyed in reverse order.
    if (!setup_.uploadUrl.empty())
        uploader_ = std::make_unique<AnalyticsUploader>(*outbox_, setup_.uploadUrl, setup_.http);
    if (!setup_.remoteConfigUrl.empty())
        remoteConfig_ = std::make_unique<RemoteConfigClient>(setup_.remoteConfigUrl, setup_.http);
}

// The HTTP clients stop their workers first, dropping requests in flight unanswered.
AnalyticsManager::~AnalyticsManager() = default;

bool AnalyticsManager::COLLECTION_ISON() {
    return StoredBool::GetBool(kCollectionIsOnKey, true);
}

void AnalyticsManager::SetCOLLECTION_ISON(bool on) {
    StoredBool::SetBool(kCollectionIsOnKey, on);
    CrashReporter::SetCollectionEnabled(on);
    // The choice is stored and passed to the crash reporter even without a manager. Turning
    // collection on needs no further step here, as Record and UploadNow read the stored choice at
    // each call.
    if (AnalyticsManager* manager = Instance(); manager != nullptr && !on)
        manager->StopCollecting();
}

void AnalyticsManager::StopCollecting() {
    // Cancelled before the clearing, so no answer arrives later for records that are gone. Cancel
    // also discards the finish callback, so nextUploadAt_ keeps its value.
    if (uploader_) uploader_->Cancel();
    events_.clear();
    try {
        outbox_->Clear();
    } catch (const host::SqliteError& error) {
        xDebug::LogError(std::string("Analytics outbox cannot be emptied: ") + error.what());
    }
}

void AnalyticsManager::OnInit() {
    Singleton::OnInit();
    // The stored choice is handed over at each initialisation, because the reporter otherwise
    // hears of it only when SetCOLLECTION_ISON is called.
    CrashReporter::SetCollectionEnabled(COLLECTION_ISON());
    push_->SetTokenRegistrationOnInitEnabled(true);
    Subscribe();
    // The desktop's service clients are built in, so the dependency check answers
    // "available" at once; the defaults need no call (CurrentValue falls back on them).
    FetchDataAsync();
}

void AnalyticsManager::Subscribe() {
    // Removed first, so a repeated initialisation keeps one subscription each.
    push_->TokenReceived.Remove(tokenSubscription_);
    push_->MessageReceived.Remove(messageSubscription_);
    // The handlers can hold a bare this because the manager owns the client that raises them.
    tokenSubscription_ = push_->TokenReceived.Add([this](const std::string&) {
        // The token is neither stored nor sent anywhere.
        xDebug::Log("Received Registration Token");
        messagingNotice_.Invoke();
    });
    messageSubscription_ =
        push_->MessageReceived.Add([this](const std::string& sender, const std::string&) {
            xDebug::Log("Received a new message from: " + sender);
            messagingNotice_.Invoke();
        });
}

void AnalyticsManager::FetchDataAsync() {
    AnalyticsManager* manager = Instance();
    if (manager == nullptr) return;
    manager->StartFetch();
}

void AnalyticsManager::StartFetch() {
    // Without an address the service stays local: the bundled values stay as they are.
    if (!remoteConfig_) return;
    xDebug::Log("Fetching data...");
    remoteConfig_->Fetch([this](RemoteConfigClient::Outcome outcome) {
        OnFetched(std::move(outcome.values), outcome.error);
    });
}

// Null values mean a failed fetch. The activation is scheduled even then: fetched_ stays as it
// was, but the hard-puzzle list is still rebuilt.
void AnalyticsManager::OnFetched(std::unique_ptr<BundledRemoteValues> values,
                                 const std::string& error) {
    xDebug::LogError("Fetch Done");
    if (!values) xDebug::LogError("Remote values not fetched, the current ones stay: " + error);
    pendingFetched_ = std::move(values);
    // Activated on the next frame, as the service's activation answers later.
    activationPending_ = true;
}

void AnalyticsManager::Activate() {
    activationPending_ = false;
    // The swap comes before the game is told, so whatever it reads back through ValueOf is already
    // from the new document. With nothing pending, the earlier document stays in force.
    if (pendingFetched_) fetched_ = std::move(pendingFetched_);
    ++activations_;
    if (GameManager::IsExists())
        GameManager::Instance()->ConfigGame().OnUpdateChessHardFromRemoteConfig();
}

void AnalyticsManager::Update() {
    // A frame either activates or polls, so an answer taken in one frame takes effect in the next.
    if (activationPending_) {
        Activate();
    } else if (remoteConfig_) {
        remoteConfig_->Poll();
    }
    if (!uploader_) return;
    // Polled before the schedule is checked: an answer handled here frees the uploader and sets
    // nextUploadAt_, so after a success the next batch can start within the same frame.
    uploader_->Poll();
    if (!uploader_->Busy() && Now() >= nextUploadAt_) UploadNow();
}

double AnalyticsManager::Now() const {
    return Time().UnscaledTime();
}

bool AnalyticsManager::IsReachable() const {
    return setup_.isReachable ? setup_.isReachable() : host::Http::IsReachable();
}

bool AnalyticsManager::UploadNow() {
    // None of these refusals moves nextUploadAt_. Once the time is due, Update therefore asks
    // again each frame, and the upload starts as soon as the network or the collection is back.
    if (!uploader_ || uploader_->Busy() || !COLLECTION_ISON() || !IsReachable()) return false;
    const bool started = uploader_->Start([this](bool success) { OnUploadFinished(success); });
    // Start refuses here when the outbox is empty or cannot be read. The wait keeps Update from
    // querying the database each frame: an empty outbox at 40 s is looked at again at 50 s.
    if (!started) nextUploadAt_ = Now() + kUploadIntervalSeconds;
    return started;
}

// Runs inside uploader_->Poll() with the uploader already free. A failure at 50 s allows the next
// try at 80 s; a success at 50 s sets 50 s, which passes the check in Update at once.
void AnalyticsManager::OnUploadFinished(bool success) {
    // After a success the next batch follows at once; a failure waits before trying again.
    nextUploadAt_ = Now() + (success ? 0.0 : kRetrySeconds);
}

bool AnalyticsManager::UploadInFlight() const {
    return uploader_ && uploader_->Busy();
}

// The gap between the answer and its activation still counts as running, so a caller that waits
// for false does not read the values too early.
bool AnalyticsManager::FetchInFlight() const {
    return (remoteConfig_ && remoteConfig_->Busy()) || activationPending_;
}

std::size_t AnalyticsManager::OutboxCount() const {
    try {
        return outbox_->Count();
    } catch (const host::SqliteError& error) {
        xDebug::LogError(std::string("Analytics outbox cannot be counted: ") + error.what());
        // Zero also stands for a failed count, so it does not prove that nothing is waiting.
        return 0;
    }
}

void AnalyticsManager::SetUserIdentifier(std::string_view userId) {
    AnalyticsManager* manager = Instance();
    if (manager == nullptr) {
        xDebug::LogWarning("AnalyticsManager does not exist; the user identifier is dropped");
        return;
    }
    // Record encodes the identifier into each line, so events stored before this call keep the
    // earlier one.
    manager->userIdentifier_ = std::string(userId);
    CrashReporter::SetUserIdentifier(userId);
}

void AnalyticsManager::SetUserIdentifier(const char* userId) {
    // Building a string_view from a null pointer is undefined, so null is replaced before the
    // conversion.
    SetUserIdentifier(std::string_view(userId == nullptr ? "" : userId));
}

std::optional<std::vector<std::string>> AnalyticsManager::GetKeysByPrefix(std::string_view prefix) {
    const AnalyticsManager* manager = Instance();
    // No value means no manager; a manager without a matching key answers with an empty list
    // instead.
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
    // An empty prefix matches each key and so returns the whole list.
    std::erase_if(keys, [prefix](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

std::string AnalyticsManager::ValueOf(std::string_view key) const {
    return CurrentValue(key).value_or(std::string());
}

// Lists a key once, at its place in the highest-ranking source that has it: fetched A, B over
// bundled B, C gives A, B, C. CurrentValue must rank the sources in the same order, or a listed
// key would show another source's value.
std::vector<std::string> AnalyticsManager::CurrentKeys() const {
    std::vector<std::string> keys;
    const auto addMissing = [&keys](std::string_view key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.emplace_back(key);
    };
    if (fetched_) keys = fetched_->Keys();
    if (setup_.bundledValues) {
        for (const std::string& key : setup_.bundledValues->Keys())
            addMissing(key);
    }
    for (const RemoteConfigDefault& entry : kRemoteConfigDefaults)
        addMissing(entry.key);
    return keys;
}

// The sources are asked for each key separately, so a fetched document that leaves a key out does
// not hide the bundled value. A fetched empty text does win, because only a missing value moves
// the search on.
std::optional<std::string> AnalyticsManager::CurrentValue(std::string_view key) const {
    if (fetched_) {
        if (std::optional<std::string> value = fetched_->Value(key)) return value;
    }
    if (setup_.bundledValues) {
        if (std::optional<std::string> value = setup_.bundledValues->Value(key)) return value;
    }
    for (const RemoteConfigDefault& entry : kRemoteConfigDefaults) {
        // Defaults are numbers and leave as decimal text, the same form in which
        // BundledRemoteValues returns its integers.
        if (entry.key == key) return std::to_string(entry.value);
    }
    return std::nullopt;
}

void AnalyticsManager::Record(AnalyticsEvent event) {
    if (!COLLECTION_ISON()) return;
    std::string id = eventIdPrefix_;
    // Raised before use, so the ids of a run end in -1, -2 and so on. The count starts over with
    // each manager, and the random prefix keeps those ids apart.
    id.append("-").append(std::to_string(++eventCount_));
    // Encoded at once, so the line keeps the time and the user identifier of the moment of
    // recording, however late it is uploaded.
    const std::string line =
        AnalyticsEventLine::Encode(event, id, userIdentifier_, EpochMilliseconds());
    try {
        const std::size_t dropped = outbox_->Append(line);
        if (dropped > 0) {
            std::string message = "Analytics outbox full: dropped the ";
            message.append(std::to_string(dropped)).append(" oldest events");
            xDebug::LogWarning(message);
        }
    } catch (const host::SqliteError& error) {
        xDebug::LogError(std::string("Analytics event not stored: ") + error.what());
    }
    // This list is separate from the outbox: an event that could not be stored is still kept here.
    // At 1000 entries the oldest makes room first, so the list does not grow past the limit.
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin());
    events_.push_back(std::move(event));
}

void AnalyticsManager::CustomEvent(std::string_view eventName,
                                   std::vector<AnalyticsEvent::Parameter> customAtributes) {
    AnalyticsManager* self = Instance();
    if (self == nullptr) return;
    self->Record({std::string(eventName), std::move(customAtributes)});
}

void AnalyticsManager::LogCustom(std::string_view eventName, std::string_view content,
                                 std::string_view error) {
    CustomEvent(eventName, {{"Content", std::string(content)}, {"Error", std::string(error)}});
}

void AnalyticsManager::LogContentView(std::string_view contentName, std::string_view error) {
    CustomEvent("select_content",
                {{"ContentName", std::string(contentName)}, {"Error", std::string(error)}});
}

void AnalyticsManager::LogInvite(std::string_view method, std::string_view error) {
    CustomEvent("EventInvite", {{"Method", std::string(method)}, {"Error", std::string(error)}});
}

// The user name argument is left unnamed because it is not used; the parameter stays in the event
// with an empty text.
void AnalyticsManager::LogLogin(std::string_view method, bool success, std::string_view,
                                std::string_view error) {
    CustomEvent("login", {{"Method", std::string(method)},
                          {"Success", Flag(success)},
                          {"Username", std::string()},
                          {"Error", std::string(error)}});
}

void AnalyticsManager::LogLogout(std::string_view method, bool success, std::string_view error) {
    CustomEvent("EventLogout", {{"Method", std::string(method)},
                                {"Success", Flag(success)},
                                {"Error", std::string(error)}});
}

// An event without parameters is still encoded with an empty array.
void AnalyticsManager::LogRating() {
    CustomEvent("EventRating", {});
}

void AnalyticsManager::LogSearch(std::string_view method, std::string_view contentName,
                                 std::string_view error) {
    CustomEvent("search", {{"Method", std::string(method)},
                           {"ContentName", std::string(contentName)},
                           {"Error", std::string(error)}});
}

void AnalyticsManager::LogShare(std::string_view method, std::string_view contentName,
                                std::string_view error) {
    CustomEvent("share", {{"Method", std::string(method)},
                          {"ContentName", std::string(contentName)},
                          {"Error", std::string(error)}});
}

// Both unnamed arguments are dropped, and their two parameters keep their places as empty texts,
// so the event has four parameters in a fixed order.
void AnalyticsManager::LogSignUp(std::string_view, std::string_view, bool isSync,
                                 std::string_view error) {
    CustomEvent("sign_up", {{"Username", std::string()},
                            {"Email", std::string()},
                            {"IsSync", Flag(isSync)},
                            {"Error", std::string(error)}});
}
