// engine-load: a bounded load run against xiangqi-engine-server on this machine.
//   engine-load --port P --cert CA.pem [--host 127.0.0.1] [--clients 200] [--seconds 60]
//               [--level L] [--pid SERVER_PID]
// Each client thread keeps one HTTPS connection and posts positions from a fixed list one
// after another for the given time. Printed: requests per second, p50/p99 latency of the
// answered ones, the count of intended 503s, every other failure, and the server's resident
// memory at the start, every ten seconds and at the end (from /proc, with --pid). Every wait
// is bounded (a connection within kConnectSeconds, an answer within the game client's
// patience), so the run ends within its time and those bounds whatever the server does.
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ResidentMemory.h"

namespace {

using server_tools::ResidentKb;

using Clock = std::chrono::steady_clock;

constexpr int kMaxClients = 1000;
constexpr int kMaxSeconds = 300;
constexpr int kConnectSeconds = 5;
// The game's client gives up on an answer after this long.
constexpr int kPatienceSeconds = 10;

const char* const kPositions[] = {
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b",
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b",
    "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R w",
    "rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R b",
};

// Filled once by main and then only read; the client threads share it by reference. An empty level
// leaves the Level field out of the request, and a pid of 0 turns the memory readings off.
struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string cert;
    int clients = 200;
    int seconds = 60;
    std::string level;
    int pid = 0;
};

// Results of all clients together. Each client counts in its own locals and takes the mutex once,
// when it has finished, so waiting for the lock never shows up in a measured latency.
struct Totals {
    std::mutex mutex;
    std::vector<double> latencies;  // milliseconds of the answered requests
    long busy = 0;                  // 503s
    long failed = 0;                // anything else that is not a 200 with a move
    std::string firstFailure;
};

void Client(const Options& options, int index, Clock::time_point end, Totals& totals) {
    httplib::SSLClient client(options.host, options.port);
    client.set_ca_cert_path(options.cert.c_str());
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(kConnectSeconds, 0);
    client.set_read_timeout(kPatienceSeconds, 0);
    client.set_write_timeout(kConnectSeconds, 0);
    client.set_keep_alive(true);
    std::vector<double> latencies;
    long busy = 0;
    long failed = 0;
    std::string firstFailure;
    for (int n = index; Clock::now() < end; ++n) {
        std::string body = "FEN=";
        body += httplib::detail::encode_query_param(
            kPositions[n % static_cast<int>(std::size(kPositions))]);
        if (!options.level.empty()) body.append("&Level=").append(options.level);
        const auto start = Clock::now();
        const auto result = client.Post("/engine", body, "application/x-www-form-urlencoded");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (result && result->status == 200 && result->body.size() == 4) {
            latencies.push_back(ms);
        } else if (result && result->status == 503) {
            ++busy;
            // The server asks to come back later; a short pause keeps the retry loop honest.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            ++failed;
            if (firstFailure.empty())
                firstFailure = result ? std::to_string(result->status) + " " + result->body
                                      : httplib::to_string(result.error());
        }
    }
    std::lock_guard lock(totals.mutex);
    totals.latencies.insert(totals.latencies.end(), latencies.begin(), latencies.end());
    totals.busy += busy;
    totals.failed += failed;
    if (totals.firstFailure.empty()) totals.firstFailure = firstFailure;
}

// Takes the value at the rounded-down rank: for 200 values and 0.99 that is 0.99 * 199 = 197.01,
// so index 197 of the sorted order. nth_element puts just that element in place and reorders the
// caller's vector, which does no harm to a later call, since the set of values stays the same.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "engine-load: %s\nusage: engine-load --port P --cert CA.pem [--host H] "
                 "[--clients 1..%d] [--seconds 1..%d] [--level L] [--pid SERVER_PID]\n",
                 problem, kMaxClients, kMaxSeconds);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage("every option takes a value");
        const std::string value = argv[++i];
        if (arg == "--host") {
            options.host = value;
        } else if (arg == "--port") {
            options.port = std::atoi(value.c_str());
        } else if (arg == "--cert") {
            options.cert = value;
        } else if (arg == "--clients") {
            options.clients = std::atoi(value.c_str());
        } else if (arg == "--seconds") {
            options.seconds = std::atoi(value.c_str());
        } else if (arg == "--level") {
            options.level = value;
        } else if (arg == "--pid") {
            options.pid = std::atoi(value.c_str());
        } else {
            return Usage("unknown option");
        }
    }
    if (options.port <= 0 || options.port > 65535 || options.cert.empty())
        return Usage("--port and --cert are required");
    if (options.clients < 1 || options.clients > kMaxClients || options.seconds < 1 ||
        options.seconds > kMaxSeconds)
        return Usage("clients or seconds out of range");

    // One socket per client: room for a thousand of them.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    Totals totals;
    const long rssStart = ResidentKb(options.pid);
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(options.seconds);
    std::vector<std::thread> clients;
    for (int i = 0; i < options.clients; ++i)
        clients.emplace_back(Client, std::cref(options), i, end, std::ref(totals));
    // The server's memory every ten seconds of the run, to see whether it stays flat.
    std::string samples;
    for (auto next = start + std::chrono::seconds(10); next < end;
         next += std::chrono::seconds(10)) {
        std::this_thread::sleep_until(next);
        samples.append(" ").append(std::to_string(ResidentKb(options.pid)));
    }
    for (std::thread& client : clients)
        client.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long rssEnd = ResidentKb(options.pid);

    const std::size_t answered = totals.latencies.size();
    std::printf(
        "clients %d seconds %.1f answered %zu rps %.1f p50 %.1fms p99 %.1fms busy503 %ld "
        "errors %ld rss_start_kb %ld rss_end_kb %ld\n",
        options.clients, seconds, answered, static_cast<double>(answered) / seconds,
        Percentile(totals.latencies, 0.50), Percentile(totals.latencies, 0.99), totals.busy,
        totals.failed, rssStart, rssEnd);
    if (options.pid > 0) std::printf("rss_kb every 10 s:%s\n", samples.c_str());
    if (!totals.firstFailure.empty()) std::printf("first error: %s\n", totals.firstFailure.c_str());
    return totals.failed == 0 ? 0 : 1;
}
