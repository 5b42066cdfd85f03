#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

// An HTTPS server on 127.0.0.1 for tests, on its own thread: it makes a self-signed
// certificate for IP:127.0.0.1 in the given directory, answers POST /engine with the reply the
// test set, and records the form fields of every request it receives.
class HttpsTestServer {
  public:
    using Fields = std::map<std::string, std::string>;

    explicit HttpsTestServer(const std::filesystem::path& directory);
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;
    // Releases requests held by NeverAnswer() and stops the server.
    ~HttpsTestServer();

    // 0 when the certificate or the server could not be set up.
    int Port() const { return port_; }
    // "https://127.0.0.1:<port>", without a path.
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    // The PEM certificate a client must trust to talk to the server.
    const std::filesystem::path& CertificateFile() const { return certificate_; }

    // Requests from now on are answered with this status and body (200 and "" at first).
    void Answer(int status, std::string body);
    // Requests from now on are held without an answer until the server stops.
    void NeverAnswer();

    // Writes a new self-signed certificate for IP:127.0.0.1 and its private key as PEM files
    // (for servers under test that load their own); false when that fails.
    static bool WriteCertificateAndKey(const std::filesystem::path& certificate,
                                       const std::filesystem::path& key);

    // The form fields of each request received so far, oldest first.
    std::vector<Fields> Requests() const;

    // A GET or POST request to a path served by Serve(): its body arrives decompressed when
    // the client sent it gzip-encoded (the header still says so).
    struct Exchange {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    // Runs on the server's threads, so it guards its own state; a route that blocks holds
    // its request (until the client gives up or the server stops).
    using Route = std::function<Reply(const Exchange&)>;
    // Serves GET and POST requests to exactly this path (not /engine); others answer 404.
    void Serve(const std::string& path, Route route);

  private:
    std::filesystem::path certificate_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    std::atomic<bool> listening_{true};
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    bool answer_ = true;
    int status_ = 200;
    std::string body_;
    std::vector<Fields> requests_;
    std::map<std::string, Route> routes_;
};
