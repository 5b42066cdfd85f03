/*
 * Answers POST /engine over TLS with a move from an engine pool. Bind must come before Serve,
 * which blocks in the listener until Stop. On a connection thread HandleEngine checks the form
 * with reader_, picks the pool by the level's backend, waits there for the outcome and writes one
 * log line; HandleError fills in answers that have no body yet. stopping_, serving_ and served_
 * let Stop and Serve run on different threads in either order.
 */
#include "app/server/EngineServer.h"

#include <httplib.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "app/server/BoundedTaskQueue.h"
#include "app/server/ConfigError.h"
#include "app/server/FormFields.h"
#include "app/server/OwnEngineBackend.h"
#include "app/server/RequestError.h"
#include "app/server/UciBackend.h"
#include "helper/RegularFile.h"

namespace engine_server {

namespace {

using Clock = std::chrono::steady_clock;
using Status = WorkerPool::Outcome::Status;

constexpr const char* kText = "text/plain";
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";
constexpr int kReadTimeoutSeconds = 5;
// Also how long a stop waits for an idle kept-alive connection.
constexpr int kKeepAliveSeconds = 1;
// Engines that check requests: a check takes microseconds, so a few serve every connection.
constexpr int kScratchEngines = 4;

std::string Peer(const httplib::Request& request) {
    return request.remote_addr;
}

long long MillisSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The FEN field of a body for the log, whatever else the body holds.
std::string FenForLog(std::string_view body) {
    const std::size_t at = body.starts_with("FEN=") ? 0 : body.find("&FEN=");
    if (at == std::string_view::npos) return {};
    std::string_view value = body.substr(at + (at == 0 ? 4 : 5));
    // Cuts before decoding: an encoded byte takes at most three characters (%XX), so 100 * 3 = 300
    // are enough for the 100 the log shows. If the cut splits an escape, Decode throws and the raw
    // text is logged instead.
    value = value.substr(0, value.find('&')).substr(0, RequestLog::kFenShown * 3);
    try {
        return FormFields::Decode(value);
    } catch (const RequestError&) {
        return std::string(value);
    }
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

void RequireReadable(const std::string& path, const char* what) {
    constexpr std::size_t kMaxPemBytes = 1 << 20;
    const auto contents = Helper::RegularFile::Read(path, kMaxPemBytes);
    if (!contents.Ok())
        throw ConfigError(std::string("the ") + what + " cannot be read: " + contents.error);
}

}  // namespace

// The own pool is built even when no level uses it, but the UCI pool only when one does. Each pool
// is given the full config.queue and maxMoveMs, not a share of them.
EngineServer::Pools EngineServer::MakePools(const ServerConfig& config) {
    Pools pools;
    std::vector<std::unique_ptr<EngineBackend>> own;
    for (int i = 0; i < config.workers; ++i)
        own.push_back(std::make_unique<OwnEngineBackend>(config.hashMb));
    pools[BackendKind::Own] =
        std::make_unique<WorkerPool>(std::move(own), config.queue, config.maxMoveMs);
    if (config.UsesUci()) {
        std::vector<std::unique_ptr<EngineBackend>> uci;
        for (int i = 0; i < config.uci.workers; ++i)
            uci.push_back(std::make_unique<UciBackend>(config.uci));
        pools[BackendKind::Uci] =
            std::make_unique<WorkerPool>(std::move(uci), config.queue, config.maxMoveMs);
    }
    return pools;
}

EngineServer::EngineServer(const ServerConfig& config, RequestLog& log)
    : EngineServer(config, log, MakePools(config)) {}

// reader_ keeps references to what it is given, so it gets the member config_ rather than the
// parameter, which may die sooner. config_ and scratch_ must stay declared before reader_, because
// members are built in declaration order.
EngineServer::EngineServer(const ServerConfig& config, RequestLog& log, Pools pools)
    : config_(config),
      log_(log),
      scratch_(kScratchEngines),
      reader_(config_, scratch_),
      pools_(std::move(pools)) {}

EngineServer::~EngineServer() {
    Stop();
}

void EngineServer::Bind() {
    RequireReadable(config_.certFile, "certificate");
    RequireReadable(config_.keyFile, "key");
    server_ =
        std::make_unique<httplib::SSLServer>(config_.certFile.c_str(), config_.keyFile.c_str());
    if (!server_->is_valid())
        throw ConfigError("the certificate \"" + config_.certFile + "\" and key \"" +
                          config_.keyFile + "\" cannot be used for TLS");
    // One number sets both limits: with 8 connections, 8 are served and 8 more wait in the queue
    // before the accepting thread blocks. The listener takes ownership of the queue object the
    // factory returns.
    const int threads = config_.connections;
    const int pending = config_.connections;
    server_->new_task_queue = [threads, pending] { return new BoundedTaskQueue(threads, pending); };
    server_->set_payload_max_length(static_cast<std::size_t>(config_.maxBodyBytes));
    server_->set_read_timeout(kReadTimeoutSeconds, 0);
    server_->set_write_timeout(kReadTimeoutSeconds, 0);
    server_->set_keep_alive_max_count(static_cast<std::size_t>(config_.keepAliveRequests));
    server_->set_keep_alive_timeout(kKeepAliveSeconds);
    server_->Post("/engine", [this](const httplib::Request& request, httplib::Response& response) {
        HandleEngine(request, response);
    });
    server_->set_error_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            HandleError(request, response);
        });
    if (config_.port == 0) {
        port_ = server_->bind_to_any_port(config_.host.c_str());
    } else if (server_->bind_to_port(config_.host.c_str(), config_.port)) {
        port_ = config_.port;
    }
    if (port_ <= 0)
        throw ConfigError("cannot listen on " + config_.host + ":" + std::to_string(config_.port));
}

void EngineServer::Serve() {
    // Set before stopping_ is read, while Stop sets stopping_ before it reads serving_. So at
    // least one side sees the other: either Serve skips listening or Stop keeps calling stop().
    serving_ = true;
    if (server_ && !stopping_) server_->listen_after_bind();
    served_ = true;
}

void EngineServer::Stop() {
    if (stopping_.exchange(true)) return;
    // The pools go first because handlers wait in WorkerPool::Run; once those waits end the
    // connection threads can finish, which the listener waits for before Serve returns.
    for (auto& [kind, pool] : pools_)
        pool->Shutdown();
    // The listener ignores stop() until it has started, so it is repeated until Serve ends.
    while (server_ && serving_ && !served_) {
        server_->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void EngineServer::HandleEngine(const httplib::Request& request, httplib::Response& response) {
    const auto start = Clock::now();
    // Logged as "-", and kept when the request is refused before its level is known.
    int level = -1;
    std::string outcome;
    try {
        const std::string type = request.get_header_value("Content-Type");
        if (!std::string_view(type).starts_with(kFormType))
            throw RequestError("the body must be a form (application/x-www-form-urlencoded)");
        const EngineRequest engineRequest = reader_.Read(request.body);
        level = engineRequest.level;
        // The lookup succeeds because Read returns only keys of config_.levels, or the default
        // level, which ServerConfig::Apply requires to be one of them.
        const LevelSettings& settings = config_.levels.at(level);
        const auto pool = pools_.find(settings.backend);
        if (pool == pools_.end()) throw RequestError("the level has no engine");
        WorkerPool::Outcome answer = pool->second->Run(engineRequest, settings);
        if (answer.status == Status::Answered) {
            response.status = 200;
            response.set_content(answer.move, kText);
            outcome = "move=" + answer.move;
        } else {
            response.status = 503;
            response.set_header("Retry-After", "1");
            response.set_content(OneLine(answer.error) + "\n", kText);
            outcome = "error=" + OneLine(answer.error);
        }
    } catch (const RequestError& error) {
        response.status = 400;
        response.set_content(OneLine(error.what()) + "\n", kText);
        outcome = "error=" + OneLine(error.what());
    }
    log_.Request(Peer(request), response.status, MillisSince(start), level, FenForLog(request.body),
                 outcome);
}

// httplib calls this for statuses of 400 and above, so also for the 400 and 503 set by
// HandleEngine. Those bodies hold at least a newline, so the check below passes them by and they
// are not logged twice.
void EngineServer::HandleError(const httplib::Request& request, httplib::Response& response) {
    // Answers of HandleEngine keep their own text.
    if (!response.body.empty()) return;
    std::string message;
    // httplib answers a body over set_payload_max_length with 413; clients of this service see
    // 400, as for other bad requests.
    if (response.status == 413) {
        response.status = 400;
        message = "the request body is over " + std::to_string(config_.maxBodyBytes) + " bytes";
    } else if (response.status == 404) {
        message = "no such service: POST /engine is the only one";
    } else {
        message = "the request cannot be served";
    }
    response.set_content(message + "\n", kText);
    log_.Request(Peer(request), response.status, 0, -1, {}, "error=" + message);
}

}  // namespace engine_server
