#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/net/Http.h"
#include "services/BundledRemoteValues.h"

// Fetches the remote-configuration document from its HTTPS address without blocking: the
// answer arrives inside Poll() on the calling thread. The document is checked as a whole
// (BundledRemoteValues::FromText with its limits) before anyone sees it, so a bad one is
// reported as a failure and can never be activated.
class RemoteConfigClient {
  public:
    // Larger documents fail as over-large replies.
    static constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;

    struct Outcome {
        // The checked values; null when the fetch failed.
        std::unique_ptr<BundledRemoteValues> values;
        // What went wrong, naming the address; empty on success.
        std::string error;
    };
    using Done = std::function<void(Outcome outcome)>;

    RemoteConfigClient(std::string url, host::HttpOptions options);

    // Starts a fetch unless one is running (the new callback then replaces the old one).
    void Fetch(Done onDone);
    void Poll();
    bool Busy() const { return request_ != 0; }

  private:
    Outcome Check(const host::HttpResponse& response) const;

    std::string url_;
    std::unique_ptr<host::Http> http_;
    host::Http::RequestId request_ = 0;
    Done onDone_;
};
