#!/usr/bin/env python3
"""Checks that every JSON and XML document is read through the bounded readers.

Copying, comparing or walking a parsed document recurses once per level of nesting, so a
document from outside (the network, a stored file) is read only through Helper::BoundedJson
and Helper::BoundedXml (src/helper/), which refuse one nested too deep. This fails (exit 1),
naming file and line, when a source of src/ or tools/ calls a parser of its own:
nlohmann's json::parse, ordered_json::parse, basic_json<...>::parse, sax_parse and the binary
formats (from_cbor, from_msgpack, ...), also through an alias of the json types, or pugixml's
xml_document::load_string, load_file and load_buffer*. Comments are passed over.

Usage: scripts/check_bounded_readers.py [--root CHECKOUT]
"""

import argparse
import re
import sys
from pathlib import Path

CHECKOUT = Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tools")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
# The bounded readers themselves.
ALLOWED = {"src/helper/BoundedJson.cpp", "src/helper/BoundedXml.cpp"}

JSON_READERS = r"(?:parse|sax_parse|from_cbor|from_msgpack|from_ubjson|from_bjdata|from_bson)"
JSON_TYPES = [r"json", r"ordered_json", r"basic_json\s*<[^;]*?>"]
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:::)?(?:nlohmann\s*::\s*)?(?:ordered_)?json\s*;")
XML_LOAD = re.compile(r"\bload_(?:string|file|buffer(?:_inplace(?:_own)?)?)\s*\(")
LINE_COMMENT = re.compile(r"//.*")
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.S)


def without_comments(text):
    """The text with its comments blanked, keeping the line breaks (and so the line numbers)."""
    text = BLOCK_COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    return "\n".join(LINE_COMMENT.sub("", line) for line in text.split("\n"))


def json_call(types):
    names = "|".join(types)
    return re.compile(rf"(?<![\w:])(?:(?:::)?nlohmann\s*::\s*)?(?:{names})\s*::\s*"
                      rf"({JSON_READERS})\s*\(")


def problems_in(path, relative):
    text = without_comments(path.read_text(encoding="utf-8", errors="replace"))
    aliases = [re.escape(name) for name in ALIAS.findall(text)]
    json_pattern = json_call(JSON_TYPES + aliases)
    found = []
    for number, line in enumerate(text.split("\n"), start=1):
        for match in json_pattern.finditer(line):
            found.append(f"{relative}:{number}: calls {match.group(0).rstrip('( ')} outside the "
                         "bounded readers; read JSON through Helper::BoundedJson")
        for match in XML_LOAD.finditer(line):
            found.append(f"{relative}:{number}: calls {match.group(0).rstrip('( ')} outside the "
                         "bounded readers; read XML through Helper::BoundedXml")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=CHECKOUT,
                        help="the checkout to check (default: the one holding this script)")
    options = parser.parse_args()

    problems, count = [], 0
    for folder in FOLDERS:
        for path in sorted((options.root / folder).rglob("*")):
            if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
                continue
            relative = path.relative_to(options.root).as_posix()
            count += 1
            if relative not in ALLOWED:
                problems += problems_in(path, relative)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"bounded readers: {len(problems)} parser calls outside them", file=sys.stderr)
        return 1
    print(f"bounded readers: {count} sources, every document read through them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
