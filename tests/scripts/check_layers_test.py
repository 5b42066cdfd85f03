#!/usr/bin/env python3
"""Tests of scripts/check_layers.py on small made-up checkouts."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent.parent / "scripts" / "check_layers.py"

# A checkout that keeps the order: each folder includes its own files and folders below it.
GOOD_FILES = {
    "src/helper/Clock.h": "#pragma once\n",
    "src/engine/Engine.h": '#include "helper/Clock.h"\n#include <vector>\n',
    "src/host/sdl/Window.h": '#include "host/core/Size.h"\n',
    "src/host/core/Size.h": "#pragma once\n",
    "src/ui/core/View.h": '#include "ui/effects/Fade.h"\n',
    "src/ui/effects/Fade.h": '#include "host/core/Size.h"\n',
    "src/ui/Manager.cpp": '#include "ui/Manager.h"\n#include "ui/core/View.h"\n',
    "src/ui/Manager.h": '#include "engine/Engine.h"\n',
    "src/app/game/main.cpp": '  #  include "ui/Manager.h"\n#include "host/sdl/Window.h"\n',
}

GOOD_CMAKE = {
    "src/helper/CMakeLists.txt": "add_library(xq_helper STATIC Clock.cpp)\n",
    "src/engine/CMakeLists.txt": textwrap.dedent("""\
        file(GLOB XQ_engine_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
        add_library(xq_engine STATIC ${XQ_engine_SOURCES})
        target_link_libraries(xq_engine PUBLIC xq_helper)  # the clock (add_library(x))
        """),
    "src/host/CMakeLists.txt": textwrap.dedent("""\
        function(xq_host_part part)
          add_library(xq_host_${part} STATIC ${sources})
          target_link_libraries(xq_host_${part} PUBLIC ${ARGN})
        endfunction()
        xq_host_part(core)
        xq_host_part(sdl xq_host_core)
        add_library(xq_host INTERFACE)
        target_link_libraries(xq_host INTERFACE xq_host_core xq_host_sdl)
        """),
    "src/ui/CMakeLists.txt": textwrap.dedent("""\
        file(GLOB XQ_ui_core_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp
             ${CMAKE_CURRENT_SOURCE_DIR}/effects/*.cpp)
        add_library(xq_ui_core STATIC ${XQ_ui_core_SOURCES})
        target_link_libraries(xq_ui_core PUBLIC xq_host)
        file(GLOB XQ_ui_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
        add_library(xq_ui STATIC ${XQ_ui_SOURCES})
        target_link_libraries(xq_ui PUBLIC xq_ui_core xq_engine)
        """),
    "src/app/game/CMakeLists.txt": textwrap.dedent("""\
        add_library(xq_game STATIC main.cpp)
        target_link_libraries(xq_game PRIVATE xq_ui)
        """),
}


class Checkout:
    """A temporary checkout made of the given files."""

    def __init__(self, files):
        self.directory = tempfile.TemporaryDirectory()
        self.root = Path(self.directory.name)
        for name, text in files.items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def check(self, *options):
        done = subprocess.run([sys.executable, str(SCRIPT), "--root", str(self.root), *options],
                              capture_output=True, text=True, check=False)
        self.directory.cleanup()
        return done


def with_changes(changes):
    files = {**GOOD_FILES, **GOOD_CMAKE}
    files.update(changes)
    return files


class CheckLayersTest(unittest.TestCase):
    def test_a_checkout_in_order_passes_with_one_summary_line(self):
        done = Checkout(with_changes({})).check()
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, "layers: 31 folders, 9 includes, none upwards\n")
        self.assertEqual(done.stderr, "")

    def test_the_graph_lists_the_folders_each_folder_includes_in_the_order(self):
        done = Checkout(with_changes({})).check("--graph")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.splitlines(), [
            "helper -> (nothing)",
            "engine -> helper",
            "host/core -> (nothing)",
            "host/sdl -> host/core",
            "ui/effects -> host/core",
            "ui/core -> ui/effects",
            "ui -> engine, ui/core",
            "app/game -> host/sdl, ui",
            "layers: 31 folders, 9 includes, none upwards",
        ])

    def test_each_break_of_the_order_is_named_with_its_file_and_line(self):
        cases = [
            ("an include of a folder above",
             {"src/engine/Engine.h": '#include "helper/Clock.h"\n#include "ui/Manager.h"\n'},
             ["src/engine/Engine.h:2: folder engine includes ui, which is above it",
              "src: include cycle between folders: engine -> ui -> engine"]),
            ("the longest listed folder decides: ui/core is above ui/effects",
             {"src/ui/effects/Fade.h": '#include "ui/core/View.h"\n'},
             ["src/ui/effects/Fade.h:1: folder ui/effects includes ui/core, which is above it",
              "src: include cycle between folders: ui/core -> ui/effects -> ui/core"]),
            ("a listed folder nested in another one is above it: host/sdl over host/core",
             {"src/host/core/Size.h": '#include "host/sdl/Window.h"\n'},
             ["src/host/core/Size.h:1: folder host/core includes host/sdl, which is above it",
              "src: include cycle between folders: host/core -> host/sdl -> host/core"]),
            ("an include outside every listed folder",
             {"src/helper/Clock.h": '#include "Clock.h"\n'},
             'src/helper/Clock.h:1: folder helper includes "Clock.h", whose folder is not in '
             "the list"),
            ("an include of an unlisted folder",
             {"src/helper/Clock.h": '#include "lobby/Seat.h"\n'},
             'src/helper/Clock.h:1: folder helper includes "lobby/Seat.h", whose folder is not '
             "in the list"),
            ("sources in an unlisted folder",
             {"src/lobby/Seat.cpp": '#include "helper/Clock.h"\n'},
             "src/lobby: folder lobby holds sources but is not in the list"),
            ("sources in an unlisted folder under a listed one",
             {"src/ui/core/extra/Glow.h": "#pragma once\n"},
             "src/ui/core/extra: folder ui/core/extra holds sources but is not in the list"),
            ("an included folder below whose library is not linked",
             {"src/ui/CMakeLists.txt": GOOD_CMAKE["src/ui/CMakeLists.txt"].replace(
                 " xq_engine", "")},
             "src/ui: includes engine, but xq_ui links none of xq_engine, directly or through "
             "what it links"),
            ("nor reached through what is linked",
             {"src/ui/CMakeLists.txt": GOOD_CMAKE["src/ui/CMakeLists.txt"].replace(
                 "xq_ui_core PUBLIC xq_host", "xq_ui_core PUBLIC xq_host_core")},
             "src/app/game: includes host/sdl, but xq_game links none of xq_host_sdl, "
             "directly or through what it links"),
            ("two files of the room that include each other",
             {"src/room/Board.h": '#include "room/Piece.h"\n',
              "src/room/Piece.h": '#include "room/Board.h"\n'},
             "src/room: include cycle between files: room/Board.h -> room/Piece.h -> room/Board.h"),
            ("a longer circle of the screens, named from its first file",
             {"src/screens/Menu.h": '#include "screens/Panel.h"\n',
              "src/screens/Panel.h": '#include "screens/Switch.h"\n',
              "src/screens/Panel.cpp": '#include "screens/Panel.h"\n',
              "src/screens/Switch.h": '#include "screens/Menu.h"\n'},
             "src/screens: include cycle between files: screens/Menu.h -> screens/Panel.h -> "
             "screens/Switch.h -> screens/Menu.h"),
        ]
        for label, changes, expected in cases:
            expected = [expected] if isinstance(expected, str) else expected
            with self.subTest(label):
                done = Checkout(with_changes(changes)).check()
                self.assertEqual(done.returncode, 1, done.stdout)
                problems = done.stderr.splitlines()
                self.assertEqual(problems[:-1], expected)
                self.assertTrue(problems[-1].startswith(f"layers: {len(expected)} problems in "),
                                problems[-1])

    def test_a_folder_with_two_libraries_counts_what_either_reaches(self):
        engine = GOOD_CMAKE["src/engine/CMakeLists.txt"].replace(
            "target_link_libraries(xq_engine PUBLIC xq_helper)",
            "add_library(xq_engine_tables STATIC Tables.cpp)\n"
            "target_link_libraries(xq_engine_tables PUBLIC xq_helper)")
        done = Checkout(with_changes({"src/engine/CMakeLists.txt": engine})).check()
        self.assertEqual(done.returncode, 0, done.stderr)

    def test_an_upward_include_is_not_also_reported_as_a_missing_link(self):
        done = Checkout(with_changes({"src/helper/Clock.h": '#include "engine/Engine.h"\n'})).check()
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.splitlines()[:-1], [
            "src/helper/Clock.h:1: folder helper includes engine, which is above it",
            "src: include cycle between folders: engine -> helper -> engine",
        ])


if __name__ == "__main__":
    unittest.main()
