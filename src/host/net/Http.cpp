/*
 * Turns each request into an id with a callback entry, and later matches finished replies to those
 * entries. Send either hands the request to the worker or queues a ready-made error in refused_;
 * Poll gathers both kinds and runs the callbacks. An entry in callbacks_ is what keeps a request
 * pending, so removing it silences any reply still to come.
 */
#include "host/net/Http.h"

#include <algorithm>
#include <cctype>

#include "host/net/HttpRequest.h"
#include "host/net/HttpWorker.h"
#include "host/net/Reachability.h"

namespace host {
namespace {

// `prefix` must be lower case, since only the characters of `text` are lowered.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

Http::Http(HttpOptions options) : worker_(HttpWorker::Create(std::move(options))) {}

// Defined here because destroying worker_ needs the complete HttpWorker type, which the header
// only declares.
Http::~Http() = default;

bool Http::IsSupportedUrl(const std::string& url) {
    const bool knownScheme =
        StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so that bytes from 0x80 up do not turn negative and count as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
    return knownScheme && clean;
}

Http::RequestId Http::Get(const std::string& url, Callback onDone) {
    return Send(url, std::nullopt, std::move(onDone));
}

Http::RequestId Http::PostForm(const std::string& url, const FormEncoding::Fields& fields,
                               Callback onDone) {
    return Send(url, FormEncoding::Encode(fields), std::move(onDone));
}

Http::RequestId Http::PostBody(const std::string& url, std::string body,
                               std::vector<std::string> headers, Callback onDone) {
    return Send(url, std::move(body), std::move(onDone), std::move(headers));
}

Http::RequestId Http::Send(const std::string& url, std::optional<std::string> formBody,
                           Callback onDone, std::vector<std::string> headers) {
    const RequestId id = nextId_++;
    callbacks_.emplace(id, std::move(onDone));
    // A line break would end the header early and make the rest of the line a header of its own.
    const bool cleanHeaders = std::none_of(
        headers.begin(), headers.end(),
        [](const std::string& line) { return line.find_first_of("\r\n") != std::string::npos; });
    if (!IsSupportedUrl(url)) {
        refused_.emplace_back(id, HttpResponse{0, {}, "not an http or https address: " + url});
    } else if (!cleanHeaders) {
        refused_.emplace_back(id, HttpResponse{0, {}, "a header line holds a line break"});
    } else {
        worker_->Start(HttpRequest{id, url, std::move(formBody), std::move(headers)});
    }
    return id;
}

void Http::Cancel(RequestId id) {
    if (callbacks_.erase(id) > 0) worker_->Cancel(id);
}

std::size_t Http::Poll() {
    std::vector<std::pair<RequestId, HttpResponse>> done;
    // Swapped out first, so a request refused during a callback waits for the next Poll.
    done.swap(refused_);
    for (auto& finished : worker_->TakeFinished()) {
        done.emplace_back(finished.id, std::move(finished.response));
    }
    std::size_t delivered = 0;
    for (const auto& [id, response] : done) {
        const auto it = callbacks_.find(id);
        if (it == callbacks_.end()) continue;  // Cancelled after it had finished.
        // Moved out and erased before the call, as the callback may send or cancel requests and so
        // invalidate `it`.
        Callback callback = std::move(it->second);
        callbacks_.erase(it);
        if (callback) callback(response);
        // Counts empty callbacks too: three finished requests with one cancelled give 2.
        ++delivered;
    }
    return delivered;
}

bool Http::IsReachable() {
    return Reachability::IsReachable();
}

}  // namespace host
