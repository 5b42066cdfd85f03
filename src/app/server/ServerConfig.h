#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine_server {

// Which engine answers a level.
enum class BackendKind { Own, Uci };

// The search of one online level: its backend, a depth (0: the backend's own) and a time in
// milliseconds (0: none; the request cap still bounds it).
struct LevelSettings {
    BackendKind backend = BackendKind::Own;
    int depth = 0;
    int timeMs = 0;
};

// A UCI Xiangqi engine run as a pool of child processes.
struct UciSettings {
    std::vector<std::string> command;                          // program and its arguments
    std::vector<std::pair<std::string, std::string>> options;  // setoption name/value, in order
    int rankBase = 0;         // the engine's first rank number (fairy-stockfish: 1)
    int workers = 1;          // child processes
    int startMs = 5000;       // uci/isready answer limit
    int graceMs = 1000;       // how long past its time a search may answer before it counts as hung
    bool searchMoves = true;  // the engine takes "go searchmoves" (used for a ban)
};

// Everything the server runs with; the defaults serve one level of our own engine.
struct ServerConfig {
    static constexpr int kMaxWorkers = 256;
    static constexpr int kMaxQueue = 4096;

    std::string host = "127.0.0.1";
    int port = 8443;
    std::string certFile;
    std::string keyFile;
    // Threads of our own engine, one engine each: by default one per core of the machine.
    int workers = DefaultWorkers();
    int hashMb = 16;  // transposition table of each of them
    int queue = 16;   // requests waiting for a worker, per backend; more get 503
    // A waiting request gets 503 once its search (its level's time) could not end this long
    // after its arrival.
    int queueWaitMs = 9000;
    int connections = 4096;     // connections open at once; more are refused (503 or closed)
    int maxBodyBytes = 4096;    // larger bodies get 400
    int maxMoveMs = 10000;      // no search runs longer
    int keepAliveRequests = 8;  // requests per connection before it is closed
    int defaultLevel = 8;       // the level of a request without "Level"
    // Our engine's strongest setting that still answers within the game client's time limit.
    std::map<int, LevelSettings> levels{{8, {BackendKind::Own, 0, 8000}}};
    UciSettings uci;

    // Reads the JSON text of a configuration file over the defaults. Throws ConfigError naming
    // the member that is wrong; the configuration is then unchanged.
    void Apply(std::string_view jsonText, const std::string& origin);
    void LoadFile(const std::string& path);
    // Throws ConfigError when the values do not fit together (a default level that is not
    // configured, a UCI level without a command ...).
    void Check() const;
    bool UsesUci() const;
    // The machine's cores (1 when unknown), at most kMaxWorkers.
    static int DefaultWorkers();
};

}  // namespace engine_server
