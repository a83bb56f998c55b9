#!/usr/bin/env python3
"""Writes the text atlas of a skeleton page from the page's SVG source, so the atlas never drifts
from the art.

A page SVG (assets/art/skeleton/<name>/<name>.svg) holds one nested <svg> per body part:
    <svg id="head" x="10" y="4" width="104" height="96" data-pivot="50,88"> ... </svg>
id is the region name, x/y/width/height its rectangle on the page in base points (the PNG is
rendered at one pixel per point), data-pivot the joint inside the piece (used by the rig writer,
ignored here). The atlas lists the page (size, RGBA8888, Linear,Linear, no repeat) and every
region in page order with rotate false, xy, size, orig, offset 0,0 and index -1.

    tools/assets/skeleton_atlas.py PAGE.svg OUT.atlas
"""
import sys
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"


class Piece:
    def __init__(self, name, x, y, w, h, pivot):
        self.name, self.x, self.y, self.w, self.h, self.pivot = name, x, y, w, h, pivot


def whole(text, what):
    value = float(text)
    if value != int(value):
        raise ValueError(f"{what} is {text}: pieces must sit on whole points")
    return int(value)


def read_page(path):
    """(page width, page height, [Piece]) of a page SVG, pieces in document order."""
    root = ET.parse(path).getroot()
    pw, ph = whole(root.get("width"), "page width"), whole(root.get("height"), "page height")
    pieces = []
    for node in root.iter(SVG_NS + "svg"):
        if node is root or node.get("id") is None:
            continue
        name = node.get("id")
        where = f"{path}: piece '{name}'"
        x, y = whole(node.get("x", "0"), where + " x"), whole(node.get("y", "0"), where + " y")
        w, h = whole(node.get("width"), where + " width"), whole(node.get("height"), where + " height")
        pivot = tuple(float(v) for v in node.get("data-pivot", f"{w / 2},{h / 2}").split(","))
        pieces.append(Piece(name, x, y, w, h, pivot))
    check(path, pw, ph, pieces)
    return pw, ph, pieces


def check(path, pw, ph, pieces):
    names = set()
    for p in pieces:
        if p.name in names:
            raise ValueError(f"{path}: two pieces named '{p.name}'")
        names.add(p.name)
        if p.x < 0 or p.y < 0 or p.x + p.w > pw or p.y + p.h > ph:
            raise ValueError(f"{path}: piece '{p.name}' leaves the {pw}x{ph} page")
    for i, a in enumerate(pieces):
        for b in pieces[i + 1:]:
            if a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h:
                raise ValueError(f"{path}: pieces '{a.name}' and '{b.name}' overlap")


def atlas_text(page_png, pw, ph, pieces):
    lines = ["", page_png, f"size: {pw},{ph}", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for p in pieces:
        lines += [p.name, "  rotate: false", f"  xy: {p.x}, {p.y}", f"  size: {p.w}, {p.h}",
                  f"  orig: {p.w}, {p.h}", "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    svg, out = argv[1], argv[2]
    pw, ph, pieces = read_page(svg)
    png = svg.rsplit("/", 1)[-1].rsplit(".", 1)[0] + ".png"
    with open(out, "w", encoding="utf-8") as f:
        f.write(atlas_text(png, pw, ph, pieces))
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main(sys.argv))
