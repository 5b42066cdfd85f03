#!/usr/bin/env python3
"""Makes the browser game's fonts: Debian's font files cut down to the characters it can show.

The browser has no fontconfig and the page must stay small, so the game ships a fixed set of
faces (the table of src/host/web/FontLocator.cpp), each subset with fontTools to every
character of the assets (language files, configuration, puzzles) and of the game's sources
(notation, art, built-in texts, written out or as \\u escapes), plus the Latin, Vietnamese and
punctuation ranges a translated text may use. Then it checks the result: every such character
is in some shipped face, and the brush (Kai) face, which draws the pieces and the logo, has
every Chinese character of the art.

Usage: scripts/web-fonts.py OUTPUT_DIR [--root CHECKOUT]
Exits 1 naming the missing characters when the check fails.
"""

import argparse
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FONTS = Path("/usr/share/fonts")
# (file written, source file, family name inside it); the names match FontLocator's table.
FACES = [
    ("DejaVuSans.ttf", FONTS / "truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans"),
    ("DejaVuSans-Bold.ttf", FONTS / "truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans"),
    ("NotoSansCJKsc-Regular.otf", FONTS / "opentype/noto/NotoSansCJK-Regular.ttc",
     "Noto Sans CJK SC"),
    ("NotoSansCJKsc-Bold.otf", FONTS / "opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK SC"),
    ("ukai.ttf", FONTS / "truetype/arphic/ukai.ttc", "AR PL UKai CN"),
]
KAI = "ukai.ttf"
# Ranges any translated text may reach for: printable ASCII, Latin-1, Latin Extended-A and B,
# combining accents, Vietnamese, general punctuation, CJK punctuation and full-width forms.
RANGES = [(0x20, 0x7E), (0xA0, 0x24F), (0x300, 0x323), (0x1EA0, 0x1EF9), (0x2010, 0x2044),
          (0x3000, 0x303F), (0xFF01, 0xFF5E)]
TEXT_SUFFIXES = {".json", ".xml", ".txt", ".cpp", ".h"}


def is_han(point):
    return 0x3400 <= point <= 0x9FFF or 0xF900 <= point <= 0xFAFF


# A character a source writes as an escape (\u2713, \U0001F600) is shown all the same.
ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")


def characters_of(paths):
    found = set()
    for path in paths:
        if path.is_file() and path.suffix in TEXT_SUFFIXES:
            text = path.read_text(encoding="utf-8", errors="replace")
            found |= {ord(c) for c in text}
            found |= {int(short or long, 16) for short, long in ESCAPE.findall(text)}
    return {p for p in found if p >= 0x20 and p != 0xFFFD}


def family_of(font):
    name = font["name"]
    return name.getDebugName(16) or name.getDebugName(1)


def open_face(source, family):
    """The face of `family` in a font file or collection."""
    if source.suffix == ".ttc":
        for index, font in enumerate(TTCollection(str(source)).fonts):
            if family_of(font) == family:
                return index
        sys.exit(f"web-fonts: {source} holds no face of the family {family}")
    return 0


def make_face(out, source, family, points):
    index = open_face(source, family)
    options = subset.Options()
    options.font_number = index
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = True
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(font)
    subset.save_font(font, str(out), options)


def covered(path):
    return set(TTFont(str(path))["cmap"].getBestCmap().keys())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--root", default=Path(__file__).resolve().parent.parent, type=Path)
    options = parser.parse_args()
    root = options.root
    shown = characters_of(list((root / "assets").rglob("*")) + list((root / "src").rglob("*")))
    art = {p for p in characters_of((root / "src/art").rglob("*")) if is_han(p)}
    wanted = set(shown)
    for low, high in RANGES:
        wanted |= set(range(low, high + 1))
    out = Path(options.output)
    out.mkdir(parents=True, exist_ok=True)
    for file, source, family in FACES:
        if not source.is_file():
            sys.exit(f"web-fonts: {source} is missing (install fonts-dejavu-core, "
                     "fonts-noto-cjk and fonts-arphic-ukai)")
        make_face(out / file, source, family, wanted)
    everything = set()
    for file, _, _ in FACES:
        everything |= covered(out / file)
    missing = sorted(p for p in shown if p not in everything and not chr(p).isspace())
    kai_missing = sorted(art - covered(out / KAI))
    if missing or kai_missing:
        for label, points in (("any font", missing), ("the brush font", kai_missing)):
            if points:
                listed = " ".join(f"U+{p:04X} {chr(p)}" for p in points)
                print(f"web-fonts: not in {label}: {listed}", file=sys.stderr)
        sys.exit(1)
    total = sum((out / file).stat().st_size for file, _, _ in FACES)
    print(f"web-fonts: {len(FACES)} faces, {len(shown)} characters of the game covered, "
          f"{total / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
