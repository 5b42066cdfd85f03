#include "app/server/UciMoveText.h"

namespace engine_server {

namespace {

constexpr int kRanks = 10;

bool IsFile(char c) {
    return c >= 'a' && c <= 'i';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads one square (a file letter and a rank number of one or two digits) from the front of
// text into file and rank; false when there is none.
bool TakeSquare(std::string_view& text, char& file, int& rank) {
    if (text.size() < 2 || !IsFile(text[0]) || !IsDigit(text[1])) return false;
    file = text[0];
    rank = text[1] - '0';
    std::size_t used = 2;
    if (text.size() > 2 && IsDigit(text[2])) {
        rank = rank * 10 + (text[2] - '0');
        used = 3;
    }
    text.remove_prefix(used);
    return true;
}

}  // namespace

std::string UciMoveText::ToEngine(std::string_view move) const {
    std::string out;
    for (std::size_t square = 0; square + 1 < move.size() && square < 4; square += 2) {
        out += move[square];
        out += std::to_string(move[square + 1] - '0' + rankBase_);
    }
    return out;
}

std::optional<std::string> UciMoveText::FromEngine(std::string_view text) const {
    std::string out;
    for (int square = 0; square < 2; ++square) {
        char file = 0;
        int rank = 0;
        if (!TakeSquare(text, file, rank)) return std::nullopt;
        rank -= rankBase_;
        if (rank < 0 || rank >= kRanks) return std::nullopt;
        out += file;
        out += static_cast<char>('0' + rank);
    }
    if (!text.empty()) return std::nullopt;
    return out;
}

}  // namespace engine_server
