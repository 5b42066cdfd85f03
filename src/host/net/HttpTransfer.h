#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/net/HttpOptions.h"
#include "host/net/HttpRequest.h"
#include "host/net/HttpResponse.h"

namespace host {

// One libcurl transfer: the configured easy handle and the reply collected so far. It stays at
// one address while curl runs it (curl keeps pointers into it), so it is neither copied nor
// moved.
class HttpTransfer {
  public:
    HttpTransfer(const HttpRequest& request, const HttpOptions& options);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    uint64_t Id() const { return id_; }
    CURL* Handle() const { return easy_; }
    // Empty when the handle is ready to run; otherwise why it could not be set up.
    const std::string& SetupError() const { return setupError_; }

    // The response once curl has finished the transfer with the given result.
    HttpResponse Finish(CURLcode result);

  private:
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);
    void Configure(const HttpRequest& request, const HttpOptions& options);
    template <typename Value>
    void Set(CURLoption option, Value value);
    std::string FailureText(CURLcode result) const;

    uint64_t id_;
    CURL* easy_;
    std::size_t maxBytes_;
    std::string body_;
    bool tooLarge_ = false;
    std::string setupError_;
    // The request's extra header lines, alive while curl runs the transfer.
    curl_slist* headers_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace host
