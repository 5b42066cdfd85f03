/*
 * Turns a form posted to /engine into a search by the worker pool of its level's backend, and
 * sends back the move or a one-line error. Requests arrive in HandleRequest; HandleEngine checks
 * them and submits them, and the pool's callback later logs and answers. Bind must come before
 * Serve, because it creates the network that Serve runs. The stopping flag is never lowered, so a
 * stopped server stays stopped.
 */
#include "app/server/EngineServer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "app/server/ConfigError.h"
#include "app/server/FormFields.h"
#include "app/server/OwnEngineBackend.h"
#include "app/server/RequestError.h"
#include "app/server/ServerNetwork.h"
#include "app/server/UciBackend.h"
#include "helper/RegularFile.h"

namespace engine_server {

namespace {

using Clock = std::chrono::steady_clock;
using Status = WorkerPool::Outcome::Status;
using Reply = std::function<void(HttpAnswer)>;

constexpr std::string_view kFormType = "application/x-www-form-urlencoded";
// Threads of the event loop: TLS handshakes are its heaviest work, so a burst of new clients
// is spread over the cores (a few at most; the engines need the rest). Each has its engine for
// checking requests (a check takes microseconds), so none of them waits for one.
int LoopThreads() {
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives 2
    // threads. 12 cores give 6, 32 give 8.
    constexpr unsigned kMost = 8;
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores / 2, 2u, kMost));
}

long long MillisSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The FEN field of a body for the log, whatever else the body holds.
std::string FenForLog(std::string_view body) {
    const std::size_t at = body.starts_with("FEN=") ? 0 : body.find("&FEN=");
    if (at == std::string_view::npos) return {};
    std::string_view value = body.substr(at + (at == 0 ? 4 : 5));
    // An escaped byte takes three characters, as in %2F, so three times the shown length is enough
    // even if every byte is escaped.
    value = value.substr(0, value.find('&')).substr(0, RequestLog::kFenShown * 3);
    try {
        return FormFields::Decode(value);
    } catch (const RequestError&) {
        // A bad escape, perhaps one split by the cut above, must not cost the log entry.
        return std::string(value);
    }
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Only tests that the file can be read, up to 1 MiB, so that the error names the certificate or
// the key; the contents are dropped.
void RequireReadable(const std::string& path, const char* what) {
    constexpr std::size_t kMaxPemBytes = 1 << 20;
    const auto contents = Helper::RegularFile::Read(path, kMaxPemBytes);
    if (!contents.Ok())
        throw ConfigError(std::string("the ") + what + " cannot be read: " + contents.error);
}

}  // namespace

EngineServer::Pools EngineServer::MakePools(const ServerConfig& config) {
    Pools pools;
    std::vector<std::unique_ptr<EngineBackend>> own;
    for (int i = 0; i < config.workers; ++i)
        own.push_back(std::make_unique<OwnEngineBackend>(config.hashMb));
    // This pool is made even if no level uses it. Each pool gets the full queue setting for
    // itself.
    pools[BackendKind::Own] = std::make_unique<WorkerPool>(std::move(own), config.queue,
                                                           config.maxMoveMs, config.queueWaitMs);
    if (config.UsesUci()) {
        std::vector<std::unique_ptr<EngineBackend>> uci;
        for (int i = 0; i < config.uci.workers; ++i)
            uci.push_back(std::make_unique<UciBackend>(config.uci));
        pools[BackendKind::Uci] = std::make_unique<WorkerPool>(
            std::move(uci), config.queue, config.maxMoveMs, config.queueWaitMs);
    }
    return pools;
}

HttpLimits EngineServer::LimitsOf(const ServerConfig& config) {
    HttpLimits limits;
    limits.bodyBytes = static_cast<std::size_t>(config.maxBodyBytes);
    limits.requestsPerConnection = config.keepAliveRequests;
    return limits;
}

EngineServer::EngineServer(const ServerConfig& config, RequestLog& log)
    : EngineServer(config, log, MakePools(config)) {}

// The reader is built from the members config_ and scratch_, so both must stay declared before it.
EngineServer::EngineServer(const ServerConfig& config, RequestLog& log, Pools pools)
    : config_(config),
      limits_(LimitsOf(config)),
      log_(log),
      scratch_(LoopThreads()),
      reader_(config_, scratch_),
      pools_(std::move(pools)) {}

// Does nothing more after an explicit Stop. network_ is declared last and so destroyed first,
// while the pools and reader its handler uses still exist.
EngineServer::~EngineServer() {
    Stop();
}

void EngineServer::Bind() {
    RequireReadable(config_.certFile, "certificate");
    RequireReadable(config_.keyFile, "key");
    const ServerNetwork::Settings settings{config_.host, config_.port, config_.certFile,
                                           config_.keyFile, config_.connections};
    network_ = std::make_unique<ServerNetwork>(
        settings, limits_, log_,
        [this](HttpRequest request, Reply reply) { HandleRequest(std::move(request), reply); });
}

int EngineServer::Port() const {
    // 0 until Bind has made the network.
    return network_ ? network_->Port() : 0;
}

void EngineServer::Serve() {
    if (network_ && !stopping_) network_->Run(LoopThreads());
}

void EngineServer::Stop() {
    if (stopping_.exchange(true)) return;
    // Running searches answer now and waiting requests are refused; their connections then
    // send that answer and close.
    for (auto& [kind, pool] : pools_)
        pool->Shutdown();
    if (network_) network_->Stop();
}

void EngineServer::HandleRequest(HttpRequest request, Reply reply) {
    // The target is compared whole, so /engine?a=1 gets the 404 too, as does a GET.
    if (request.target == "/engine" && request.method == "POST")
        return HandleEngine(std::move(request), std::move(reply));
    const std::string message = "no such service: POST /engine is the only one";
    log_.Request(request.peer, 404, 0, -1, {}, "error=" + message);
    reply({404, message + "\n", false});
}

void EngineServer::HandleEngine(HttpRequest request, Reply reply) {
    const auto start = Clock::now();
    // Logged as -1 until the form is read. The lambda below holds it by reference, so a refusal
    // after that point logs the real level.
    int level = -1;
    // Logs the answer and sends it.
    const auto answer = [this, start, &level, &request](const Reply& send, HttpAnswer done,
                                                        const std::string& outcome) {
        log_.Request(request.peer, done.status, MillisSince(start), level, FenForLog(request.body),
                     outcome);
        send(std::move(done));
    };
    try {
        // A prefix match, so a parameter such as "; charset=UTF-8" may follow.
        if (!std::string_view(request.contentType).starts_with(kFormType))
            throw RequestError("the body must be a form (application/x-www-form-urlencoded)");
        const EngineRequest engineRequest = reader_.Read(request.body);
        level = engineRequest.level;
        const LevelSettings& settings = config_.levels.at(level);
        const auto pool = pools_.find(settings.backend);
        if (pool == pools_.end()) throw RequestError("the level has no engine");
        // The outcome may arrive after this function has returned, so the callback owns its peer,
        // level and FEN and takes over the reply. The answer lambda above cannot serve here: it
        // refers to locals.
        pool->second->Submit(
            engineRequest, settings,
            [this, start, level, peer = request.peer, fen = FenForLog(request.body),
             reply = std::move(reply)](WorkerPool::Outcome outcome) {
                HttpAnswer done;
                std::string logged;
                if (outcome.status == Status::Answered) {
                    done = {200, outcome.move, false};
                    logged = "move=" + outcome.move;
                } else {
                    // Every status but Answered ends here, with the flag that adds Retry-After.
                    done = {503, OneLine(outcome.error) + "\n", true};
                    logged = "error=" + OneLine(outcome.error);
                }
                log_.Request(peer, done.status, MillisSince(start), level, fen, logged);
                reply(std::move(done));
            });
    } catch (const RequestError& error) {
        answer(reply, {400, OneLine(error.what()) + "\n", false}, "error=" + OneLine(error.what()));
    }
}

}  // namespace engine_server
