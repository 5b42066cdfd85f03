/*
 * Listens on one TCP endpoint and hands each accepted socket to an HttpConnection, with a pool of
 * threads running one io_context. The constructor loads the certificate and binds the port, Run
 * starts the accept loop and blocks, and Stop posts the shutdown to the acceptor's strand. Every
 * connection has a strand of its own, so connections run in parallel while accept completions stay
 * serial. open_ holds weak references guarded by mutex_, and a connection leaves it through its
 * shared_ptr's deleter, on whichever thread drops the last reference.
 */
#include "app/server/ServerNetwork.h"

#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <thread>
#include <vector>

#include "app/server/ConfigError.h"

namespace engine_server {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// Connections over the cap that still get a 503 before they are closed.
constexpr std::size_t kRefusals = 32;
// File descriptors kept for everything but connections: the log, UCI children's pipes ...
constexpr std::size_t kReservedFiles = 64;
// After a failed accept (out of file descriptors) the listener waits this long.
constexpr std::chrono::milliseconds kAcceptRetry{100};

// The connections the process can hold open, raising its soft limit of files to the hard one.
std::size_t FileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        // Read again because raising the limit may fail: the result is then the limit really in
        // force.
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return static_cast<std::size_t>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

// Each step runs only if the one before succeeded, so the first error reaches the throw. With the
// older protocols switched off, TLS 1.2 is the lowest left. The last check confirms that the key
// belongs to the certificate.
void LoadCertificate(asio::ssl::context& tls, const std::string& cert, const std::string& key) {
    boost::system::error_code error;
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                        asio::ssl::context::no_tlsv1_1,
                    error);
    if (!error) tls.use_certificate_chain_file(cert, error);
    if (!error) tls.use_private_key_file(key, asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw ConfigError("the certificate \"" + cert + "\" and key \"" + key +
                          "\" cannot be used for TLS");
}

}  // namespace

ServerNetwork::ServerNetwork(const Settings& settings, const HttpLimits& limits, RequestLog& log,
                             HttpConnection::Handler handler)
    : limits_(limits),
      log_(log),
      handler_(std::move(handler)),
      tls_(asio::ssl::context::tls_server),
      listening_(asio::make_strand(io_)),
      acceptor_(listening_),
      retry_(listening_) {
    LoadCertificate(tls_, settings.certFile, settings.keyFile);
    const std::string where = settings.host + ":" + std::to_string(settings.port);
    boost::system::error_code error;
    tcp::resolver resolver(io_);
    const auto endpoints =
        resolver.resolve(settings.host, std::to_string(settings.port),
                         tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error || endpoints.empty())
        throw ConfigError("cannot listen on " + where + ": " + error.message());
    // A host name may resolve to several addresses; only the first is listened on.
    const tcp::endpoint endpoint = endpoints.begin()->endpoint();
    acceptor_.open(endpoint.protocol(), error);
    // Has to be set before bind; it lets a restarted server take its port while old connections
    // are still in TIME_WAIT.
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    // The system's largest backlog: a burst of clients waits there for the accept loop.
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw ConfigError("cannot listen on " + where + ": " + error.message());
    // Asked of the socket, since with port 0 the system picks the number.
    port_ = acceptor_.local_endpoint().port();
    const std::size_t files = FileLimit();
    // With 1024 files, 1024 - 64 - 32 = 928 connections fit, so a setting of 4096 becomes 928. The
    // comparison keeps the unsigned subtraction from wrapping: 96 files or fewer give a cap of 1.
    cap_ = std::max<std::size_t>(
        1, std::min<std::size_t>(
               static_cast<std::size_t>(settings.connections),
               files > kReservedFiles + kRefusals ? files - kReservedFiles - kRefusals : 1));
}

ServerNetwork::~ServerNetwork() = default;

// The caller's thread is one of the pool: 4 starts three more. Accept comes first because run()
// returns at once when the io_context has no work; for the same reason the threads end by
// themselves once the acceptor is closed and no work is left.
void ServerNetwork::Run(int threads) {
    Accept();
    std::vector<std::thread> others;
    for (int i = 1; i < threads; ++i)
        others.emplace_back([this] { io_.run(); });
    io_.run();
    for (std::thread& thread : others)
        thread.join();
}

void ServerNetwork::Stop() {
    asio::post(listening_, [this] {
        stopped_ = true;
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        retry_.cancel();
        // The references are gathered under the lock and released after it: dropping the last one
        // runs the deleter, whose Forget locks mutex_ again and would deadlock.
        std::vector<std::shared_ptr<HttpConnection>> open;
        {
            std::lock_guard lock(mutex_);
            for (auto& [pointer, connection] : open_)
                if (auto alive = connection.lock()) open.push_back(std::move(alive));
        }
        for (auto& connection : open)
            connection->Stop();
    });
}

void ServerNetwork::Accept() {
    // Cancelling the timer is not enough: a retry wait that had already expired when Stop ran
    // still arrives without an error.
    if (stopped_) return;
    acceptor_.async_accept(asio::make_strand(io_),
                           [this](const boost::system::error_code& error, tcp::socket socket) {
                               OnAccept(error, std::move(socket));
                           });
}

void ServerNetwork::OnAccept(const boost::system::error_code& error, tcp::socket socket) {
    // Closing the acceptor aborts the pending accept, but one that had already completed arrives
    // without an error, so stopped_ is tested too and its socket is dropped.
    if (error == asio::error::operation_aborted || stopped_) return;
    if (error) {
        // Accepting again at once would spin for as long as the cause of the failure lasts.
        retry_.expires_after(kAcceptRetry);
        retry_.async_wait([this](const boost::system::error_code& waited) {
            if (!waited) Accept();
        });
        return;
    }
    // Answers are small and go out in a few writes: none of them waits for an acknowledgement.
    boost::system::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    bool refused = false;
    {
        std::lock_guard lock(mutex_);
        // open_ also holds the connections being refused, so they are subtracted: with a cap of
        // 928, 930 open and 3 of them refused, 927 count and the next one is served.
        if (open_.size() - refusing_ >= cap_) {
            refused = true;
            if (refusing_ >= kRefusals) {
                socket.close(ignored);
                return Accept();
            }
            ++refusing_;
        }
    }
    const HttpConnection::Context context{tls_, io_, limits_, log_, handler_};
    // Built with new because make_shared takes no deleter. The deleter forgets before it deletes,
    // so a new connection at the same address cannot meet the old entry in open_.
    std::shared_ptr<HttpConnection> connection(
        new HttpConnection(std::move(socket), context, refused),
        [this, refused](HttpConnection* ended) {
            Forget(ended, refused);
            delete ended;
        });
    {
        std::lock_guard lock(mutex_);
        open_[connection.get()] = connection;
    }
    connection->Start();
    Accept();
}

// `refused` is the value fixed at accept, so each increment of refusing_ is matched by one
// decrement.
void ServerNetwork::Forget(HttpConnection* connection, bool refused) {
    std::lock_guard lock(mutex_);
    open_.erase(connection);
    if (refused) --refusing_;
}

}  // namespace engine_server
