#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/server/HttpAnswer.h"
#include "app/server/HttpLimits.h"
#include "app/server/HttpRequest.h"
#include "app/server/RequestLog.h"

namespace engine_server {

// One TLS connection of the server, driven by its own strand: the handshake, then requests one
// after another (pipelined ones too, in order), each answered before the next is read. Every
// step runs against a deadline of HttpLimits, so a slow or silent client costs one socket and a
// few kilobytes until it is closed, never a thread. A request whose header or framing is bad
// is answered (431 or 400) and the connection closed; a good one goes to the handler, whose
// reply may come from any thread.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
  public:
    using Reply = std::function<void(HttpAnswer)>;
    using Handler = std::function<void(HttpRequest, Reply)>;

    struct Context {
        boost::asio::ssl::context& tls;
        boost::asio::io_context& io;
        const HttpLimits& limits;
        RequestLog& log;
        Handler handler;
    };

    // `refuse`: the server has too many connections; the first request gets 503 and the
    // connection closes.
    HttpConnection(boost::asio::ip::tcp::socket socket, const Context& context, bool refuse);
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void Start();
    // From any thread: the server stops. A connection waiting for a request closes once no
    // request has begun to arrive for a moment (one sent just before is still answered); one
    // answering finishes that answer and then closes.
    void Stop();

  private:
    using Stream = boost::beast::ssl_stream<boost::beast::tcp_stream>;
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;
    using Error = boost::beast::error_code;

    void ReadHeader();
    // The server stops while this connection waits for a request: it closes unless one
    // arrives within a short grace.
    void AwaitLastRequest();
    void OnHeader(const Error& error);
    void ReadBody();
    void OnBody(const Error& error);
    // Too many header fields (431) or an ambiguous framing (400): the answer, and true.
    bool HeaderProblem(HttpAnswer& answer) const;
    void Handle();
    // On the strand: sends the answer; `close` ends the connection after it.
    void Send(HttpAnswer answer, bool close);
    void OnSent(const Error& error, bool close);
    void Close();
    void Refused(int status, const std::string& message);

    Stream stream_;
    Context context_;
    const bool refuse_;
    std::string peer_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    std::optional<Response> response_;
    // Keeps the server's loop running while a request is with the handler.
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> busy_;
    int requests_ = 0;
    boost::asio::steady_timer grace_;
    bool handshaking_ = false;
    bool waiting_ = false;  // reading the handshake or a request's header
    bool stopping_ = false;
    bool closed_ = false;
};

}  // namespace engine_server
