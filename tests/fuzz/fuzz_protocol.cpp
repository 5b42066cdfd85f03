// Feeds the input lines to one protocol session, reset before every input so that it answers
// as a new session would. Its searches are held to three plies, NODE_LIMIT nodes and the
// smallest table, so every input ends quickly and a search stops at the same node on every
// run; reusing the session spares each input two engines, their tables and their clearing.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/engine/ProtocolSession.h"

namespace {

using engine_cli::ProtocolSession;

constexpr int64_t NODE_LIMIT = 1000;

// Swallows the session's output.
class NullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

struct Harness {
    std::istringstream input;
    NullBuffer discard;
    std::ostream output{&discard};
    ProtocolSession session{input,
                            output,
                            {.maxDepth = 3,
                             .maxSearchMs = 0,
                             .maxHashMb = 4,
                             .hashEntries = ChineseChessAIAPI::Engine::MIN_HASH_ENTRIES,
                             .maxNodes = NODE_LIMIT}};
};

// Built once and never destroyed: the session lives as long as the fuzzing process.
Harness& harness() {
    static Harness* const built = new Harness();
    return *built;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return -1;
    Harness& h = harness();
    h.session.reset();
    h.input.clear();
    h.input.str(std::string(reinterpret_cast<const char*>(data), size));
    h.session.run();
    return 0;
}
