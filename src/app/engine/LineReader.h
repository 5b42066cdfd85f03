#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace engine_cli {

// Reads protocol lines from a stream, each at most MAX_BYTES long without its newline. A
// longer line is read no further than the cap and then skipped to its newline unkept, so an
// endless line costs no more memory than the cap.
class LineReader {
  public:
    // The longest command a GUI sends is a position with its moves: a 999-ply game is 999
    // moves of five bytes after the FEN, about 5 KB; 64 KiB leaves a wide margin.
    static constexpr size_t MAX_BYTES = 64 * 1024;

    enum class Result {
        Line,     // `line` holds the next line
        TooLong,  // the next line was longer than MAX_BYTES and has been skipped
        End,      // the input has ended
    };

    explicit LineReader(std::istream& in);

    // Reads the next line into `line` (unchanged unless the result is Line).
    Result next(std::string& line);

  private:
    std::istream& in_;
    std::vector<char> buffer_;  // MAX_BYTES and the terminating zero
};

}  // namespace engine_cli
