#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorin {

// The framework's debug log. A message goes to the sink of the latest living Capture (a test
// watching the log), else to the sink of the living Installation (the game's log file and
// terminal), else nowhere. Any thread may log: sinks are called one message at a time, and a
// Capture or an Installation that ends waits for a message being delivered to it.
class xDebug {
  public:
    enum class Level { Info, Warning, Error };

    using Sink = std::function<void(std::string_view message)>;
    using LevelSink = std::function<void(Level level, std::string_view message)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // "INFO", "WARNING" or "ERROR".
    static std::string_view LevelName(Level level);

    // While a Capture lives every message goes to its sink (the latest capture wins; the one
    // before is restored when it ends).
    class Capture {
      public:
        explicit Capture(Sink sink);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

      private:
        Sink previous_;
    };

    // While an Installation lives the messages no Capture takes go to its sink with their
    // level. The game's main installs its log; one made while another lives replaces it until
    // it ends.
    class Installation {
      public:
        explicit Installation(LevelSink sink);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

      private:
        LevelSink previous_;
    };

  private:
    static void Send(Level level, std::string_view message);
};

}  // namespace Quorin
