/*
 * Downloads the remote values one request at a time and turns each reply into an Outcome with
 * either checked values or an error text. Fetch starts the request, Poll drives it, and the reply
 * goes through Check to the callback stored last.
 */
#include "services/RemoteConfigClient.h"

#include <exception>
#include <utility>

namespace {

host::HttpOptions WithDocumentCap(host::HttpOptions options) {
    options.maxReplyBytes = RemoteConfigClient::kMaxDocumentBytes;
    return options;
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(std::string url, host::HttpOptions options)
    : url_(std::move(url)),
      http_(std::make_unique<host::Http>(WithDocumentCap(std::move(options)))) {}

void RemoteConfigClient::Fetch(Done onDone) {
    // Stored before the busy test, so a request already running answers this callback and the
    // earlier one is dropped.
    onDone_ = std::move(onDone);
    if (Busy()) return;
    request_ = http_->Get(url_, [this](const host::HttpResponse& response) {
        // Cleared before the callback runs, so the callback sees Busy() false and may call Fetch
        // again.
        request_ = 0;
        Done done = std::move(onDone_);
        onDone_ = {};
        if (done) done(Check(response));
    });
}

void RemoteConfigClient::Poll() {
    if (Busy()) http_->Poll();
}

RemoteConfigClient::Outcome RemoteConfigClient::Check(const host::HttpResponse& response) const {
    Outcome outcome;
    if (!response.IsOk()) {
        outcome.error = "remote values " + url_ + ": " + response.error;
        return outcome;
    }
    try {
        // FromText reports an unusable document by throwing; the catch turns that into an error
        // with null values.
        outcome.values = std::make_unique<BundledRemoteValues>(
            BundledRemoteValues::FromText(response.body, url_));
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    return outcome;
}
