#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "app/server/HttpAnswer.h"
#include "app/server/HttpLimits.h"
#include "app/server/HttpRequest.h"
#include "app/server/RequestLog.h"
#include "app/server/RequestReader.h"
#include "app/server/ScratchEngines.h"
#include "app/server/ServerConfig.h"
#include "app/server/WorkerPool.h"

namespace engine_server {

class ServerNetwork;

// The engine service: HTTPS only, POST /engine with the form of RequestReader, answered by
// the worker pool of the level's backend with one move string. Nothing is kept between
// requests, so any number of instances can stand behind one load balancer.
//   400 a bad request (one line saying why), 431 a header over its limits, 503 every engine
//   busy, no engine free within queueWaitMs, too many connections or the server stopping,
//   404 any other path.
class EngineServer {
  public:
    using Pools = std::map<BackendKind, std::unique_ptr<WorkerPool>>;

    // Pools for the configured backends: config.workers engines of our own, config.uci.workers
    // UCI children when a level uses them.
    EngineServer(const ServerConfig& config, RequestLog& log);
    // The given pools instead (tests).
    EngineServer(const ServerConfig& config, RequestLog& log, Pools pools);
    ~EngineServer();
    EngineServer(const EngineServer&) = delete;
    EngineServer& operator=(const EngineServer&) = delete;

    // Loads the certificate and binds config.host:config.port (0: any free port). Throws
    // ConfigError naming what failed.
    void Bind();
    int Port() const;
    // Serves until Stop() (from another thread or a signal handler thread).
    void Serve();
    // Ends running searches early (they answer), refuses waiting requests with 503, closes the
    // listener and the connections waiting for a request; Serve returns once every answer
    // is sent.
    void Stop();

    static Pools MakePools(const ServerConfig& config);
    // What one connection may cost, from the configuration.
    static HttpLimits LimitsOf(const ServerConfig& config);

  private:
    void HandleRequest(HttpRequest request, std::function<void(HttpAnswer)> reply);
    void HandleEngine(HttpRequest request, std::function<void(HttpAnswer)> reply);

    const ServerConfig config_;
    const HttpLimits limits_;
    RequestLog& log_;
    ScratchEngines scratch_;
    RequestReader reader_;
    Pools pools_;
    std::atomic<bool> stopping_{false};
    std::unique_ptr<ServerNetwork> network_;
};

}  // namespace engine_server
