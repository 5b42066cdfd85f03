#include "TlsClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace server_tools {

namespace {

void SetReceiveTimeout(int socket, std::chrono::milliseconds timeout) {
    const long ms = std::max<long>(1, static_cast<long>(timeout.count()));
    timeval value{ms / 1000, static_cast<suseconds_t>((ms % 1000) * 1000)};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof value);
}

int ConnectWithin(const std::string& host, int port, std::chrono::milliseconds timeout) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        throw std::runtime_error("cannot resolve " + host);
    const int fd = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        freeaddrinfo(found);
        throw std::runtime_error("no socket (out of file descriptors?)");
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    int result = connect(fd, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (result != 0 && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        result = poll(&waiting, 1, static_cast<int>(timeout.count())) == 1 ? 0 : -1;
        int problem = result == 0 ? 0 : ETIMEDOUT;
        socklen_t size = sizeof problem;
        if (result == 0) getsockopt(fd, SOL_SOCKET, SO_ERROR, &problem, &size);
        result = problem == 0 ? 0 : -1;
    }
    if (result != 0) {
        close(fd);
        throw std::runtime_error("no TCP connection within the timeout");
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

SSL_CTX* TlsClient::MakeContext(const std::string& caFile) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (context == nullptr || SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr) != 1)
        throw std::runtime_error("cannot load the certificate " + caFile);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    return context;
}

TlsClient::TlsClient(SSL_CTX* context, const std::string& host, int port, Millis timeout)
    : socket_(ConnectWithin(host, port, timeout)) {
    SetReceiveTimeout(socket_, timeout);
    ssl_ = SSL_new(context);
    SSL_set_fd(ssl_, socket_);
    in6_addr address6{};
    in_addr address4{};
    if (inet_pton(AF_INET, host.c_str(), &address4) == 1 ||
        inet_pton(AF_INET6, host.c_str(), &address6) == 1) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), host.c_str());
    } else {
        SSL_set1_host(ssl_, host.c_str());
        SSL_set_tlsext_host_name(ssl_, host.c_str());
    }
    if (SSL_connect(ssl_) != 1) {
        SSL_free(ssl_);
        close(socket_);
        ERR_clear_error();
        throw std::runtime_error("no TLS handshake within the timeout");
    }
}

TlsClient::~TlsClient() {
    if (ssl_ != nullptr) SSL_free(ssl_);
    if (socket_ >= 0) close(socket_);
    ERR_clear_error();
}

bool TlsClient::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const int sent = SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()));
        if (sent <= 0) {
            ERR_clear_error();
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool TlsClient::Fill(Millis timeout) {
    if (ended_) return false;
    SetReceiveTimeout(socket_, timeout);
    char chunk[16384];
    const int got = SSL_read(ssl_, chunk, sizeof chunk);
    if (got > 0) {
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    const int error = SSL_get_error(ssl_, got);
    ERR_clear_error();
    // A time-out shows as a read that would block; anything else is the end.
    if (error == SSL_ERROR_WANT_READ || (error == SSL_ERROR_SYSCALL && errno == EAGAIN))
        return false;
    ended_ = true;
    return false;
}

std::optional<HttpReply> TlsClient::Parse() {
    const std::size_t headerEnd = buffer_.find("\r\n\r\n");
    if (headerEnd == std::string::npos) return std::nullopt;
    HttpReply reply;
    const std::string head = buffer_.substr(0, headerEnd);
    if (head.size() < 12 || !head.starts_with("HTTP/1.")) return std::nullopt;
    reply.status = std::atoi(head.c_str() + 9);
    std::size_t at = head.find("\r\n");
    while (at != std::string::npos && at < head.size()) {
        const std::size_t next = head.find("\r\n", at + 2);
        const std::string line =
            head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            reply.headers[Lower(line.substr(0, colon))] = value;
        }
        at = next;
    }
    const auto length = reply.headers.find("content-length");
    const std::size_t bodyBytes = length == reply.headers.end()
                                      ? 0
                                      : std::stoul(length->second.empty() ? "0" : length->second);
    if (buffer_.size() < headerEnd + 4 + bodyBytes) return std::nullopt;
    reply.body = buffer_.substr(headerEnd + 4, bodyBytes);
    buffer_.erase(0, headerEnd + 4 + bodyBytes);
    const auto connection = reply.headers.find("connection");
    reply.closes = connection != reply.headers.end() && Lower(connection->second) == "close";
    // A 100 Continue is not the answer.
    if (reply.status == 100) return Parse();
    return reply;
}

std::optional<HttpReply> TlsClient::Read(Millis timeout) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (auto reply = Parse()) return reply;
        const auto left =
            std::chrono::duration_cast<Millis>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Fill(left)) return Parse();
    }
}

bool TlsClient::Closed() {
    if (ended_) return true;
    pollfd waiting{socket_, POLLIN, 0};
    if (SSL_pending(ssl_) == 0 && poll(&waiting, 1, 0) != 1) return false;
    Fill(Millis(1));
    return ended_;
}

}  // namespace server_tools
