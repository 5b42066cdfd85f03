#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/net/HttpOptions.h"
#include "host/net/HttpRequest.h"
#include "host/net/HttpResponse.h"
#include "host/net/HttpTransfer.h"

namespace host {

// The thread that runs all transfers of one Http client on a curl multi handle. The owner
// hands it requests and cancellations and collects finished responses; everything else stays
// on the worker thread. Destroying the worker stops it at once, dropping unfinished transfers.
class HttpWorker {
  public:
    struct Finished {
        uint64_t id = 0;
        HttpResponse response;
    };

    explicit HttpWorker(HttpOptions options);
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    ~HttpWorker();

    void Start(HttpRequest request);
    void Cancel(uint64_t id);
    // The responses finished since the last call, in the order they finished.
    std::vector<Finished> TakeFinished();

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

    std::mutex mutex_;
    std::vector<HttpRequest> incoming_;
    std::vector<uint64_t> cancelled_;
    std::vector<Finished> finished_;
    bool stopping_ = false;

    // Touched by the worker thread only.
    std::map<uint64_t, std::unique_ptr<HttpTransfer>> running_;

    std::thread thread_;
};

}  // namespace host
