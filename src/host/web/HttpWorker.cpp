// The browser's HTTP transfers: the browser's fetch (emscripten's fetch API), started from and
// finished on the main thread, so they need no worker thread. The browser checks certificates
// and follows redirects itself; cross-origin servers must allow the page (CORS).
#include "host/net/HttpWorker.h"

#include <emscripten/fetch.h>

#include <strings.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace host {

// Turns each request into one browser fetch and queues its outcome until the caller collects it.
// Start files a Running record under the request's id and hands its address to the fetch as
// userData; the static callbacks use that address to get back to the worker, where Finish queues
// the response and drops the record. TakeFinished then empties the queue. Nothing here locks, so
// the calls and the callbacks must share one thread.
class FetchWorker final : public HttpWorker {
  public:
    explicit FetchWorker(HttpOptions options) : options_(std::move(options)) {}
    ~FetchWorker() override;

    void Start(HttpRequest request) override;
    void Cancel(uint64_t id) override;
    std::vector<Finished> TakeFinished() override;

  private:
    // What one fetch needs while the browser runs it: the request's bytes and header strings,
    // which the fetch reads from, and the way back to its worker.
    struct Running {
        FetchWorker* owner = nullptr;
        uint64_t id = 0;
        std::string method;
        std::string body;
        // Names and values in turn; headers points into these strings, so the list must not change
        // once those pointers are taken.
        std::vector<std::string> headerText;
        std::vector<const char*> headers;
        emscripten_fetch_t* fetch = nullptr;
    };

    static void Succeeded(emscripten_fetch_t* fetch);
    static void Failed(emscripten_fetch_t* fetch);
    void Finish(emscripten_fetch_t* fetch, bool succeeded);
    HttpResponse ResponseOf(const emscripten_fetch_t* fetch, bool succeeded) const;

    const HttpOptions options_;
    // Held by pointer so that a record's address, which its fetch keeps as userData, stays the
    // same while the map changes.
    std::map<uint64_t, std::unique_ptr<Running>> running_;
    std::vector<Finished> finished_;
};

FetchWorker::~FetchWorker() {
    // Closing a fetch that is still running aborts it without calling back.
    for (auto& [id, running] : running_) {
        if (running->fetch != nullptr) emscripten_fetch_close(running->fetch);
    }
}

void FetchWorker::Start(HttpRequest request) {
    auto running = std::make_unique<Running>();
    running->owner = this;
    running->id = request.id;
    running->method = request.formBody ? "POST" : "GET";
    // Moving the text out leaves formBody itself set, so the later tests of it still recognise a
    // POST.
    if (request.formBody) running->body = std::move(*request.formBody);
    bool typed = false;
    for (const std::string& line : request.headers) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        // Skips the spaces after the colon: "Accept:  text/html" has its colon at 6 and its value
        // from 9. With nothing after the colon the value is empty.
        std::size_t start = line.find_first_not_of(' ', colon + 1);
        std::string value = start == std::string::npos ? std::string() : line.substr(start);
        typed = typed || strcasecmp(name.c_str(), "Content-Type") == 0;
        running->headerText.push_back(std::move(name));
        running->headerText.push_back(std::move(value));
    }
    if (request.formBody && !typed) {
        running->headerText.emplace_back("Content-Type");
        running->headerText.emplace_back("application/x-www-form-urlencoded");
    }
    // Pointers are taken only after the last string is added, since a growing vector moves its
    // strings and would leave earlier pointers dangling.
    for (const std::string& text : running->headerText)
        running->headers.push_back(text.c_str());
    // The fetch API finds the end of the header list by this null.
    running->headers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strncpy(attributes.requestMethod, running->method.c_str(),
                 sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.onsuccess = &FetchWorker::Succeeded;
    attributes.onerror = &FetchWorker::Failed;
    // The count is passed on unconverted, so totalTimeout has to be in milliseconds.
    attributes.timeoutMSecs = static_cast<unsigned long>(options_.totalTimeout.count());
    attributes.requestHeaders = running->headers.data();
    if (request.formBody) {
        attributes.requestData = running->body.data();
        attributes.requestDataSize = running->body.size();
    }
    attributes.userData = running.get();
    Running* started = running.get();
    running_.emplace(request.id, std::move(running));
    started->fetch = emscripten_fetch(&attributes, request.url.c_str());
    if (started->fetch == nullptr) {
        running_.erase(request.id);
        // A refused start is queued like any other outcome, with status 0, so the caller learns of
        // it through TakeFinished.
        finished_.push_back({request.id, HttpResponse{0, {}, "the browser refused the request"}});
    }
}

void FetchWorker::Cancel(uint64_t id) {
    const auto it = running_.find(id);
    // A request that has already finished is not in the map; its queued result stays and is still
    // handed out.
    if (it == running_.end()) return;
    if (it->second->fetch != nullptr) emscripten_fetch_close(it->second->fetch);
    running_.erase(it);
}

std::vector<HttpWorker::Finished> FetchWorker::TakeFinished() {
    std::vector<Finished> taken;
    taken.swap(finished_);
    return taken;
}

void FetchWorker::Succeeded(emscripten_fetch_t* fetch) {
    static_cast<Running*>(fetch->userData)->owner->Finish(fetch, true);
}

void FetchWorker::Failed(emscripten_fetch_t* fetch) {
    static_cast<Running*>(fetch->userData)->owner->Finish(fetch, false);
}

void FetchWorker::Finish(emscripten_fetch_t* fetch, bool succeeded) {
    // The id is copied and the response built first, because closing frees the fetch and erasing
    // frees the record.
    const uint64_t id = static_cast<Running*>(fetch->userData)->id;
    finished_.push_back({id, ResponseOf(fetch, succeeded)});
    emscripten_fetch_close(fetch);
    running_.erase(id);
}

HttpResponse FetchWorker::ResponseOf(const emscripten_fetch_t* fetch, bool succeeded) const {
    HttpResponse response;
    response.status = fetch->status;
    const auto bytes = static_cast<std::size_t>(fetch->numBytes);
    // A reply of exactly maxReplyBytes passes; a larger one keeps its status but gets no body.
    if (bytes > options_.maxReplyBytes) {
        response.error =
            "the reply is larger than " + std::to_string(options_.maxReplyBytes) + " bytes";
        return response;
    }
    if (fetch->data != nullptr) response.body.assign(fetch->data, bytes);
    if (fetch->status == 0) {
        response.error =
            "no reply (network error, timeout or a server that does not allow "
            "this page)";
    } else if (!succeeded || fetch->status >= 400) {
        // The body stays beside the error, so a 404 gives "HTTP status 404" together with the
        // server's page.
        response.error = "HTTP status " + std::to_string(fetch->status);
    }
    return response;
}

std::unique_ptr<HttpWorker> HttpWorker::Create(HttpOptions options) {
    return std::make_unique<FetchWorker>(std::move(options));
}

}  // namespace host
