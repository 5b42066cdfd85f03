/*
 * Runs a real engine server inside the test process and posts to it over HTTPS. Construction
 * writes the certificate and key to a temporary directory, binds the server and starts the serving
 * thread. Each post builds its own client, so tests may post from several threads at once without
 * sharing a connection. Destruction stops the server and joins its thread before the server is
 * freed and its log file closed.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "app/server/EngineServer.h"
#include "app/server/RequestLog.h"
#include "app/server/ServerConfig.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/TempDirectory.h"

namespace server_test {

constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
constexpr const char* kForm = "application/x-www-form-urlencoded";

// A status and body, or status -1 when no answer came.
struct Reply {
    int status = -1;
    std::string body;
};

// The engine server on 127.0.0.1 at a free port, serving on its own thread, with a fresh
// certificate; clients trust that certificate and check the host.
class ServerFixture {
  public:
    explicit ServerFixture(engine_server::ServerConfig config,
                           engine_server::EngineServer::Pools pools = {})
        : log_(std::tmpfile()), requestLog_(log_) {
        EXPECT_TRUE(HttpsTestServer::WriteCertificateAndKey(Certificate(), directory_ / "key.pem"));
        config.host = "127.0.0.1";
        config.port = 0;
        config.certFile = Certificate();
        config.keyFile = directory_ / "key.pem";
        server_ = pools.empty() ? std::make_unique<engine_server::EngineServer>(config, requestLog_)
                                : std::make_unique<engine_server::EngineServer>(config, requestLog_,
                                                                                std::move(pools));
        // Binding happens before the thread starts, so the port chosen for the 0 above is settled
        // when the constructor returns.
        server_->Bind();
        thread_ = std::thread([this] { server_->Serve(); });
    }
    ~ServerFixture() {
        // Stop lets Serve return; without it the join would wait forever.
        server_->Stop();
        thread_.join();
        server_.reset();
        std::fclose(log_);
    }

    int Port() const { return server_->Port(); }
    std::string Certificate() const { return (directory_ / "certificate.pem").string(); }
    engine_server::EngineServer& Server() { return *server_; }

    Reply Post(const std::string& body, const std::string& type = kForm) const {
        httplib::SSLClient client("127.0.0.1", Port());
        client.set_ca_cert_path(Certificate().c_str());
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(30, 0);
        const auto result = client.Post("/engine", body, type.c_str());
        if (!result) return {};
        return {result->status, result->body};
    }
    // Only the FEN is encoded here. `extra` is appended as it stands, so it must start with '&'
    // and be encoded already.
    Reply PostFen(const std::string& fen, const std::string& extra = {}) const {
        return Post("FEN=" + httplib::detail::encode_query_param(fen) + extra);
    }

  private:
    TempDirectory directory_;
    std::FILE* log_;
    engine_server::RequestLog requestLog_;
    std::unique_ptr<engine_server::EngineServer> server_;
    std::thread thread_;
};

}  // namespace server_test
