#!/usr/bin/env python3
"""Tests of scripts/check_bounded_readers.py on small made-up checkouts."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = (Path(__file__).resolve().parent.parent.parent / "scripts" /
          "check_bounded_readers.py")

# The bounded readers call the parsers; everything else calls the bounded readers.
GOOD_FILES = {
    "src/helper/BoundedJson.cpp": "auto d = Json::parse(text);\nnlohmann::json::parse(t);\n",
    "src/helper/BoundedXml.cpp": "document.load_buffer(text.data(), text.size());\n",
    "src/config/Reader.cpp": ("auto d = Helper::BoundedJson::Parse(text, name, error);\n"
                              "// json::parse(text) would recurse on the copy\n"
                              "/* document.load_string(\"x\") */ x.parse_number(1);\n"
                              "const auto n = parser.parse(words);\n"),
    "tools/puzzles/Pack.cpp": "auto d = Helper::BoundedJson::Parse(text, path, error);\n",
    "tests/config/ReaderTest.cpp": "const auto d = nlohmann::json::parse(\"{}\");\n",
}


def check(files):
    with tempfile.TemporaryDirectory() as directory:
        root = Path(directory)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, str(SCRIPT), "--root", str(root)],
                              capture_output=True, text=True, check=False)


class CheckBoundedReadersTest(unittest.TestCase):
    def test_a_checkout_reading_through_the_bounded_readers_passes(self):
        done = check(GOOD_FILES)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout,
                         "bounded readers: 4 sources, every document read through them\n")

    def test_each_parser_call_outside_the_bounded_readers_is_named_with_file_and_line(self):
        json_advice = "outside the bounded readers; read JSON through Helper::BoundedJson"
        xml_advice = "outside the bounded readers; read XML through Helper::BoundedXml"
        cases = [
            ("json::parse", "src/config/A.cpp", "int x;\nauto d = json::parse(text);\n",
             f"src/config/A.cpp:2: calls json::parse {json_advice}"),
            ("qualified", "src/engine/A.h", "auto d = nlohmann::json::parse(in, nullptr, false);",
             f"src/engine/A.h:1: calls nlohmann::json::parse {json_advice}"),
            ("ordered", "src/services/A.cpp", "auto d = nlohmann::ordered_json::parse (t);",
             f"src/services/A.cpp:1: calls nlohmann::ordered_json::parse {json_advice}"),
            ("basic_json", "src/ui/A.cpp", "auto d = nlohmann::basic_json<>::parse(t);",
             f"src/ui/A.cpp:1: calls nlohmann::basic_json<>::parse {json_advice}"),
            ("a binary format", "src/ui/A.cpp", "auto d = json::from_cbor(bytes);",
             f"src/ui/A.cpp:1: calls json::from_cbor {json_advice}"),
            ("sax", "src/ui/A.cpp", "json::sax_parse(text, &handler);",
             f"src/ui/A.cpp:1: calls json::sax_parse {json_advice}"),
            ("an alias", "src/room/A.cpp", "using Doc = nlohmann::json;\nauto d = Doc::parse(t);",
             f"src/room/A.cpp:2: calls Doc::parse {json_advice}"),
            ("in a tool", "tools/puzzles/Pack.cpp", "return nlohmann::json::parse(in);",
             f"tools/puzzles/Pack.cpp:1: calls nlohmann::json::parse {json_advice}"),
            ("pugixml", "src/localization/R.cpp", "document.load_buffer(t.data(), t.size());",
             f"src/localization/R.cpp:1: calls load_buffer {xml_advice}"),
            ("pugixml in place", "src/localization/R.cpp", "d.load_buffer_inplace(b, n);",
             f"src/localization/R.cpp:1: calls load_buffer_inplace {xml_advice}"),
            ("pugixml from a file", "src/art/R.cpp", "d.load_file(path);",
             f"src/art/R.cpp:1: calls load_file {xml_advice}"),
            ("pugixml from a text", "src/art/R.cpp", "pugi::xml_document d; d.load_string(s);",
             f"src/art/R.cpp:1: calls load_string {xml_advice}"),
            ("after a block comment", "src/art/R.cpp", "/* a\nb */ d.load_string(s);",
             f"src/art/R.cpp:2: calls load_string {xml_advice}"),
        ]
        for label, name, text, problem in cases:
            with self.subTest(label):
                done = check({**GOOD_FILES, name: text})
                self.assertEqual(done.returncode, 1, done.stdout)
                self.assertEqual(done.stderr.splitlines(),
                                 [problem, "bounded readers: 1 parser calls outside them"])


if __name__ == "__main__":
    unittest.main()
