#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A plain-TCP server on 127.0.0.1 that answers every connection with a fixed reply, for
// testing the HTTP client without a network. Connections are served one after another.
class LocalHttpServer {
  public:
    enum class Mode {
        // Read the request (headers and body), send the reply, close.
        Reply,
        // Send the reply at once without waiting for a request, then wait for the client to
        // close (a TLS client gets plain text instead of a handshake).
        ReplyAtOnce,
        // Read the request and never answer until the server is destroyed.
        Hang,
    };

    explicit LocalHttpServer(std::string reply, Mode mode = Mode::Reply);
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer();

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const;
    std::string HttpsUrl(const std::string& path = "/") const;
    // The raw requests received so far (request line, headers and body).
    std::vector<std::string> Requests() const;

    // A complete reply with the given status line, extra header lines and body.
    static std::string Response(const std::string& status, const std::string& body,
                                const std::string& headers = "");

  private:
    void Serve();
    void Handle(int client);
    // Waits until the socket is readable; false when the server is stopping.
    bool WaitReadable(int fd) const;
    std::string ReadRequest(int client) const;

    const std::string reply_;
    const Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
