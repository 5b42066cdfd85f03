#include "app/server/HttpConnection.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <utility>
#include <vector>

#include "app/server/FramingCheck.h"

namespace engine_server {

namespace http = boost::beast::http;
namespace asio = boost::asio;

namespace {

constexpr const char* kText = "text/plain";
// The buffer holds one request's header and body, and the start of a pipelined next one.
constexpr std::size_t kBufferSlack = 4096;
// How long a stopping server still waits for a request on an idle connection: one the client
// sent just before the stop is then on its way, and is answered (503) rather than cut off.
constexpr std::chrono::milliseconds kStopGrace{250};

std::string PeerOf(const asio::ip::tcp::socket& socket) {
    boost::system::error_code error;
    const auto endpoint = socket.remote_endpoint(error);
    return error ? std::string("?") : endpoint.address().to_string();
}

// Errors of the HTTP parser, as against those of the socket or TLS.
bool IsHttpError(const boost::beast::error_code& error) {
    return &error.category() == &http::make_error_code(http::error::end_of_stream).category();
}

bool IsFramingError(const boost::beast::error_code& error) {
    return error == http::error::bad_content_length || error == http::error::bad_transfer_encoding;
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const Context& context, bool refuse)
    : stream_(std::move(socket), context.tls),
      context_(context),
      refuse_(refuse),
      peer_(PeerOf(boost::beast::get_lowest_layer(stream_).socket())),
      buffer_(context.limits.headerBytes + context.limits.bodyBytes + kBufferSlack),
      grace_(stream_.get_executor()) {}

void HttpConnection::Start() {
    waiting_ = true;
    handshaking_ = true;
    boost::beast::get_lowest_layer(stream_).expires_after(context_.limits.headerTimeout);
    stream_.async_handshake(asio::ssl::stream_base::server,
                            [self = shared_from_this()](const Error& error) {
                                self->handshaking_ = false;
                                if (error || self->closed_) return self->Close();
                                self->ReadHeader();
                            });
}

void HttpConnection::Stop() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
        self->stopping_ = true;
        // A handshake goes on: its client may have sent a request already. Its header read
        // gets the grace.
        if (self->waiting_ && !self->handshaking_) self->AwaitLastRequest();
    });
}

void HttpConnection::AwaitLastRequest() {
    // Part of a request is here already: it is read and answered within its deadline.
    if (buffer_.size() > 0) return;
    grace_.expires_after(kStopGrace);
    grace_.async_wait([self = shared_from_this()](const Error& error) {
        if (!error && self->waiting_ && self->buffer_.size() == 0) self->Close();
    });
}

void HttpConnection::ReadHeader() {
    waiting_ = true;
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(context_.limits.headerBytes));
    parser_->body_limit(context_.limits.bodyBytes);
    boost::beast::get_lowest_layer(stream_).expires_after(context_.limits.headerTimeout);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](const Error& error, std::size_t) { self->OnHeader(error); });
    if (stopping_) AwaitLastRequest();
}

void HttpConnection::OnHeader(const Error& error) {
    waiting_ = false;
    grace_.cancel();
    if (closed_) return;
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return Refused(431, "the request header is over " +
                                std::to_string(context_.limits.headerBytes) + " bytes");
    if (error == http::error::body_limit)
        return Refused(400, "the request body is over " +
                                std::to_string(context_.limits.bodyBytes) + " bytes");
    if (IsFramingError(error))
        return Refused(400, "the request's Content-Length or Transfer-Encoding is ambiguous");
    // End of stream, a time-out, a TLS or syntax error: no request to answer.
    if (error && (error == http::error::end_of_stream || error == http::error::partial_message ||
                  !IsHttpError(error)))
        return Close();
    if (error) return Refused(400, "the request is not HTTP/1.1: " + error.message());
    HttpAnswer problem;
    if (HeaderProblem(problem)) return Refused(problem.status, problem.body);
    const auto& header = parser_->get();
    const auto expect = header[http::field::expect];
    if (!refuse_ && !parser_->is_done() && expect.size() == 12 &&
        boost::beast::iequals(expect, "100-continue")) {
        auto go = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                     header.version());
        boost::beast::get_lowest_layer(stream_).expires_after(context_.limits.writeTimeout);
        http::async_write(stream_, *go,
                          [self = shared_from_this(), go](const Error& sent, std::size_t) {
                              if (sent) return self->Close();
                              self->ReadBody();
                          });
        return;
    }
    ReadBody();
}

bool HttpConnection::HeaderProblem(HttpAnswer& answer) const {
    FramingCheck::Fields fields;
    for (const auto& field : parser_->get())
        fields.emplace_back(
            std::string_view(field.name_string().data(), field.name_string().size()),
            std::string_view(field.value().data(), field.value().size()));
    if (fields.size() > context_.limits.headerFields) {
        answer = {431, "the request has over " + std::to_string(context_.limits.headerFields) +
                           " header fields"};
        return true;
    }
    const std::string framing = FramingCheck::Problem(fields);
    if (framing.empty()) return false;
    answer = {400, framing};
    return true;
}

void HttpConnection::ReadBody() {
    boost::beast::get_lowest_layer(stream_).expires_after(context_.limits.bodyTimeout);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](const Error& error, std::size_t) { self->OnBody(error); });
}

void HttpConnection::OnBody(const Error& error) {
    if (closed_) return;
    if (error == http::error::body_limit)
        return Refused(400, "the request body is over " +
                                std::to_string(context_.limits.bodyBytes) + " bytes");
    if (error) return Close();
    Handle();
}

void HttpConnection::Handle() {
    ++requests_;
    if (refuse_) return Refused(503, "the server has too many connections");
    const auto& message = parser_->get();
    HttpRequest request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    request.contentType = std::string(message[http::field::content_type]);
    request.body = message.body();
    request.peer = peer_;
    const bool close = !message.keep_alive() || requests_ >= context_.limits.requestsPerConnection;
    parser_.reset();
    // No deadline while the engine thinks: the handler's answer comes within its own limits.
    boost::beast::get_lowest_layer(stream_).expires_never();
    busy_.emplace(context_.io.get_executor());
    context_.handler(std::move(request), [self = shared_from_this(), close](HttpAnswer answer) {
        asio::post(self->stream_.get_executor(), [self, close, answer = std::move(answer)] {
            self->busy_.reset();
            self->Send(answer, close);
        });
    });
}

void HttpConnection::Refused(int status, const std::string& message) {
    context_.log.Request(peer_, status, 0, -1, {}, "error=" + message);
    Send({status, message + "\n", status == 503}, true);
}

void HttpConnection::Send(HttpAnswer answer, bool close) {
    close = close || stopping_;
    response_.emplace(static_cast<http::status>(answer.status), 11);
    response_->set(http::field::content_type, kText);
    if (answer.retryLater) response_->set(http::field::retry_after, "1");
    response_->keep_alive(!close);
    response_->body() = std::move(answer.body);
    response_->prepare_payload();
    boost::beast::get_lowest_layer(stream_).expires_after(context_.limits.writeTimeout);
    http::async_write(stream_, *response_,
                      [self = shared_from_this(), close](const Error& error, std::size_t) {
                          self->OnSent(error, close);
                      });
}

void HttpConnection::OnSent(const Error& error, bool close) {
    response_.reset();
    if (error) return Close();
    // An answer that promised to keep the connection is followed by a read even when the
    // server stops meanwhile: the client may be sending its next request (it gets the grace).
    if (close) {
        // The TLS close, bounded: a client that never answers it does not keep the socket.
        boost::beast::get_lowest_layer(stream_).expires_after(context_.limits.closeTimeout);
        stream_.async_shutdown([self = shared_from_this()](const Error&) { self->Close(); });
        return;
    }
    ReadHeader();
}

void HttpConnection::Close() {
    if (closed_) return;
    closed_ = true;
    waiting_ = false;
    grace_.cancel();
    boost::system::error_code ignored;
    auto& socket = boost::beast::get_lowest_layer(stream_).socket();
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

}  // namespace engine_server
