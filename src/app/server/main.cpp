// xiangqi-engine-server: the engine service of the game's online levels over HTTPS.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "app/server/ConfigError.h"
#include "app/server/EngineServer.h"
#include "app/server/RequestLog.h"
#include "app/server/ServerOptions.h"

namespace {

using namespace engine_server;

sigset_t TerminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    ServerConfig config;
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (ServerOptions::Parse(arguments, config) == ServerOptions::Action::Help) {
            std::fputs(ServerOptions::Usage().c_str(), stdout);
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xiangqi-engine-server: %s\n", error.what());
        return 2;
    }

    // The termination signals are taken by one thread with sigwait; every other thread,
    // started after this, has them blocked. A closed connection must not end the process.
    const sigset_t signals = TerminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    RequestLog log(stderr);
    try {
        EngineServer server(config, log);
        server.Bind();
        log.Event("listening on " + config.host + ":" + std::to_string(server.Port()));
        int received = 0;
        std::thread waiter([&] {
            sigwait(&signals, &received);
            log.Event("signal " + std::to_string(received) + ": stopping");
            server.Stop();
        });
        server.Serve();
        // Serve can end without a signal (the listener failed): wake the waiter.
        if (received == 0) pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
        log.Event("stopped");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xiangqi-engine-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
