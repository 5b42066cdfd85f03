// engine-attack: hostile clients against xiangqi-engine-server on this machine, one kind a run.
//   engine-attack MODE --port P --cert CA.pem [--host 127.0.0.1] [--pid SERVER_PID] [--level L]
//   slow-headers [--connections 1000] [--seconds 30]: that many TLS connections send a request
//       header one byte a second while a probe posts a normal request every 200 ms; prints the
//       probes' p50/p99 and failures and how soon the server closed the slow connections.
//   header-flood [--megabytes 100] [--line-bytes 8192]: one request header of endless lines;
//       prints how much the server took before it refused (431) or closed, and its memory.
//   pipeline [--count 8]: requests written together on one connection, every other one bad;
//       prints whether each got its own answer, in order.
//   framing: requests whose body length is given twice or two ways (and two plain controls);
//       prints each status against the one expected.
//   sigterm --pid PID [--clients 100] [--seconds 5]: clients post one request after another,
//       then the server gets SIGTERM; prints the requests sent that got no answer.
//   queue [--clients 100] [--patience 10]: clients post once, all at once; prints those that
//       got no answer within their patience.
// Every wait is bounded and the run ends by itself. Exit 0 when the server held, 1 when it did
// not, 2 on bad usage.
#include <signal.h>

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "AttackModes.h"
#include "AttackOptions.h"

namespace {

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "engine-attack: %s\nusage: engine-attack slow-headers|header-flood|pipeline|"
                 "framing|sigterm|queue --port P --cert CA.pem [options] (see the source's "
                 "head for each mode's options)\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    server_tools::AttackOptions options;
    const std::string problem = options.Parse(argc, argv);
    if (!problem.empty()) return Usage(problem);
    signal(SIGPIPE, SIG_IGN);
    using Mode = std::function<bool(const server_tools::AttackOptions&)>;
    const std::map<std::string, Mode> modes = {
        {"slow-headers", server_tools::SlowHeaders}, {"header-flood", server_tools::HeaderFlood},
        {"pipeline", server_tools::Pipeline},        {"framing", server_tools::Framing},
        {"sigterm", server_tools::Sigterm},          {"queue", server_tools::Queue},
    };
    const auto mode = modes.find(options.mode);
    if (mode == modes.end()) return Usage("unknown mode " + options.mode);
    if (options.mode == "sigterm" && options.pid == 0) return Usage("sigterm needs --pid");
    try {
        return mode->second(options) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine-attack: %s\n", error.what());
        return 1;
    }
}
