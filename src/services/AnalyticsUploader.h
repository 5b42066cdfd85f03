#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/net/Http.h"
#include "host/storage/EventOutbox.h"

// Sends the outbox's oldest events to the analytics address in one POST: the records as JSON
// lines, gzip-compressed. One upload runs at a time and never blocks: the request runs on the
// HTTP worker, and its answer arrives inside Poll() on the calling thread. A 2xx answer removes
// exactly the records sent; any failure (no answer, a timeout, a 4xx or 5xx status) keeps them
// for the next try. Events carry their own ids, so a batch sent again after a lost answer is
// counted once by the server.
class AnalyticsUploader {
  public:
    static constexpr std::size_t kBatchSize = 200;
    // Told whether the upload succeeded, inside Poll().
    using Finished = std::function<void(bool success)>;

    // `outbox` must outlive the uploader.
    AnalyticsUploader(host::EventOutbox& outbox, std::string url, host::HttpOptions options);

    // Starts uploading the oldest batch unless one is running or the outbox is empty; answers
    // whether a request was sent.
    bool Start(Finished onFinished);
    // Runs the answer of the upload when it has arrived.
    void Poll();
    // Drops the upload in flight; its records stay and its callback does not run.
    void Cancel();
    bool Busy() const { return request_ != 0; }
    const std::string& Url() const { return url_; }

  private:
    void OnAnswer(const host::HttpResponse& response, int64_t lastSequence, std::size_t count);

    host::EventOutbox& outbox_;
    std::string url_;
    std::unique_ptr<host::Http> http_;
    host::Http::RequestId request_ = 0;
    Finished onFinished_;
};
