// Feeds the input lines to a protocol session whose searches are held to three plies, 10 ms
// and the smallest hash table, so that every input ends quickly.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/engine/ProtocolSession.h"

namespace {

// Swallows the session's output.
class NullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return -1;
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    NullBuffer discard;
    std::ostream output(&discard);
    engine_cli::ProtocolSession session(input, output,
                                        {.maxDepth = 3, .maxSearchMs = 10, .maxHashMb = 4});
    session.run();
    return 0;
}
