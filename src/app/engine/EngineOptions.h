#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine_cli {

// The options the protocol mode offers:
//   Mode         combo classic|hide  the game the positions belong to
//   Level        spin 0..7           once set, every go plays within that bot level's depth
//                                    and time (a go's own limits can only shorten it); unset,
//                                    a go without limits plays DEFAULT_LEVEL and a go with
//                                    limits searches at full strength within them
//   Hash         spin 4..64 (MB)     transposition table size (UCCI alias: hashsize)
//   usemillisec  check               UCCI go times in milliseconds instead of seconds
// Names are matched in any letter case.
class EngineOptions {
  public:
    enum class Syntax { Uci, Ucci, XBoard };

    static constexpr int MIN_HASH_MB = 4;
    static constexpr int MAX_HASH_MB = 64;
    static constexpr int DEFAULT_HASH_MB = 16;
    static constexpr int MAX_LEVEL = 7;
    // The level a go without limits plays while no level is set, and the one the handshake
    // advertises as Level's default: the strongest.
    static constexpr int DEFAULT_LEVEL = MAX_LEVEL;

    // One "option ..." line per option, in the handshake syntax of the protocol; XBoard's are
    // "feature option=..." lines of Level and Hash alone (its Xiangqi is the Classic game, and
    // its times are never seconds).
    static std::vector<std::string> describe(Syntax syntax);

    // Sets an option from its name and value text. Throws UsageError naming the unknown
    // option or the bad value, and then leaves every option as it was.
    void set(std::string_view name, std::string_view value);

    int mode() const { return mode_; }
    std::optional<int> level() const { return level_; }
    int hashMb() const { return hashMb_; }
    bool useMillisec() const { return useMillisec_; }

  private:
    static bool parseCheck(std::string_view name, std::string_view value);

    int mode_ = 0;
    std::optional<int> level_;
    int hashMb_ = DEFAULT_HASH_MB;
    bool useMillisec_ = false;
};

}  // namespace engine_cli
