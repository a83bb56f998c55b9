#!/usr/bin/env python3
"""Writes the hall's routes and dots from the floor plan in geometry.py:

  res/config/Pot.json       every named point with the z-order a customer takes there
  res/config/DeskPath.json  the customers' ways in and out, as the customer code walks them
  res/config/Path.json      the same ways point by point (PathID = 100 x bar slot + way id)
  res/ui/UI_Hall_Path.csb   "Panel_Path" with a "Dot_<n>" (tag n) at every point, and the plan
                            of the furniture and floor that the routes keep clear of
  docs/hall.svg, hall.png   the plan picture
  docs/hall.md              the generated tables between its markers

Usage: python3 tools/hall/make_hall.py [--check]   (--check writes nothing and fails if a file
is not what this script would write). Python standard library only; rsvg-convert for the PNG.
"""

import json
import os
import shutil
import subprocess
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import geometry as g  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Step codes of the customer code.
PLACE, WALK, BAR, OPEN, CLOSE, SIT = 0, 1, 2, 3, 4, 5
SEATS = range(1, 9)
SLOTS = range(1, 5)

# --- points -------------------------------------------------------------------------------


@dataclass
class Dot:
    n: int
    x: int
    y: int
    z: int
    what: str


def desk_of(seat):
    return (seat + 1) // 2


def is_front(seat):
    return g.DESKS[desk_of(seat)][1] == g.FRONT_ROW


def seat_facing(seat):
    """Seat 2d-1 sits left of its desk and faces right; seat 2d faces left."""
    return 1 if seat % 2 == 1 else -1


def chair_x(seat):
    return g.DESKS[desk_of(seat)][0] - seat_facing(seat) * g.CHAIR_OFFSET


# Dot numbers: the by-name dot map of the paths only reads Dot_0 .. Dot_30.
OUTSIDE, THRESHOLD, INSIDE = 1, 2, 3
TURN_TOP, TURN_BOTTOM = 12, 13


def bar_aisle(slot):
    return 3 + slot


def bar_slot(slot):
    return 7 + slot


def approach(seat):
    return 13 + seat


def chair(seat):
    return 21 + seat


def snack_spot(seat):
    return 30 + seat


def desk_z(desk):
    return g.Z["front_desk"] if g.DESKS[desk][1] == g.FRONT_ROW else g.Z["back_desk"]


def make_dots():
    lane, z = g.MAIN_AISLE, g.Z
    dots = [
        Dot(OUTSIDE, g.DOOR["outside"], lane, z["aisle"], "outside, out of sight: start and end"),
        Dot(THRESHOLD, g.DOOR["threshold"], lane, z["aisle"], "outside the door: it opens"),
        Dot(INSIDE, g.DOOR["inside"], lane, z["aisle"], "inside the door: it closes"),
    ]
    for slot in SLOTS:
        x = g.BAR["slots"][slot - 1]
        dots.append(Dot(bar_aisle(slot), x, lane, z["aisle"], f"main aisle below bar slot {slot}"))
    for slot in SLOTS:
        x = g.BAR["slots"][slot - 1]
        dots.append(Dot(bar_slot(slot), x, g.BAR_LINE, z["at_bar"], f"bar slot {slot}"))
    dots.append(Dot(TURN_TOP, g.FRONT_TURN, lane, z["aisle"], "main aisle: turn to the front"))
    dots.append(Dot(TURN_BOTTOM, g.FRONT_TURN, g.FRONT_AISLE, z["front_aisle"],
                    "front aisle, left end"))
    for seat in SEATS:
        if is_front(seat):
            dots.append(Dot(approach(seat), chair_x(seat), g.FRONT_AISLE, z["front_aisle"],
                            f"front aisle below chair {seat}"))
        else:
            dots.append(Dot(approach(seat), chair_x(seat), lane, z["aisle"],
                            f"main aisle below chair {seat}"))
    for seat in SEATS:
        row = g.DESKS[desk_of(seat)][1]
        zz = z["front_seated"] if is_front(seat) else z["back_seated"]
        dots.append(Dot(chair(seat), chair_x(seat), row, zz, f"chair {seat} (seated)"))
    for seat in SEATS:
        cx, row = g.DESKS[desk_of(seat)]
        x = cx - seat_facing(seat) * g.SNACK_SPOT[0]
        dots.append(Dot(snack_spot(seat), x, row + g.SNACK_SPOT[1], desk_z(desk_of(seat)),
                        f"snack and dish of seat {seat} on desk {desk_of(seat)}"))
    return dots


DOTS = make_dots()
BY_N = {d.n: d for d in DOTS}

# --- routes -------------------------------------------------------------------------------


def walk(route, n, facing=None):
    """A walking step; moving sideways the customer faces where it goes, else as told."""
    last = BY_N[route[-1][0]]
    dx = BY_N[n].x - last.x
    route.append((n, WALK, (1 if dx > 0 else -1) if dx else facing))


def way_in(seat, slot):
    face_waiter = 1 if g.BAR["slots"][slot - 1] < g.BAR["waiter"] else -1
    r = [(OUTSIDE, PLACE, 1)]
    walk(r, THRESHOLD)
    r.append((THRESHOLD, OPEN, 1))
    walk(r, INSIDE)
    r.append((INSIDE, CLOSE, 1))
    walk(r, bar_aisle(slot))
    walk(r, bar_slot(slot), face_waiter)
    r.append((bar_slot(slot), BAR, face_waiter))
    walk(r, bar_aisle(slot), 1)
    if is_front(seat):
        walk(r, TURN_TOP)
        walk(r, TURN_BOTTOM, 1)
    walk(r, approach(seat))
    walk(r, chair(seat), seat_facing(seat))
    r.append((chair(seat), SIT, seat_facing(seat)))
    return r


def way_out(seat):
    r = [(chair(seat), PLACE, -1)]
    walk(r, approach(seat), -1)
    if is_front(seat):
        walk(r, TURN_BOTTOM)
        walk(r, TURN_TOP, -1)
    walk(r, INSIDE)
    r.append((INSIDE, OPEN, -1))
    walk(r, THRESHOLD)
    r.append((THRESHOLD, CLOSE, -1))
    walk(r, OUTSIDE)
    # A walk that ends a way does not move the customer: standing still there ends it.
    r.append((OUTSIDE, PLACE, -1))
    return r


def routes():
    """(way id, bar slot, is the way out, steps) in table order."""
    out = []
    for seat in SEATS:
        for back in (False, True):
            for slot in SLOTS:
                steps = way_out(seat) if back else way_in(seat, slot)
                out.append((2 * seat - 1 + back, slot, back, steps))
    return out


def walk_seconds(steps):
    t, pos = 0.0, None
    for n, code, _ in steps:
        d = BY_N[n]
        if code == WALK and pos is not None:
            t += (abs(d.x - pos.x) + abs(d.y - pos.y)) / g.WALK_SPEED
        if code in (PLACE, WALK, SIT):
            pos = d
    return t


# --- tables -------------------------------------------------------------------------------


def rows(records):
    return "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in records) + "\n]\n"


def brace(values):
    return "{" + ",".join(str(v) for v in values) + "}"


def pot_json():
    return rows({"ID": d.n, "Dot": f"Dot_{d.n}", "Zorder": d.z} for d in DOTS)


def desk_path_json():
    records = []
    for way, slot, back, steps in routes():
        records.append({
            "ID": way, "DeskTag": slot,
            "Pots": brace(s[0] for s in steps),
            "Actions": brace(s[1] for s in steps),
            "ScaleXs": brace(s[2] for s in steps),
            "Delay": 0, "IsBack": int(back),
        })
    return rows(records)


def path_json():
    records = []
    for way, slot, back, steps in routes():
        for i, (n, code, facing) in enumerate(steps):
            records.append({
                "PathID": 100 * slot + way, "Index": i, "Action": code, "Dot": f"Dot_{n}",
                "Zorder": BY_N[n].z, "ScaleX": facing, "Delay": 0, "IsBack": int(back),
            })
    return rows(records)


# --- layout -------------------------------------------------------------------------------


def panel(name, x, y, w, h, **extra):
    node = {"type": "Panel", "name": name, "position": [x, y], "size": [w, h]}
    node.update(extra)
    return node


def furniture():
    """Picture boxes with the z-orders the hall gives them; desks carry the seats' snack and
    dish placeholders at the place the hall layout puts them (desk-local points)."""
    z = g.Z
    x, y, w, h = g.DOOR["box"]
    pieces = [panel("Img_Door", x, y, w, h, z=z["door"])]
    x, y, w, h = g.BAR["box"]
    pieces.append(panel("Img_Bar", x, y, w, h, z=z["bar"]))
    pieces.append({"type": "Node", "name": "Img_Waiter", "position": [g.BAR["waiter"], 320],
                   "z": z["waiter"]})
    dw, dh, below = g.DESK_BOX
    for desk, (cx, row) in g.DESKS.items():
        spots = []
        for seat in (2 * desk - 1, 2 * desk):
            d = BY_N[snack_spot(seat)]
            local = [d.x - (cx - dw // 2), d.y - (row - below)]
            spots.append({"type": "Node", "name": f"FileNode_Snake{seat}", "position": local})
            spots.append({"type": "Node", "name": f"FileNode_Snake{seat}_0", "position": local})
        pieces.append(panel(f"Img_Desk{desk}", cx, row - below, dw, dh, anchor=[0.5, 0],
                            z=desk_z(desk), children=spots))
    cw, ch, below = g.CHAIR_BOX
    for seat in SEATS:
        d = BY_N[chair(seat)]
        zz = z["front_chair"] if is_front(seat) else z["back_chair"]
        pieces.append(panel(f"Img_Chair{seat}", d.x, d.y - below, cw, ch, anchor=[0.5, 0], z=zz))
    return pieces


def floor():
    """Footprints on the floor: no route goes through one, but a customer's own chair."""
    x, y, w, h = g.BAR["floor"]
    out = [panel("Img_Bar", x, y, w, h)]
    fw, fd = g.DESK_FLOOR
    for desk, (cx, row) in g.DESKS.items():
        out.append(panel(f"Img_Desk{desk}", cx - fw // 2, row - fd // 2, fw, fd))
    cw, cd = g.CHAIR_FLOOR
    for seat in SEATS:
        d = BY_N[chair(seat)]
        out.append(panel(f"Img_Chair{seat}", d.x - cw // 2, d.y - cd // 2, cw, cd))
    return out


def walkable():
    street = -g.DOOR["outside"] + 2 * g.BODY_HALF_WIDTH
    return [panel("Floor", 0, 0, g.HALL_SIZE[0], g.WALL_BASE),
            panel("Street", -street, g.MAIN_AISLE - 15, street, 30)]


def layout_json():
    w, h = g.HALL_SIZE
    dots = [{"type": "Panel", "name": f"Dot_{d.n}", "tag": d.n, "position": [d.x, d.y],
             "size": [12, 12], "anchor": [0.5, 0.5], "backgroundColor": [255, 194, 75],
             "backgroundOpacity": 255} for d in DOTS]
    body = [g.BODY_HALF_WIDTH * 2, g.BODY_HEIGHT]
    doc = {
        "comment": "The hall's named points (written by tools/hall/make_hall.py from "
                   "tools/hall/geometry.py; see docs/hall.md). Read for coordinates only: "
                   "Panel_Path holds a Dot_<n> with tag n at every point of the customers' "
                   "routes and dish spots; Panel_Furniture, Panel_Floor and Panel_Walkable are "
                   "the plan the routes keep to (picture boxes with their z-orders, footprints "
                   "on the floor, where feet may go). Panel_Body is a standing customer's box.",
        "root": {"type": "Node", "name": "Root", "size": [w, h], "children": [
            panel("Panel_Path", 0, 0, w, h, children=dots),
            panel("Panel_Furniture", 0, 0, w, h, visible=False, children=furniture()),
            panel("Panel_Floor", 0, 0, w, h, visible=False, children=floor()),
            panel("Panel_Walkable", 0, 0, w, h, visible=False, children=walkable()),
            panel("Panel_Body", -body[0] // 2, 0, body[0], body[1], visible=False),
        ]},
    }
    return compact_json(doc) + "\n"


def compact_json(value, indent=0):
    """Nodes one to a line at their depth, short values inline: diff-friendly and readable."""
    pad = "  " * indent
    if isinstance(value, dict) and "children" in value:
        head = {k: v for k, v in value.items() if k != "children"}
        inner = json.dumps(head, ensure_ascii=False)[:-1]
        kids = ",\n".join(compact_json(c, indent + 1) for c in value["children"])
        return f'{pad}{inner}, "children": [\n{kids}\n{pad}]}}'
    if isinstance(value, dict) and "root" in value:
        parts = [f'  "{k}": {json.dumps(v, ensure_ascii=False)}' for k, v in value.items()
                 if k != "root"]
        parts.append('  "root": ' + compact_json(value["root"], 1).lstrip())
        return "{\n" + ",\n".join(parts) + "\n}"
    return pad + json.dumps(value, ensure_ascii=False)


# --- picture ------------------------------------------------------------------------------

INK, WOOD, CREAM = "#5B3A24", "#CD8442", "#FFF6E0"


def svg():
    w, h = g.HALL_SIZE
    left, top, bottom = 330, 40, 60
    vw, vh = w + left + 20, h + top + bottom

    def X(x):
        return x + left

    def Y(y):
        return top + h - y

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{vw}" height="{vh}" '
           f'viewBox="0 0 {vw} {vh}" font-family="DejaVu Sans" font-size="15">',
           f'<rect width="{vw}" height="{vh}" fill="#FFFFFF"/>',
           f'<rect x="{X(0)}" y="{Y(h)}" width="{w}" height="{h - g.WALL_BASE}" fill="{CREAM}"/>',
           f'<rect x="{X(0)}" y="{Y(g.WALL_BASE)}" width="{w}" height="{g.WALL_BASE}" '
           f'fill="#F1DDB4"/>',
           f'<rect x="{X(-320)}" y="{Y(g.MAIN_AISLE + 15)}" width="320" height="30" '
           f'fill="#DDEFD0"/>',
           f'<text x="{X(-310)}" y="{Y(g.MAIN_AISLE + 25)}">street</text>',
           f'<text x="{X(10)}" y="{Y(h - 24)}" font-size="20">Hall {w} x {h}: back wall above '
           f'y = {g.WALL_BASE}, floor below (higher = further back)</text>']
    for sx, label in ((960, "960: first screen, 3:2"), (1138, "1138: 16:9")):
        out.append(f'<line x1="{X(sx)}" y1="{Y(h)}" x2="{X(sx)}" y2="{Y(0)}" stroke="#3682B8" '
                   f'stroke-dasharray="8 6"/>')
        out.append(f'<text x="{X(sx) + 6}" y="{Y(h - 50)}" fill="#3682B8">{label}</text>')
    lay = json.loads(layout_json())["root"]["children"]
    for c in lay[1]["children"]:
        if c["type"] != "Panel":
            x, y = c["position"]
            out.append(f'<circle cx="{X(x)}" cy="{Y(y)}" r="10" fill="#72C8EE"/>'
                       f'<text x="{X(x) + 14}" y="{Y(y) + 5}">waiter z{c["z"]}</text>')
            continue
        x, y = c["position"]
        cw, ch = c["size"]
        ax = c.get("anchor", [0, 0])[0]
        x -= ax * cw
        out.append(f'<rect x="{X(x)}" y="{Y(y + ch)}" width="{cw}" height="{ch}" fill="{WOOD}" '
                   f'fill-opacity="0.25" stroke="{WOOD}" stroke-width="2"/>')
        short = c["name"].replace("Img_", "")
        out.append(f'<text x="{X(x) + 3}" y="{Y(y + ch) + 16}" font-size="13">{short} '
                   f'z{c["z"]}</text>')
    for c in lay[2]["children"]:
        x, y = c["position"]
        cw, ch = c["size"]
        out.append(f'<rect x="{X(x)}" y="{Y(y + ch)}" width="{cw}" height="{ch}" fill="{INK}" '
                   f'fill-opacity="0.45"/>')
    segments = set()
    for _, _, _, steps in routes():
        prev = None
        for n, code, _ in steps:
            if code == WALK and prev is not None and prev != n:
                segments.add(tuple(sorted((prev, n))))
            if code in (PLACE, WALK, SIT):
                prev = n
    for a, b in sorted(segments):
        p, q = BY_N[a], BY_N[b]
        out.append(f'<line x1="{X(p.x)}" y1="{Y(p.y)}" x2="{X(q.x)}" y2="{Y(q.y)}" '
                   f'stroke="#4B9236" stroke-width="4" stroke-linecap="round"/>')
    for d in DOTS:
        colour = "#F57A74" if d.n >= 30 else "#FFC24B"
        out.append(f'<circle cx="{X(d.x)}" cy="{Y(d.y)}" r="11" fill="{colour}" stroke="{INK}" '
                   f'stroke-width="2"/><text x="{X(d.x)}" y="{Y(d.y) + 5}" font-size="12" '
                   f'text-anchor="middle">{d.n}</text>')
    legend = ("green: walkways; yellow: route dots (Dot_n, tag n); red: snack and dish spots; "
              "wood boxes: pictures with z-order; dark: floor footprints")
    out.append(f'<text x="{X(0)}" y="{vh - 20}" font-size="18">{legend}</text>')
    out.append("</svg>\n")
    return "\n".join(out)


# --- the document's tables -----------------------------------------------------------------

BEGIN, END = "<!-- BEGIN make_hall.py -->", "<!-- END make_hall.py -->"


def doc_tables():
    lines = ["| Dot (tag) | x | y | z | What |", "|---|---|---|---|---|"]
    lines += [f"| Dot_{d.n} | {d.x} | {d.y} | {d.z} | {d.what} |" for d in DOTS]
    lines += ["", "| Seat | Desk | Chair point | Faces | Snack/dish spot (hall) | "
              "In desk (FileNode_Snake<n>, _0) | Longest way in | Way out |",
              "|---|---|---|---|---|---|---|---|"]
    dw, _, below = g.DESK_BOX
    for seat in SEATS:
        c, s = BY_N[chair(seat)], BY_N[snack_spot(seat)]
        cx, row = g.DESKS[desk_of(seat)]
        local = (s.x - (cx - dw // 2), s.y - (row - below))
        longest = max(walk_seconds(way_in(seat, slot)) for slot in SLOTS)
        face = "right" if seat_facing(seat) > 0 else "left"
        lines.append(f"| {seat} | {desk_of(seat)} | ({c.x}, {c.y}) | {face} | ({s.x}, {s.y}) | "
                     f"({local[0]}, {local[1]}) | {longest:.1f} s | "
                     f"{walk_seconds(way_out(seat)):.1f} s |")
    return "\n".join(lines)


def with_doc_tables(text):
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        return text
    return text[:start + len(BEGIN)] + "\n" + doc_tables() + "\n" + text[end:]


# --- writing ------------------------------------------------------------------------------


def outputs():
    files = {
        "res/config/Pot.json": pot_json(),
        "res/config/DeskPath.json": desk_path_json(),
        "res/config/Path.json": path_json(),
        "res/ui/UI_Hall_Path.csb": layout_json(),
        "docs/hall.svg": svg(),
    }
    doc = os.path.join(ROOT, "docs/hall.md")
    if os.path.exists(doc):
        with open(doc, encoding="utf-8") as f:
            files["docs/hall.md"] = with_doc_tables(f.read())
    return files


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for rel, text in outputs().items():
        path = os.path.join(ROOT, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    png = os.path.join(ROOT, "docs/hall.png")
    if not check and ("docs/hall.svg" in stale or not os.path.exists(png)):
        if shutil.which("rsvg-convert"):
            subprocess.run(["rsvg-convert", "-o", png, os.path.join(ROOT, "docs/hall.svg")],
                           check=True)
        else:
            print("rsvg-convert not found: docs/hall.png not remade")
    for rel in stale:
        print(("differs: " if check else "wrote ") + rel)
    longest = max(walk_seconds(s) for _, _, _, s in routes())
    print(f"{len(DOTS)} dots, {len(routes())} ways; the longest takes {longest:.1f} s")
    return 1 if check and stale else 0


if __name__ == "__main__":
    if {"--help", "-h"} & set(sys.argv[1:]):
        print(__doc__.strip())
        sys.exit(0)
    sys.exit(main())
