/*
 * Sets up a curl easy handle for one request, gathers the reply and turns curl's result into an
 * HttpResponse. A failure during set-up is kept as text rather than thrown, and the owner must
 * check it before running the handle. While curl runs, Receive appends the body under a size
 * limit; Finish is called once at the end and moves that body out.
 */
#include "host/net/HttpTransfer.h"

namespace host {

HttpTransfer::HttpTransfer(const HttpRequest& request, const HttpOptions& options)
    : id_(request.id), easy_(curl_easy_init()), maxBytes_(options.maxReplyBytes) {
    if (easy_ == nullptr) {
        setupError_ = "cannot create a transfer";
        return;
    }
    Configure(request, options);
}

HttpTransfer::~HttpTransfer() {
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    // Freed after the handle, which refers to this list without owning a copy.
    curl_slist_free_all(headers_);
}

template <typename Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(easy_, option, value);
    if (code != CURLE_OK && setupError_.empty()) setupError_ = curl_easy_strerror(code);
}

void HttpTransfer::Configure(const HttpRequest& request, const HttpOptions& options) {
    Set(CURLOPT_URL, request.url.c_str());
    // Lets HttpWorker get from a finished handle back to this object.
    Set(CURLOPT_PRIVATE, static_cast<void*>(this));
    Set(CURLOPT_ERRORBUFFER, errorBuffer_);
    Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    Set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    // The worker thread must not take signals for DNS timeouts.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, but never from TLS down to plain HTTP.
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 5L);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) Set(CURLOPT_CAINFO, options.caFile.c_str());
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    // Refuses a reply whose announced length is over the limit; Receive catches those that
    // announce none.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    Set(CURLOPT_USERAGENT, options.userAgent.c_str());
    Set(CURLOPT_ACCEPT_ENCODING, "");
    if (request.formBody) {
        // POSTFIELDS sends Content-Type application/x-www-form-urlencoded.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.formBody->size()));
        // curl copies the body here, since the request is gone before the transfer ends. The size
        // has to be set first: without it curl would stop at the first zero byte, which a gzip
        // body can contain.
        Set(CURLOPT_COPYPOSTFIELDS, request.formBody->c_str());
    }
    for (const std::string& line : request.headers) {
        // A failed append leaves the old list intact, so headers_ still owns it for the
        // destructor.
        curl_slist* extended = curl_slist_append(headers_, line.c_str());
        if (extended == nullptr) {
            if (setupError_.empty()) setupError_ = "cannot add a header line";
            return;
        }
        headers_ = extended;
    }
    if (headers_ != nullptr) Set(CURLOPT_HTTPHEADER, headers_);
}

std::size_t HttpTransfer::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    // body_ never exceeds maxBytes_, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 2 more fit and 3 are refused.
    if (bytes > transfer->maxBytes_ - transfer->body_.size()) {
        transfer->tooLarge_ = true;
        return 0;  // Any other count than the one offered makes curl stop the transfer.
    }
    transfer->body_.append(data, bytes);
    return bytes;
}

std::string HttpTransfer::FailureText(CURLcode result) const {
    std::string text = curl_easy_strerror(result);
    if (errorBuffer_[0] != '\0') text += std::string(": ") + errorBuffer_;
    return text;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    // Checked first, because a transfer stopped by Receive comes back as a plain write error.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "reply larger than " + std::to_string(maxBytes_) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = FailureText(result);
    } else {
        response.body = std::move(body_);
        if (response.status >= 400)
            response.error = "HTTP status " + std::to_string(response.status);
    }
    return response;
}

}  // namespace host
