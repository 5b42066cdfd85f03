/*
 * Turns a game record into text and back. Write puts out the header, the start position and the
 * moves; Read splits the text into lines and goes through them in the same order, stopping at the
 * first fault. Each move is played on a RecordBoard before it is pushed to the record, so a record
 * is returned only when the whole game could be played from its start position.
 */
#include "room/GameRecordFile.h"

#include <optional>
#include <vector>

#include "room/FenCheck.h"
#include "room/RecordBoard.h"

namespace room {

namespace {

// The views point into `text`, which must outlive them. Only blank lines at the end are dropped:
// "a\r\n\nb\n\n" gives "a", "" and "b", so an inner blank line still counts and the line numbers
// in errors stay right.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

host::Result<game::GameRecord> Fail(std::size_t line, std::string_view what,
                                    std::string_view detail = {}) {
    std::string error = "line ";
    error.append(std::to_string(line)).append(": ").append(what).append(detail);
    return host::Result<game::GameRecord>::Fail(std::move(error));
}

}  // namespace

std::string GameRecordFile::Write(const game::GameRecord& record) {
    std::string text(kHeader);
    text.append("\n").append(kFenPrefix).append(record.StartFen()).append("\n");
    for (const std::string& move : record.Moves())
        text.append(move).append("\n");
    return text;
}

host::Result<game::GameRecord> GameRecordFile::Read(std::string_view text) {
    if (text.size() > kMaxBytes)
        return host::Result<game::GameRecord>::Fail("the file is too large for a game record");
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty() || lines[0] != kHeader) {
        std::string expected = "not a game record (the first line should be \"";
        expected.append(kHeader).append("\")");
        return Fail(1, expected);
    }
    if (lines.size() < 2 || lines[1].substr(0, kFenPrefix.size()) != kFenPrefix)
        return Fail(2, "the start position is missing (a line \"FEN <position>\")");
    const auto fen = FenCheck::Classic(lines[1].substr(kFenPrefix.size()));
    if (!fen) return Fail(2, "the start position is not usable: ", fen.Error());
    if (lines.size() - 2 > kMaxMoves)
        return Fail(2 + kMaxMoves + 1, "the game holds too many moves");

    std::optional<RecordBoard> board = RecordBoard::FromFen(fen.Value());
    game::GameRecord record;
    record.Reset(fen.Value());
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::string why;
        if (!board->Play(lines[i], &why)) {
            std::string what = "the move \"";
            what.append(lines[i].substr(0, 16)).append("\" cannot be played: ");
            return Fail(i + 1, what, why);
        }
        record.Push(std::string(lines[i]));
    }
    return host::Result<game::GameRecord>::Ok(std::move(record));
}

}  // namespace room
