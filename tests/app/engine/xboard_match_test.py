#!/usr/bin/env python3
"""Debian's XBoard plays a short Xiangqi match of the engine program against Debian's
fairy-stockfish on a virtual X display, from a position it sends in its own FEN letters, and the
saved games and XBoard's debug log are checked: every game ended with a result, the engine moved in each, it sent no error and no illegal move,
nothing it sent was refused, and it did not lose on time.

Usage: xboard_match_test.py <xiangqi-engine program>
Exits 77 (skipped) when xboard, fairy-stockfish or xvfb-run is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
GAMES = 2
# Ten seconds a side and a tenth of a second a move; XBoard calls a game a draw after 150
# moves, so a match lasts about a minute and never much more.
TIME_CONTROL = ["-tc", "0:10", "-inc", "0.1", "-adjudicateDrawMoves", "150"]
TIMEOUT_SECONDS = 420
# The games start after Red's central cannon, h2e2, in XBoard's own FEN letters (H horse, E
# elephant), which XBoard hands to both engines with setboard.
START_FEN = "rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RHEAKAEHR b - - 0 1"
SEARCH_PATH = os.environ.get("PATH", "") + os.pathsep + "/usr/games"


def find(program):
    return shutil.which(program, path=SEARCH_PATH)


def xboard_command(xboard, engine, opponent, folder):
    position = os.path.join(folder, "start.fen")
    with open(position, "w", encoding="utf-8") as fen:
        fen.write(START_FEN + "\n")
    return [xboard, "-noGUI", "-variant", "xiangqi", "-loadPositionFile", position,
            "-fcp", engine, "-scp", opponent,
            "-matchGames", str(GAMES), *TIME_CONTROL,
            "-saveGameFile", os.path.join(folder, "match.pgn"),
            "-debug", "-nameOfDebugFile", os.path.join(folder, "xboard.debug"),
            # Exit when the match is over, without a dialog, and end a game whose clock ran out.
            "-xexit", "-autoCallFlag", "true", "-xponder", "-saveSettingsOnExit", "false"]


def games_of(pgn):
    """(result, closing comment) of each saved game."""
    games = []
    for game in re.split(r"\n(?=\[Event )", pgn.strip()):
        result = re.search(r'^\[Result "([^"]*)"\]', game, re.MULTILINE)
        comments = re.findall(r"\{([^}]*)\}", game)
        games.append((result.group(1) if result else None, comments[-1] if comments else ""))
    return games


def engine_colours(pgn):
    """For each game, whether the engine (XBoard's first program) played Red."""
    return [white.startswith("Xiangqi Engine")
            for white in re.findall(r'^\[White "([^"]*)"\]', pgn, re.MULTILINE)]


def problems_in(pgn, debug):
    problems = []
    games = games_of(pgn)
    if len(games) != GAMES:
        problems.append(f"{len(games)} games were saved, not {GAMES}")
    for number, (result, comment) in enumerate(games, 1):
        if result not in ("1-0", "0-1", "1/2-1/2"):
            problems.append(f"game {number} ended without a result: {result} {{{comment}}}")
        if re.search(r"illegal|invalid|false", comment, re.IGNORECASE):
            problems.append(f"game {number} ended by a bad move or claim: {{{comment}}}")
    for number, (red, (result, comment)) in enumerate(zip(engine_colours(pgn), games), 1):
        engine_lost = result == ("0-1" if red else "1-0")
        if engine_lost and "time" in comment.lower():
            problems.append(f"game {number}: the engine lost on time {{{comment}}}")
    if not re.search(r"^\d+ >first : setboard ", debug, re.MULTILINE):
        problems.append("XBoard never set the start position with setboard")
    engine_lines = re.findall(r"^\d+ <first : (.*)$", debug, re.MULTILINE)
    moves = sum(1 for line in engine_lines if line.startswith("move "))
    if moves < 2 * GAMES:
        problems.append(f"the engine made only {moves} moves in {GAMES} games")
    problems += [f"the engine said: {line}" for line in engine_lines
                 if line.startswith(("Error", "Illegal move", "tellusererror"))]
    problems += [f"XBoard refused a feature: {line}"
                 for line in re.findall(r"^\d+ >first : (rejected .*)$", debug, re.MULTILINE)]
    problems += [f"the opponent refused a move: {line}"
                 for line in re.findall(r"^\d+ <second: (Illegal move.*)$", debug, re.MULTILINE)]
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    engine = os.path.abspath(sys.argv[1])
    programs = {name: find(name) for name in ("xboard", "fairy-stockfish", "xvfb-run")}
    missing = [name for name, path in programs.items() if path is None]
    if missing:
        print("skipped: " + ", ".join(missing) + " not installed (scripts/deps.sh lists them)")
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="xboard-match-") as folder:
        command = xboard_command(programs["xboard"], engine, programs["fairy-stockfish"], folder)
        # XBoard reads and writes its settings in the home folder: a scratch one keeps the
        # user's out of the match and the match's out of the user's.
        environment = dict(os.environ, HOME=folder)
        print(" ".join(command))
        try:
            run = subprocess.run([programs["xvfb-run"], "-a", *command], env=environment, cwd=folder,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                 timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"XBoard did not finish the match in {TIMEOUT_SECONDS} s")
            return 1
        output = [line for line in run.stdout.splitlines() if "aplay" not in line]
        print("\n".join(output))
        pgn_path = os.path.join(folder, "match.pgn")
        debug_path = os.path.join(folder, "xboard.debug")
        if run.returncode != 0 or not os.path.exists(pgn_path):
            print(f"XBoard failed (exit status {run.returncode}) or saved no games")
            return 1
        with open(pgn_path, encoding="utf-8", errors="replace") as pgn_file:
            pgn = pgn_file.read()
        with open(debug_path, encoding="utf-8", errors="replace") as debug_file:
            debug = debug_file.read()
        for number, (result, comment) in enumerate(games_of(pgn), 1):
            print(f"game {number}: {result} {{{comment}}}")
        problems = problems_in(pgn, debug)
        for problem in problems:
            print("FAIL: " + problem)
        return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
