/*
 * Moves records from the outbox to the server one batch at a time. Start reads the batch and posts
 * it, Poll lets the answer in, and OnAnswer deletes or keeps the records before it tells the
 * caller. A nonzero request_ marks the upload in flight and guards all three public steps.
 */
#include "services/AnalyticsUploader.h"

#include <utility>
#include <vector>

#include "base/xDebug.h"
#include "host/net/Gzip.h"
#include "host/storage/SqliteDatabase.h"

AnalyticsUploader::AnalyticsUploader(host::EventOutbox& outbox, std::string url,
                                     host::HttpOptions options)
    : outbox_(outbox),
      url_(std::move(url)),
      http_(std::make_unique<host::Http>(std::move(options))) {}

bool AnalyticsUploader::Start(Finished onFinished) {
    if (Busy()) return false;
    std::vector<host::EventOutbox::Record> batch;
    try {
        batch = outbox_.Oldest(kBatchSize);
    } catch (const host::SqliteError& error) {
        Quorin::xDebug::LogError(std::string("Analytics outbox cannot be read: ") + error.what());
        return false;
    }
    if (batch.empty()) return false;
    std::string lines;
    for (const host::EventOutbox::Record& record : batch)
        lines.append(record.text).append("\n");
    // The answer needs only the last number, not the batch. With records 41 to 240 sent, an event
    // stored meanwhile as 241 lies beyond it and stays for the next upload.
    const int64_t last = batch.back().sequence;
    const std::size_t count = batch.size();
    onFinished_ = std::move(onFinished);
    request_ = http_->PostBody(url_, host::Gzip::Compress(lines),
                               {"Content-Type: application/x-ndjson", "Content-Encoding: gzip"},
                               [this, last, count](const host::HttpResponse& response) {
                                   OnAnswer(response, last, count);
                               });
    return true;
}

void AnalyticsUploader::Poll() {
    if (Busy()) http_->Poll();
}

void AnalyticsUploader::Cancel() {
    if (!Busy()) return;
    http_->Cancel(request_);
    request_ = 0;
    onFinished_ = {};
}

void AnalyticsUploader::OnAnswer(const host::HttpResponse& response, int64_t lastSequence,
                                 std::size_t count) {
    // Request and callback are both reset before the callback runs, so a Start() made from inside
    // it is not refused as busy, and the callback it sets is not wiped.
    request_ = 0;
    Finished finished = std::move(onFinished_);
    onFinished_ = {};
    bool success = response.IsOk() && response.status >= 200 && response.status < 300;
    if (success) {
        try {
            // A failed removal leaves success true, so the caller does not wait as it would after
            // a failed upload.
            outbox_.RemoveThrough(lastSequence);
        } catch (const host::SqliteError& error) {
            // The server has them; sending them again later is harmless (ids deduplicate).
            Quorin::xDebug::LogError(std::string("Analytics outbox: uploaded events stay: ") +
                                     error.what());
        }
    } else {
        std::string message = "Analytics upload failed, ";
        message.append(std::to_string(count)).append(" events kept: ");
        // An error text from the client takes precedence; without one the status is the reason, so
        // a 503 is logged as "HTTP status 503".
        message.append(response.error.empty() ? "HTTP status " + std::to_string(response.status)
                                              : response.error);
        Quorin::xDebug::LogWarning(message);
        success = false;
    }
    if (finished) finished(success);
}
