#!/usr/bin/env python3
"""Checks that the folders of src/ include one another only downwards.

The folders stand in one dependency order, bottom to top (LAYERS below). A folder may include
its own files and the folders below it, never one above it. Every #include "..." of every
src/**/*.h and src/**/*.cpp is mapped to its folder: the longest listed folder that prefixes
the included path (host/sdl/X.h is host/sdl, ui/core/X.h is ui/core, ui/X.h is ui).

It fails (exit 1), naming file and line, when a folder includes one above it, when an include
names no listed folder, or when a folder holding sources is not in the list. It names every
include cycle: between folders, and between the files of each folder in FILE_CYCLE_FOLDERS. It
also reads the CMakeLists.txt files of src/ and reports a folder whose libraries do not link
(directly or through what they link) a library of a folder it includes.

Usage: scripts/check_layers.py [--graph] [--root CHECKOUT]
  --graph  also prints the folder dependency graph found: folder -> the folders it includes.
  --root   checks another checkout than the one holding this script.
"""

import argparse
import re
import sys
from pathlib import Path

# Bottom to top. A folder may include only its own files and the folders before it here.
LAYERS = [
    "helper",
    "engine",
    "board",
    "game",
    "host/core",
    "host/scene",
    "host/text",
    "host/widgets",
    "host/tween",
    "host/audio",
    "host/storage",
    "host/net",
    "host/device",
    "host/sdl",
    "host/web",
    "catalog",
    "art",
    "base",
    "config",
    "services",
    "localization",
    "sound",
    "currency",
    "ui/effects",
    "ui/core",
    "ui",
    "room",
    "screens",
    "app/engine",
    "app/server",
    "app/game",
]

# Folders whose files must not include one another in a circle either.
FILE_CYCLE_FOLDERS = ["room", "screens"]

CHECKOUT = Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
RANK = {folder: rank for rank, folder in enumerate(LAYERS)}


def folder_of_include(path):
    """The longest listed folder that prefixes an included path, or None."""
    best = None
    for folder in LAYERS:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def source_files(src):
    return sorted(p for p in src.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES)


class IncludeScan:
    """Every quoted include of src/, checked against the order."""

    def __init__(self, root):
        self.root = root
        self.src = root / "src"
        self.problems = []
        self.count = 0
        self.graph = {}  # folder -> set of other folders it includes
        self.file_graphs = {f: {} for f in FILE_CYCLE_FOLDERS}  # folder -> file -> files
        self.unlisted_folders = set()

    def run(self):
        for path in source_files(self.src):
            self.scan_file(path)
        for folder in sorted(self.unlisted_folders):
            self.problems.append(f"src/{folder}: folder {folder} holds sources but is not in "
                                 "the list")
        return self

    def scan_file(self, path):
        folder = path.parent.relative_to(self.src).as_posix()
        if folder not in RANK:
            self.unlisted_folders.add(folder)
        self.graph.setdefault(folder, set())
        files = self.file_graphs.get(folder)
        if files is not None:
            files.setdefault(f"{folder}/{path.name}", set())
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if match:
                self.count += 1
                place = f"{path.relative_to(self.root).as_posix()}:{number}"
                self.check_include(folder, match.group(1), place)

    def check_include(self, folder, included, place):
        target = folder_of_include(included)
        if target is None:
            self.problems.append(f'{place}: folder {folder} includes "{included}", whose '
                                 "folder is not in the list")
            return
        if target != folder:
            self.graph[folder].add(target)
        elif folder in self.file_graphs:
            own = f"{folder}/{Path(place.split(':')[0]).name}"
            self.file_graphs[folder][own].add(included)
        if folder in RANK and RANK[target] > RANK[folder]:
            self.problems.append(f"{place}: folder {folder} includes {target}, which is above it")


# --- include cycles ---------------------------------------------------------------------------


def cycles(graph):
    """One cycle (a list of nodes, the first repeated at the end) per group of nodes that reach
    one another, in a stable order."""
    found, done = [], set()
    for start in sorted(graph):
        if start in done:
            continue
        cycle = cycle_through(graph, start)
        if cycle:
            found.append(cycle)
            done.update(cycle)
    return found


def cycle_through(graph, start):
    """The shortest path from `start` back to itself, or None."""
    previous, todo = {}, [start]
    while todo:
        current = todo.pop(0)
        for after in sorted(graph.get(current, ())):
            if after == start:
                path = [current]
                while path[-1] != start:
                    path.append(previous[path[-1]])
                return path[::-1] + [start]
            if after not in previous and after in graph:
                previous[after] = current
                todo.append(after)
    return None


def cycle_problems(scan):
    problems = [f"src: include cycle between folders: {' -> '.join(c)}" for c in cycles(scan.graph)]
    for folder, files in scan.file_graphs.items():
        problems += [f"src/{folder}: include cycle between files: {' -> '.join(c)}"
                     for c in cycles(files)]
    return problems


# --- the libraries: which folder each one holds and what it links ---------------------------

COMMAND = re.compile(r"\b(add_library|target_link_libraries|file|xq_host_part)\s*\(([^)]*)\)",
                     re.S)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


def cmake_words(arguments):
    return arguments.split()


class Libraries:
    """The libraries defined under src/: the folders of their sources and their links.

    A library holds the folders its file(GLOB) patterns name, else the folder of its
    CMakeLists.txt (a header-only INTERFACE library too); xq_host_part(part links...) makes
    xq_host_<part> of host/<part>."""

    def __init__(self, root):
        self.src = root / "src"
        self.folders_of = {}  # library -> folders whose sources it builds
        self.links = {}  # library -> libraries it links

    def read(self):
        for cmake in sorted(self.src.rglob("CMakeLists.txt")):
            self.read_file(cmake)
        return self

    def read_file(self, cmake):
        here = cmake.parent.relative_to(self.src).as_posix()
        globs = {}  # variable -> folders its glob patterns name
        text = re.sub(r"#[^\n]*", "", cmake.read_text(encoding="utf-8"))  # no comments
        for command, arguments in COMMAND.findall(text):
            words = cmake_words(arguments)
            if not words:
                continue
            if command == "file" and words[0].startswith("GLOB") and len(words) > 1:
                globs[words[1]] = self.glob_folders(here, words[2:])
            elif command == "add_library":
                self.add_library(here, words, globs)
            elif command == "target_link_libraries":
                linked = [w for w in words[1:] if w not in LINK_KEYWORDS]
                self.links.setdefault(words[0], set()).update(linked)
            elif command == "xq_host_part" and "$" not in words[0]:
                name = f"xq_host_{words[0]}"
                self.folders_of[name] = {f"{here}/{words[0]}"}
                self.links.setdefault(name, set()).update(words[1:])

    @staticmethod
    def glob_folders(here, patterns):
        folders = set()
        for pattern in patterns:
            if pattern.startswith("${CMAKE_CURRENT_SOURCE_DIR}/"):
                relative = pattern[len("${CMAKE_CURRENT_SOURCE_DIR}/"):]
                sub = relative.rpartition("/")[0]
                folders.add(f"{here}/{sub}" if sub else here)
        return folders

    def add_library(self, here, words, globs):
        name = words[0]
        if "$" in name:
            return  # the library of a CMake function, read from its calls
        self.links.setdefault(name, set())
        folders = set()
        for word in words[1:]:
            variable = re.fullmatch(r"\$\{(\w+)\}", word)
            if variable and variable.group(1) in globs:
                folders |= globs[variable.group(1)]
        self.folders_of[name] = folders or {here}

    def reached(self, library):
        """Every library a library reaches through its links, itself included."""
        seen, todo = set(), [library]
        while todo:
            current = todo.pop()
            if current not in seen:
                seen.add(current)
                todo += self.links.get(current, ())
        return seen

    def folders_reached(self, libraries):
        folders = set()
        for library in libraries:
            for reached in self.reached(library):
                folders |= self.folders_of.get(reached, set())
        return folders

    def of_folder(self, folder):
        return sorted(name for name, folders in self.folders_of.items() if folder in folders)


def link_problems(graph, libraries):
    """A folder including one below it whose libraries its own libraries do not reach.

    Upward includes are reported by the include scan already; a folder with several libraries
    counts what any of them reaches."""
    problems = []
    for folder in LAYERS:
        own = libraries.of_folder(folder)
        if not own:
            continue
        reached = libraries.folders_reached(own)
        below = [f for f in graph.get(folder, ()) if f in RANK and RANK[f] < RANK[folder]]
        for included in sorted(below, key=RANK.get):
            wanted = libraries.of_folder(included)
            if wanted and included not in reached:
                verb = "links" if len(own) == 1 else "link"
                problems.append(f"src/{folder}: includes {included}, but {', '.join(own)} "
                                f"{verb} none of {', '.join(wanted)}, directly or through "
                                "what it links")
    return problems


def print_graph(graph):
    for folder in sorted(graph, key=lambda f: (RANK.get(f, len(LAYERS)), f)):
        below = sorted(graph[folder], key=lambda f: (RANK.get(f, len(LAYERS)), f))
        print(f"{folder} -> {', '.join(below) if below else '(nothing)'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--graph", action="store_true",
                        help="print the folder dependency graph found")
    parser.add_argument("--root", type=Path, default=CHECKOUT,
                        help="the checkout to check (default: the one holding this script)")
    options = parser.parse_args()

    scan = IncludeScan(options.root).run()
    problems = (scan.problems + cycle_problems(scan) +
                link_problems(scan.graph, Libraries(options.root).read()))
    if options.graph:
        print_graph(scan.graph)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"layers: {len(problems)} problems in {scan.count} includes", file=sys.stderr)
        return 1
    print(f"layers: {len(LAYERS)} folders, {scan.count} includes, none upwards")
    return 0


if __name__ == "__main__":
    sys.exit(main())
