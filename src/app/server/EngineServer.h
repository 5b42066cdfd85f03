#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "app/server/RequestLog.h"
#include "app/server/RequestReader.h"
#include "app/server/ScratchEngines.h"
#include "app/server/ServerConfig.h"
#include "app/server/WorkerPool.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace engine_server {

// The engine service: HTTPS only, POST /engine with the form of RequestReader, answered by
// the worker pool of the level's backend with one move string. Nothing is kept between
// requests, so any number of instances can stand behind one load balancer.
//   400 a bad request (one line saying why), 503 every engine busy or the server stopping,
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
    int Port() const { return port_; }
    // Serves until Stop() (from another thread or a signal handler thread).
    void Serve();
    // Ends running searches early (they answer), refuses waiting and new requests with 503,
    // then stops the listener; Serve returns once every connection is done.
    void Stop();

    static Pools MakePools(const ServerConfig& config);

  private:
    void HandleEngine(const httplib::Request& request, httplib::Response& response);
    void HandleError(const httplib::Request& request, httplib::Response& response);

    const ServerConfig config_;
    RequestLog& log_;
    ScratchEngines scratch_;
    RequestReader reader_;
    Pools pools_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> serving_{false};
    std::atomic<bool> served_{false};
};

}  // namespace engine_server
