#include "app/engine/LineReader.h"

#include <limits>

namespace engine_cli {

LineReader::LineReader(std::istream& in) : in_(in), buffer_(MAX_BYTES + 1) {}

LineReader::Result LineReader::next(std::string& line) {
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    const auto count = static_cast<size_t>(in_.gcount());
    if (!in_.fail()) {
        // The count includes the newline unless the input ended first. Counting instead of
        // reading up to the terminating zero keeps a zero byte inside the line.
        line.assign(buffer_.data(), in_.eof() ? count : count - 1);
        return Result::Line;
    }
    // getline fails with nothing read at the end of the input (or on a broken stream), and
    // when the buffer filled up before the newline came.
    if (in_.eof() || in_.bad() || count == 0) return Result::End;
    in_.clear();
    in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return Result::TooLong;
}

}  // namespace engine_cli
