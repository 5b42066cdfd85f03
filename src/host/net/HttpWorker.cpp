/*
 * Runs HTTP transfers on one background thread and passes work across it through three
 * mutex-guarded queues. Start and Cancel only queue an entry and wake the thread, whose loop takes
 * the entries over, lets curl make progress, gathers what completed and sleeps until something
 * happens. Responses, including setup failures, wait in a queue until the owner calls
 * TakeFinished. Shutdown sets a flag, wakes the thread and joins it before the curl handle is
 * freed.
 */
#include "host/net/HttpWorker.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>

#include "host/net/HttpTransfer.h"

namespace host {
namespace {

// Longest sleep of an idle worker; requests and cancellations wake it at once.
constexpr int kIdleWaitMs = 1000;

}  // namespace

// The worker thread and its curl multi handle; everything but the queues stays on that thread.
class CurlWorker final : public HttpWorker {
  public:
    explicit CurlWorker(HttpOptions options);
    ~CurlWorker() override;

    void Start(HttpRequest request) override;
    void Cancel(uint64_t id) override;
    std::vector<Finished> TakeFinished() override;

  private:
    void Run();
    // Takes the queued requests and cancellations; false once the worker is stopping.
    bool AcceptCommands();
    void Begin(const HttpRequest& request);
    void Drop(uint64_t id);
    void CollectFinished();
    void Publish(uint64_t id, HttpResponse response);

    const HttpOptions options_;
    bool globalReady_ = false;
    CURLM* multi_ = nullptr;

    // Guards the two command queues, the finished queue and the stopping flag. It is not
    // recursive, so Publish must be called without holding it.
    std::mutex mutex_;
    std::vector<HttpRequest> incoming_;
    std::vector<uint64_t> cancelled_;
    std::vector<Finished> finished_;
    bool stopping_ = false;

    // Touched by the worker thread only.
    std::map<uint64_t, std::unique_ptr<HttpTransfer>> running_;

    std::thread thread_;
};

CurlWorker::CurlWorker(HttpOptions options) : options_(std::move(options)) {
    globalReady_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (globalReady_) multi_ = curl_multi_init();
    // Started last, when every member Run touches is constructed. Without a multi handle there is
    // no thread, and Start answers requests itself.
    if (multi_ != nullptr) thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (thread_.joinable()) {
        curl_multi_wakeup(multi_);
        // The loop uses multi_ until it returns, so the join has to come before the cleanup below.
        thread_.join();
    }
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
    if (globalReady_) curl_global_cleanup();
}

void CurlWorker::Start(HttpRequest request) {
    if (multi_ == nullptr) {
        // The failure goes through the finished queue, so the owner receives it from TakeFinished
        // like any other response.
        Publish(request.id, HttpResponse{0, {}, "the HTTP client could not be started"});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(request));
    }
    // curl remembers a wakeup sent while nobody is polling and ends the next poll at once, so a
    // request queued just before the worker sleeps is not delayed.
    curl_multi_wakeup(multi_);
}

void CurlWorker::Cancel(uint64_t id) {
    if (multi_ == nullptr) return;
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    curl_multi_wakeup(multi_);
}

std::vector<HttpWorker::Finished> CurlWorker::TakeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<Finished> taken;
    taken.swap(finished_);
    return taken;
}

void CurlWorker::Publish(uint64_t id, HttpResponse response) {
    std::lock_guard lock(mutex_);
    finished_.push_back({id, std::move(response)});
}

void CurlWorker::Run() {
    while (AcceptCommands()) {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        CollectFinished();
        curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Handles leave the multi handle before their transfers are destroyed. These transfers publish
    // no response.
    for (const auto& [id, transfer] : running_)
        curl_multi_remove_handle(multi_, transfer->Handle());
    running_.clear();
}

bool CurlWorker::AcceptCommands() {
    std::vector<HttpRequest> requests;
    std::vector<uint64_t> cancelled;
    {
        std::lock_guard lock(mutex_);
        // Stopping wins over queued work: requests still in incoming_ are never begun and get no
        // response.
        if (stopping_) return false;
        requests.swap(incoming_);
        cancelled.swap(cancelled_);
    }
    // Requests go before cancellations, so one started and cancelled between two passes is begun
    // and then dropped. In the reverse order Drop would not find it and the transfer would run on.
    for (const HttpRequest& request : requests)
        Begin(request);
    for (const uint64_t id : cancelled)
        Drop(id);
    return true;
}

void CurlWorker::Begin(const HttpRequest& request) {
    auto transfer = std::make_unique<HttpTransfer>(request, options_);
    if (!transfer->SetupError().empty()) {
        Publish(request.id, HttpResponse{0, {}, transfer->SetupError()});
        return;
    }
    if (const CURLMcode code = curl_multi_add_handle(multi_, transfer->Handle());
        code != CURLM_OK) {
        Publish(request.id, HttpResponse{0, {}, curl_multi_strerror(code)});
        return;
    }
    running_.emplace(request.id, std::move(transfer));
}

void CurlWorker::Drop(uint64_t id) {
    const auto it = running_.find(id);
    // An id that has already finished is not in running_. Its response stays queued, so the owner
    // can still receive it after cancelling.
    if (it == running_.end()) return;
    curl_multi_remove_handle(multi_, it->second->Handle());
    running_.erase(it);
}

void CurlWorker::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* pointer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &pointer);
        auto* transfer = static_cast<HttpTransfer*>(pointer);
        // Read the result now: removing the easy handle from the multi handle invalidates the
        // message.
        const CURLcode result = message->data.result;
        const uint64_t id = transfer->Id();
        HttpResponse response = transfer->Finish(result);
        curl_multi_remove_handle(multi_, transfer->Handle());
        // Destroys the transfer, which is why id and response were taken out of it first.
        running_.erase(id);
        Publish(id, std::move(response));
    }
}

std::unique_ptr<HttpWorker> HttpWorker::Create(HttpOptions options) {
    return std::make_unique<CurlWorker>(std::move(options));
}

}  // namespace host
