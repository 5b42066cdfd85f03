#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/net/FormEncoding.h"
#include "host/net/HttpOptions.h"
#include "host/net/HttpResponse.h"

namespace host {

class HttpWorker;

// An asynchronous HTTP and HTTPS client on libcurl. Requests run on one worker thread; their
// callbacks are queued and run only inside Poll(), on the thread that calls it (the frame loop
// calls it once per frame), so game code never sees another thread. Every request gets exactly
// one callback unless it is cancelled or the client is destroyed first; a request refused
// before it starts (a URL that is not http or https) is answered at the next Poll too.
//
// Redirects are followed (at most five), but only to https addresses, so a TLS request is
// never downgraded. Use one client from one thread. Destroying it stops the worker and drops
// unfinished requests without running their callbacks; it must not be destroyed from inside a
// callback.
class Http {
  public:
    using RequestId = uint64_t;
    using Callback = std::function<void(const HttpResponse& response)>;

    explicit Http(HttpOptions options = {});
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    ~Http();

    RequestId Get(const std::string& url, Callback onDone);
    // POSTs the fields as an application/x-www-form-urlencoded form.
    RequestId PostForm(const std::string& url, const FormEncoding::Fields& fields, Callback onDone);
    // POSTs the bytes as they stand with the given header lines ("Content-Type: ...",
    // "Content-Encoding: gzip"); a line holding a line break is refused like a bad URL.
    RequestId PostBody(const std::string& url, std::string body, std::vector<std::string> headers,
                       Callback onDone);
    // Stops the request; its callback will not run. Unknown or finished ids are ignored.
    void Cancel(RequestId id);

    // Runs the callbacks of the requests that finished since the last call; answers how many.
    std::size_t Poll();
    // Requests whose callback has not run yet.
    std::size_t PendingCount() const { return callbacks_.size(); }

    // Whether a network is reachable (see Reachability): a local check that never blocks.
    static bool IsReachable();

    // Whether the URL is one this client sends: http or https, without spaces or control
    // characters.
    static bool IsSupportedUrl(const std::string& url);

  private:
    RequestId Send(const std::string& url, std::optional<std::string> formBody, Callback onDone,
                   std::vector<std::string> headers = {});

    RequestId nextId_ = 1;
    std::unordered_map<RequestId, Callback> callbacks_;
    // Requests refused before they reached the worker, answered at the next Poll.
    std::vector<std::pair<RequestId, HttpResponse>> refused_;
    // Declared last so it stops before the callbacks are destroyed.
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace host
