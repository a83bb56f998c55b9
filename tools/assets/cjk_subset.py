#!/usr/bin/env python3
"""Cuts the bold Chinese face down to the characters the game writes: every character of the
text resources given (the message and login tables, the layouts, ...) and printable ASCII, so a
bold label mixing digits and Chinese ("x3 金币") stays in one face. The rest of the collection's
tens of thousands of glyphs never reach the game.

    cjk_subset.py --font COLLECTION.ttc --face N --out OUT.otf TEXT_FILE...

Needs fontTools (the Debian package python3-fonttools). The output depends on the inputs alone:
the same files make the same bytes.
"""
import argparse
import sys


def characters_of(paths):
    """Printable ASCII and every non-ASCII character of the files (read as UTF-8)."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8", errors="ignore") as f:
            chars.update(c for c in f.read() if ord(c) > 0x7F and c.isprintable())
    return chars


def subset(font_path, face, out_path, chars):
    from fontTools import subset as ftsubset
    from fontTools.ttLib import TTFont

    options = ftsubset.Options()
    options.name_IDs = ["*"]  # the family and style names the text layout reports
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False  # the same inputs give the same bytes
    font = TTFont(font_path, fontNumber=face, lazy=False, recalcTimestamp=False)
    subsetter = ftsubset.Subsetter(options=options)
    subsetter.populate(unicodes=sorted(ord(c) for c in chars))
    subsetter.subset(font)
    font.save(out_path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("--font", required=True)
    parser.add_argument("--face", type=int, default=0)
    parser.add_argument("--out", required=True)
    parser.add_argument("texts", nargs="+")
    args = parser.parse_args(argv)
    subset(args.font, args.face, args.out, characters_of(args.texts))
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main(sys.argv[1:]))
