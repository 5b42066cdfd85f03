#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app/server/HttpConnection.h"

namespace engine_server {

// The listening socket, the TLS context and the open connections of the server, run by a few
// threads of one event loop. At most `connections` are served at once; past that a few more
// are answered 503 and closed, and the rest closed at once, so the listener never stalls.
class ServerNetwork {
  public:
    struct Settings {
        std::string host;
        int port = 0;
        std::string certFile;
        std::string keyFile;
        int connections = 64;
    };

    ServerNetwork(const Settings& settings, const HttpLimits& limits, RequestLog& log,
                  HttpConnection::Handler handler);
    ~ServerNetwork();
    ServerNetwork(const ServerNetwork&) = delete;
    ServerNetwork& operator=(const ServerNetwork&) = delete;

    int Port() const { return port_; }
    // Runs the loop on `threads` threads until the listener is closed and every connection
    // has ended.
    void Run(int threads);
    // From any thread.
    void Stop();

  private:
    void Accept();
    void OnAccept(const boost::system::error_code& error, boost::asio::ip::tcp::socket socket);
    void Forget(HttpConnection* connection, bool refused);

    const HttpLimits limits_;
    RequestLog& log_;
    HttpConnection::Handler handler_;
    std::size_t cap_;
    std::mutex mutex_;
    std::map<HttpConnection*, std::weak_ptr<HttpConnection>> open_;
    std::size_t refusing_ = 0;  // of open_, those answered 503
    boost::asio::io_context io_;
    boost::asio::ssl::context tls_;
    // The listener and its retry timer share one strand, so Stop never races an accept.
    boost::asio::strand<boost::asio::io_context::executor_type> listening_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer retry_;
    int port_ = 0;
    std::atomic<bool> stopped_{false};
};

}  // namespace engine_server
