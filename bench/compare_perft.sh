#!/usr/bin/env bash
# Times perft 5 of the start position for our engine and for Debian's fairy-stockfish, one after
# the other on the same machine, both single-threaded. Needs: apt-get install fairy-stockfish.
set -euo pipefail
cd "$(dirname "$0")/.."
engine=build/bin/xiangqi-engine
start="rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1"
fairy=$(command -v fairy-stockfish || echo /usr/games/fairy-stockfish)

ours_start=$(date +%s.%N)
ours=$("$engine" perft "$start" 5 | tail -n 1)
ours_end=$(date +%s.%N)

fairy_start=$(date +%s.%N)
theirs=$(printf 'setoption name UCI_Variant value xiangqi\nsetoption name Threads value 1\nposition startpos\ngo perft 5\nquit\n' \
    | "$fairy" | grep -i 'nodes searched')
fairy_end=$(date +%s.%N)

printf 'xiangqi-engine:  %s in %.2f s\n' "$ours" "$(awk "BEGIN{print $ours_end - $ours_start}")"
printf 'fairy-stockfish: %s in %.2f s\n' "$theirs" "$(awk "BEGIN{print $fairy_end - $fairy_start}")"
