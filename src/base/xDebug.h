#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorin {

// The framework's debug log. It accepts messages and, in the game, writes nothing; a test can
// watch what was sent through a Capture while it lives.
class xDebug {
  public:
    using Sink = std::function<void(std::string_view message)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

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

  private:
    static Sink& CurrentSink();
};

}  // namespace Quorin
