#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

// An HTTPS server on 127.0.0.1 run by the openssl command (`openssl s_server -www`) with a
// self-signed certificate made for the test. Tests skip themselves when openssl is missing.
class TlsTestServer {
  public:
    static bool IsAvailable();

    // Makes a certificate whose subjectAltName is the given one (for example "IP:127.0.0.1")
    // in the directory and starts serving; Port() is 0 when that failed.
    TlsTestServer(const std::filesystem::path& directory, const std::string& subjectAltName);
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;
    ~TlsTestServer();

    int Port() const { return port_; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    const std::filesystem::path& CertificateFile() const { return certificate_; }

  private:
    std::filesystem::path certificate_;
    pid_t server_ = -1;
    int output_ = -1;
    int port_ = 0;
};
