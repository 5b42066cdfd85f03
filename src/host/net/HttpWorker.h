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

    // The platform's worker (HttpWorker.cpp on the desktop, the browser backend's own).
    static std::unique_ptr<HttpWorker> Create(HttpOptions options);

    HttpWorker() = default;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    virtual ~HttpWorker() = default;

    virtual void Start(HttpRequest request) = 0;
    virtual void Cancel(uint64_t id) = 0;
    // The responses finished since the last call, in the order they finished.
    virtual std::vector<Finished> TakeFinished() = 0;
};

}  // namespace host
