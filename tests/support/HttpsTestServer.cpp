/*
 * Generates P-256 keys with self-signed certificates through OpenSSL and serves HTTPS on the
 * loopback address with httplib. The constructor prepares certificate, handlers, port and thread
 * in that order; the destructor wakes held requests, then stops and joins. Test threads change the
 * answer and the routes while handlers read them, so mutex_ guards that state together with the
 * recorded requests.
 */
#include "tests/support/HttpsTestServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

// The certificate is both issuer and subject in the context, as it signs itself. X509_add_ext
// stores a copy, so the extension made here is freed whether or not adding it worked.
bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// A self-signed certificate for 127.0.0.1, valid from an hour ago for two days.
Certificate MakeCertificate(EVP_PKEY* key) {
    Certificate certificate(X509_new());
    // X.509 versions count from zero, so 2 means v3, the version that allows the extensions added
    // below.
    if (!certificate || X509_set_version(certificate.get(), 2) != 1) return nullptr;
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 2 * 24 * 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("xiangqi test"), -1, -1, 0);
    // The order matters: the "hash" key identifier is computed from the public key, which must be
    // set by then, and the signature covers the other fields, so it comes last.
    const bool ok = X509_set_issuer_name(certificate.get(), name) == 1 &&
                    X509_set_pubkey(certificate.get(), key) == 1 &&
                    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE") &&
                    AddExtension(certificate.get(), NID_subject_key_identifier, "hash") &&
                    AddExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1") &&
                    X509_sign(certificate.get(), key, EVP_sha256()) > 0;
    return ok ? std::move(certificate) : nullptr;
}

bool WritePem(X509* certificate, const std::filesystem::path& path) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    const bool written = PEM_write_X509(file, certificate) == 1;
    // Closing flushes buffered data and can fail too, so it counts toward the result; it stands
    // first so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

bool WriteKeyPem(EVP_PKEY* key, const std::filesystem::path& path) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    const bool written =
        PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool HttpsTestServer::WriteCertificateAndKey(const std::filesystem::path& certificate,
                                             const std::filesystem::path& key) {
    const Key made(EVP_EC_gen("P-256"));
    if (!made) return false;
    const Certificate signed_ = MakeCertificate(made.get());
    return signed_ && WritePem(signed_.get(), certificate) && WriteKeyPem(made.get(), key);
}

// A failed setup step returns early with port_ still 0 and no thread started, so the destructor
// then has nothing to join.
HttpsTestServer::HttpsTestServer(const std::filesystem::path& directory)
    : certificate_(directory / "certificate.pem") {
    const Key key(EVP_EC_gen("P-256"));
    if (!key) return;
    const Certificate certificate = MakeCertificate(key.get());
    if (!certificate || !WritePem(certificate.get(), certificate_)) return;
    // The server takes its own references to the certificate and the key.
    server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server_->is_valid()) return;
    // Registered before the catch-all patterns, because httplib takes the first handler that
    // matches. The request is recorded before any waiting, so Requests() shows held ones too.
    server_->Post("/engine", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        requests_.emplace_back(request.params.begin(), request.params.end());
        if (!answer_) {
            // Waiting releases mutex_, so other calls can go on. Only stopped_ ends the wait: a
            // later Answer() does not free a request already held.
            stopping_.wait(lock, [this] { return stopped_; });
            response.status = 503;
            return;
        }
        response.status = status_;
        response.set_content(body_, "text/plain");
    });
    const auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        // The route is copied under the lock and run without it, so a slow route does not keep
        // mutex_ from other requests or the test's calls.
        Route route;
        {
            const std::lock_guard lock(mutex_);
            const auto it = routes_.find(request.path);
            if (it != routes_.end()) route = it->second;
        }
        if (!route) {
            response.status = 404;
            return;
        }
        Exchange exchange{request.method, request.path, {}, request.body};
        for (const auto& [name, value] : request.headers)
            exchange.headers.emplace(name, value);
        const Reply reply = route(exchange);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    };
    server_->Get(".*", dispatch);
    server_->Post(".*", dispatch);
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) return;
    // The socket listens already: connections made before the thread runs wait for it.
    port_ = port;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listening_ = false;
    });
}

HttpsTestServer::~HttpsTestServer() {
    {
        // Set under the lock so that a handler about to wait cannot miss the notification. Held
        // handlers must wake first, since the serving thread ends only after they return.
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    if (!thread_.joinable()) return;
    // stop() does nothing before the thread has started serving, so it is repeated until the
    // thread ends.
    while (listening_) {
        server_->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread_.join();
}

void HttpsTestServer::Answer(int status, std::string body) {
    const std::lock_guard lock(mutex_);
    answer_ = true;
    status_ = status;
    body_ = std::move(body);
}

void HttpsTestServer::NeverAnswer() {
    const std::lock_guard lock(mutex_);
    answer_ = false;
}

void HttpsTestServer::Serve(const std::string& path, Route route) {
    const std::lock_guard lock(mutex_);
    // A second call for the same path replaces the route; a request already running keeps its own
    // copy.
    routes_[path] = std::move(route);
}

std::vector<HttpsTestServer::Fields> HttpsTestServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}
