#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/net/HttpOptions.h"
#include "host/net/HttpRequest.h"
#include "host/net/HttpResponse.h"

namespace host {

// Runs all transfers of one Http client: on the desktop a thread with a curl multi handle, in
// the browser the browser's own fetches. The owner hands it requests and cancellations and
// collects finished responses. Destroying the worker stops it at once, dropping unfinished
// transfers.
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
    // The platform's transfers (HttpWorker.cpp on the desktop, the browser backend's own).
    class Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace host
