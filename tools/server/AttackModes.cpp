#include "AttackModes.h"

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ResidentMemory.h"
#include "TlsClient.h"

namespace server_tools {

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

constexpr const char* kStartFen =
    "rnbakabnr%2F9%2F1c5c1%2Fp1p1p1p1p%2F9%2F9%2FP1P1P1P1P%2F1C5C1%2F9%2FRNBAKABNR+w";
constexpr Millis kConnectTimeout{3000};

// The header of a request up to its end, without the empty line.
std::string HeaderStart(const AttackOptions& options) {
    return "POST /engine HTTP/1.1\r\nHost: " + options.host +
           "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
}

std::string FormBody(const AttackOptions& options, const std::string& extra = {}) {
    std::string body = std::string("FEN=") + kStartFen;
    if (!options.level.empty()) body += "&Level=" + options.level;
    return body + extra;
}

std::string EngineRequest(const AttackOptions& options, const std::string& extra = {}) {
    const std::string body = FormBody(options, extra);
    return HeaderStart(options) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Room for thousands of sockets: the soft limit of files raised to the hard one.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

struct Context {
    explicit Context(const AttackOptions& options) : tls(TlsClient::MakeContext(options.cert)) {
        RaiseFileLimit();
    }
    ~Context() { SSL_CTX_free(tls); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    SSL_CTX* tls;
};

std::unique_ptr<TlsClient> Connect(const Context& context, const AttackOptions& options,
                                   Millis timeout = kConnectTimeout) {
    return std::make_unique<TlsClient>(context.tls, options.host, options.port, timeout);
}

// Normal requests, one every 200 ms on a fresh connection, until `stop`.
struct Probe {
    std::vector<double> latencies;
    int failures = 0;
    std::string firstFailure;

    void Run(const Context& context, const AttackOptions& options, const std::atomic<bool>& stop) {
        while (!stop) {
            const auto start = Clock::now();
            std::string failure;
            try {
                auto client = Connect(context, options, Millis(options.patience * 1000));
                client->Write(EngineRequest(options));
                const auto reply = client->Read(Millis(options.patience * 1000));
                if (reply && reply->status == 200) {
                    latencies.push_back(Since(start));
                } else {
                    failure = reply ? "status " + std::to_string(reply->status) : "no answer";
                }
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (!failure.empty()) {
                ++failures;
                if (firstFailure.empty()) firstFailure = failure;
            }
            std::this_thread::sleep_until(start + Millis(200));
        }
    }
};

// Connections that send the start of a request header and then one byte a second; each opens
// and starts at once, so the server's header deadline counts from its own start.
class SlowClients {
  public:
    SlowClients(const Context& context, const AttackOptions& options)
        : context_(context), options_(options) {}

    // Opens the connections on a few threads while Drip goes on.
    void Open() {
        std::vector<std::thread> openers;
        std::atomic<int> next{0};
        for (int t = 0; t < std::min(options_.connections, 64); ++t)
            openers.emplace_back([&] {
                while (next++ < options_.connections)
                    OpenOne();
            });
        for (std::thread& opener : openers)
            opener.join();
    }
    // One byte to each open one; notes those the server closed.
    void Drip() {
        std::lock_guard lock(mutex_);
        for (Slow& slow : slow_) {
            if (slow.closedAfter >= 0) continue;
            if (slow.client->Closed() || !slow.client->Write("a"))
                slow.closedAfter = Since(slow.opened) / 1000;
        }
    }
    std::vector<double> ClosedAfter() {
        std::lock_guard lock(mutex_);
        std::vector<double> closed;
        for (const Slow& slow : slow_)
            if (slow.closedAfter >= 0) closed.push_back(slow.closedAfter);
        return closed;
    }
    std::size_t Opened() {
        std::lock_guard lock(mutex_);
        return slow_.size();
    }
    int NotOpened() const { return notOpened_; }

  private:
    struct Slow {
        std::unique_ptr<TlsClient> client;
        Clock::time_point opened;
        double closedAfter = -1.0;
    };

    void OpenOne() {
        try {
            Slow slow{Connect(context_, options_), Clock::now()};
            slow.client->Write(HeaderStart(options_) + "X-Slow: ");
            std::lock_guard lock(mutex_);
            slow_.push_back(std::move(slow));
        } catch (const std::exception&) {
            ++notOpened_;
        }
    }

    const Context& context_;
    const AttackOptions& options_;
    std::mutex mutex_;
    std::vector<Slow> slow_;
    std::atomic<int> notOpened_{0};
};

}  // namespace

bool SlowHeaders(const AttackOptions& options) {
    const Context context(options);
    const long rssStart = ResidentKb(options.pid);
    const auto start = Clock::now();
    SlowClients slow(context, options);
    std::thread opener([&] { slow.Open(); });
    std::atomic<bool> stop{false};
    Probe probe;
    std::thread prober([&] { probe.Run(context, options, stop); });
    long rssPeak = rssStart;
    const auto end = start + std::chrono::seconds(options.seconds);
    while (Clock::now() < end) {
        const auto tick = Clock::now();
        slow.Drip();
        rssPeak = std::max(rssPeak, ResidentKb(options.pid));
        std::this_thread::sleep_until(tick + Millis(1000));
    }
    opener.join();
    stop = true;
    prober.join();
    const std::vector<double> closed = slow.ClosedAfter();
    const std::size_t opened = slow.Opened();
    const std::size_t stillOpen = opened - closed.size();
    std::printf(
        "slow_opened %zu slow_not_opened %d slow_closed %zu slow_close_median_s %.1f "
        "slow_close_max_s %.1f slow_still_open %zu probes %zu probe_p50 %.1fms probe_p99 %.1fms "
        "probe_failures %d rss_start_kb %ld rss_peak_kb %ld\n",
        opened, slow.NotOpened(), closed.size(), Percentile(closed, 0.5), Percentile(closed, 1.0),
        stillOpen, probe.latencies.size() + static_cast<std::size_t>(probe.failures),
        Percentile(probe.latencies, 0.5), Percentile(probe.latencies, 0.99), probe.failures,
        rssStart, rssPeak);
    if (!probe.firstFailure.empty())
        std::printf("first probe failure: %s\n", probe.firstFailure.c_str());
    return probe.failures == 0 && stillOpen == 0 && slow.NotOpened() == 0;
}

bool HeaderFlood(const AttackOptions& options) {
    const Context context(options);
    const long rssStart = ResidentKb(options.pid);
    long rssPeak = rssStart;
    auto client = Connect(context, options);
    const std::size_t offered = static_cast<std::size_t>(options.megabytes) << 20;
    std::size_t sent = 0;
    bool written = client->Write(HeaderStart(options));
    for (int line = 0; written && sent < offered && !client->Closed(); ++line) {
        std::string text = "X-Flood-" + std::to_string(line) + ": ";
        const std::size_t want = static_cast<std::size_t>(options.lineBytes);
        text.append(want > text.size() + 3 ? want - text.size() - 2 : 1, 'a');
        text += "\r\n";
        written = client->Write(text);
        if (written) sent += text.size();
        if (line % 128 == 0) rssPeak = std::max(rssPeak, ResidentKb(options.pid));
    }
    const auto reply = client->Read(Millis(5000));
    const bool refused = sent < offered;
    client.reset();
    std::this_thread::sleep_for(Millis(1000));
    const long rssEnd = ResidentKb(options.pid);
    std::printf(
        "offered_bytes %zu sent_bytes %zu status %d refused %s rss_start_kb %ld rss_peak_kb %ld "
        "rss_end_kb %ld\n",
        offered, sent, reply ? reply->status : -1, refused ? "yes" : "no", rssStart,
        std::max(rssPeak, rssEnd), rssEnd);
    return refused && (!reply || reply->status == 431);
}

bool Pipeline(const AttackOptions& options) {
    const Context context(options);
    auto client = Connect(context, options);
    // Even requests name an unknown field of their own (400 naming it), odd ones ask for a move:
    // the answers show whose they are.
    std::string all;
    for (int i = 0; i < options.count; ++i)
        all += EngineRequest(options, i % 2 == 0 ? "&Pad" + std::to_string(i) + "=1" : "");
    client->Write(all);
    int answered = 0;
    int inOrder = 0;
    bool closedPerRules = false;
    std::string statuses;
    for (int i = 0; i < options.count; ++i) {
        const auto reply = client->Read(Millis(options.patience * 1000));
        if (!reply) break;
        ++answered;
        statuses.append(" ").append(std::to_string(reply->status));
        const bool mine = i % 2 == 0 ? reply->status == 400 &&
                                           reply->body.find("\"Pad" + std::to_string(i) + "\"") !=
                                               std::string::npos
                                     : reply->status == 200 && reply->body.size() == 4;
        inOrder += mine ? 1 : 0;
        if (reply->closes) {
            closedPerRules = true;
            break;
        }
    }
    std::printf("sent %d answered %d in_order %d closed_after_connection_close %s statuses:%s\n",
                options.count, answered, inOrder, closedPerRules ? "yes" : "no", statuses.c_str());
    return inOrder == answered && (answered == options.count || closedPerRules);
}

bool Framing(const AttackOptions& options) {
    const Context context(options);
    const std::string body = FormBody(options);
    const std::string length = std::to_string(body.size());
    std::string chunked;
    {
        char size[16];
        std::snprintf(size, sizeof size, "%zx", body.size());
        chunked = std::string(size) + "\r\n" + body + "\r\n0\r\n\r\n";
    }
    struct Case {
        const char* name;
        std::string fields;
        std::string payload;
        int expected;
    };
    const std::vector<Case> cases = {
        {"Content-Length alone", "Content-Length: " + length + "\r\n", body, 200},
        {"chunked alone", "Transfer-Encoding: chunked\r\n", chunked, 200},
        {"Content-Length and chunked",
         "Content-Length: " + length + "\r\nTransfer-Encoding: chunked\r\n", chunked, 400},
        {"chunked and Content-Length",
         "Transfer-Encoding: chunked\r\nContent-Length: " + length + "\r\n", chunked, 400},
        {"two different Content-Lengths", "Content-Length: " + length + "\r\nContent-Length: 5\r\n",
         body, 400},
        {"two equal Content-Lengths",
         "Content-Length: " + length + "\r\nContent-Length: " + length + "\r\n", body, 400},
        {"chunked twice", "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", chunked,
         400},
        {"gzip, chunked", "Transfer-Encoding: gzip, chunked\r\n", chunked, 400},
        {"signed Content-Length", "Content-Length: +" + length + "\r\n", body, 400},
    };
    bool held = true;
    for (const Case& framing : cases) {
        int status = -1;
        try {
            auto client = Connect(context, options);
            client->Write(HeaderStart(options) + framing.fields + "\r\n" + framing.payload);
            const auto reply = client->Read(Millis(options.patience * 1000));
            if (reply) status = reply->status;
        } catch (const std::exception&) {
        }
        const bool ok = status == framing.expected;
        held = held && ok;
        std::printf("%-32s status %d expected %d %s\n", framing.name, status, framing.expected,
                    ok ? "ok" : "WRONG");
    }
    return held;
}

bool Sigterm(const AttackOptions& options) {
    const Context context(options);
    std::atomic<bool> signalled{false};
    std::atomic<long> sent{0}, answered{0}, refused{0}, lost{0}, lostBefore{0}, failedBefore{0};
    std::string firstLoss;
    std::mutex mutex;
    const auto client = [&] {
        while (true) {
            std::unique_ptr<TlsClient> connection;
            try {
                connection = Connect(context, options);
            } catch (const std::exception&) {
                // After the signal the listener is closed: the run is over for this client.
                if (signalled) return;
                ++failedBefore;
                std::this_thread::sleep_for(Millis(100));
                continue;
            }
            while (true) {
                if (!connection->Write(EngineRequest(options))) break;
                ++sent;
                const auto reply = connection->Read(Millis(options.patience * 1000));
                if (!reply) {
                    ++lost;
                    if (!signalled) ++lostBefore;
                    std::lock_guard lock(mutex);
                    if (firstLoss.empty())
                        firstLoss = connection->SawEnd() ? "the connection ended" : "no answer";
                    break;
                }
                ++(reply->status == 200 ? answered : refused);
                if (reply->closes) break;
                // The server asked to come back later; a short pause keeps the loop honest.
                if (reply->status == 503) std::this_thread::sleep_for(Millis(10));
            }
        }
    };
    std::vector<std::thread> clients;
    for (int i = 0; i < options.clients; ++i)
        clients.emplace_back(client);
    std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
    const long sentBefore = sent;
    signalled = true;
    kill(options.pid, SIGTERM);
    for (std::thread& thread : clients)
        thread.join();
    std::printf(
        "clients %d sent %ld sent_before_signal %ld answered200 %ld refused503 %ld lost %ld "
        "lost_before_signal %ld connect_failures_before_signal %ld\n",
        options.clients, sent.load(), sentBefore, answered.load(), refused.load(), lost.load(),
        lostBefore.load(), failedBefore.load());
    if (!firstLoss.empty()) std::printf("first loss: %s\n", firstLoss.c_str());
    return lost == 0 && failedBefore == 0;
}

bool Queue(const AttackOptions& options) {
    const Context context(options);
    std::atomic<long> answered{0}, refused{0}, noRetryAfter{0}, unanswered{0}, failed{0};
    std::atomic<int> ready{0};
    const auto client = [&] {
        std::unique_ptr<TlsClient> connection;
        try {
            connection = Connect(context, options, Millis(options.patience * 1000));
        } catch (const std::exception&) {
            ++failed;
        }
        // Every client connected (or failed) before any request leaves.
        ++ready;
        while (ready < options.clients)
            std::this_thread::sleep_for(Millis(1));
        if (!connection) return;
        connection->Write(EngineRequest(options));
        const auto reply = connection->Read(Millis(options.patience * 1000));
        if (!reply) {
            ++unanswered;
        } else if (reply->status == 200) {
            ++answered;
        } else if (reply->status == 503) {
            ++refused;
            if (!reply->headers.contains("retry-after")) ++noRetryAfter;
        } else {
            ++failed;
        }
    };
    std::vector<std::thread> clients;
    for (int i = 0; i < options.clients; ++i)
        clients.emplace_back(client);
    for (std::thread& thread : clients)
        thread.join();
    std::printf(
        "clients %d answered200 %ld refused503 %ld without_retry_after %ld "
        "no_answer_within_%ds %ld other_failures %ld\n",
        options.clients, answered.load(), refused.load(), noRetryAfter.load(), options.patience,
        unanswered.load(), failed.load());
    return unanswered == 0 && noRetryAfter == 0 && failed == 0;
}

}  // namespace server_tools
