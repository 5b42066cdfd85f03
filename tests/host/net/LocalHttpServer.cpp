/*
 * Runs one background thread that accepts loopback connections and serves them in turn. Serve
 * passes a client to Handle, which acts on the mode and, except in ReplyAtOnce, collects the
 * request through ReadRequest and stores it under the mutex that Requests() also takes. The thread
 * waits for input only through WaitReadable, which watches a pipe next to the socket, so a single
 * byte written by the destructor gets it out of any such wait.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// The Content-Length of a request head, 0 when absent.
std::size_t ContentLength(const std::string& head) {
    std::string lower(head);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    // The search text is 17 characters long, so the number starts right after the colon; stoul
    // skips leading blanks and stops at the line end.
    return std::stoul(lower.substr(at + 17));
}

void SendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::string reply, Mode mode)
    : reply_(std::move(reply)), mode_(mode) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    wakeRead_ = pipeEnds[0];
    wakeWrite_ = pipeEnds[1];
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, so bind picks a free one and getsockname reads back which.
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because Serve uses the listener and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    const char stop = 's';
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite_, &stop, 1);
    // The descriptors may be closed only after the join, since the thread polls them until it
    // ends.
    thread_.join();
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// The server still speaks plain TCP here; the scheme only makes the client open with a TLS
// handshake.
std::string LocalHttpServer::HttpsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LocalHttpServer::Response(const std::string& status, const std::string& body,
                                      const std::string& headers) {
    // Extra headers must each end in \r\n, as in "X: 1\r\n", because the blank line that ends the
    // head follows them directly.
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

bool LocalHttpServer::WaitReadable(int fd) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0) {
    }
    // The stop byte is never read from the pipe, so once written it makes later calls return false
    // too, even when fd has data.
    return (fds[1].revents & POLLIN) == 0;
}

void LocalHttpServer::Serve() {
    while (WaitReadable(listener_)) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Handle(client);
        ::close(client);
    }
}

std::string LocalHttpServer::ReadRequest(int client) const {
    std::string request;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // With the head ending at 50 and a Content-Length of 5, reading goes on until 59 bytes are
    // there: 50, the 4 of the blank line, and the body. A stop or a closed connection returns what
    // has arrived so far.
    while (headEnd == std::string::npos ||
           request.size() < headEnd + 4 + ContentLength(request.substr(0, headEnd))) {
        if (!WaitReadable(client)) break;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
        if (headEnd == std::string::npos) headEnd = request.find("\r\n\r\n");
    }
    return request;
}

void LocalHttpServer::Handle(int client) {
    if (mode_ == Mode::ReplyAtOnce) {
        SendAll(client, reply_);
        char buffer[4096];
        while (WaitReadable(client) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
        return;
    }
    const std::string request = ReadRequest(client);
    {
        // Stored before the reply goes out, so a client that has its answer finds the request in
        // Requests().
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    if (mode_ == Mode::Hang) {
        while (WaitReadable(client)) {
            char buffer[4096];
            if (::recv(client, buffer, sizeof buffer, 0) <= 0) break;
        }
        return;
    }
    SendAll(client, reply_);
    ::shutdown(client, SHUT_WR);
}
