#!/usr/bin/env python3
"""The pictures of the two cookie stations: the pastry board, the dough in six stages from the lump
to the rolled-out sheet (one picture per stroke of the rolling pin), the rolling pin, and the baking
tray the cut cookies are laid on. The cutters, the raw, baked and cut-out shapes are the cookie
decorations' own pictures (tools/assets/snack_art.py); the oven is the bake stations' oven. One SVG
per picture under assets/art/imgs/snacks/cookie/; the build renders them to res/.

    tools/assets/cookie_art.py      (writes the SVGs; run it after editing a drawing here)

Sizes and the points the layouts rely on are in tools/assets/cookie_layouts.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import Pictures  # noqa: E402
from snack_art import DOUGH, INK, WOOD, drop_shadow, shape  # noqa: E402

DIR = "imgs/snacks/cookie/"
STEEL = ("#C3D0DA", "#9AAEBD", "#5E7385", "#EEF4F8")
PAPER = ("#FFF9EE", "#F0E4CE", "#D6C4A2", "#FFFFFF")
DOUGH_SIDE = ("#F7D58E", "#E8BF74", "#D3A55C", "#FFF1C8")
PIN = ("#F2C48A", "#DDA263", "#B87B42", "#FFE6C0")

# The dough canvas: every stage is drawn centred on (220, 150) of a 440 x 300 picture, so the
# stages lie on one another in the layout and each stroke only swaps which one shows.
DOUGH_W, DOUGH_H = 440, 300
STAGES = 6


def rounded(cx, cy, rx, ry, r):
    """A rounded rectangle of half sides rx, ry around (cx, cy) with corner radius r, as a path."""
    r = min(r, rx, ry)
    x0, x1, y0, y1 = cx - rx, cx + rx, cy - ry, cy + ry
    return (f"M{x0 + r:.1f} {y0:.1f} L{x1 - r:.1f} {y0:.1f} Q{x1:.1f} {y0:.1f} {x1:.1f} {y0 + r:.1f} "
            f"L{x1:.1f} {y1 - r:.1f} Q{x1:.1f} {y1:.1f} {x1 - r:.1f} {y1:.1f} L{x0 + r:.1f} {y1:.1f} "
            f"Q{x0:.1f} {y1:.1f} {x0:.1f} {y1 - r:.1f} L{x0:.1f} {y0 + r:.1f} Q{x0:.1f} {y0:.1f} {x0 + r:.1f} {y0:.1f} Z")


def superellipse(cx, cy, rx, ry, n, steps=96):
    """|x/rx|^n + |y/ry|^n = 1 around (cx, cy): an ellipse for n = 2, squarer as n grows."""
    pts = []
    for k in range(steps):
        a = 2 * math.pi * k / steps
        c, s = math.cos(a), math.sin(a)
        x = cx + rx * math.copysign(abs(c) ** (2 / n), c)
        y = cy + ry * math.copysign(abs(s) ** (2 / n), s)
        pts.append(f"{x:.1f},{y:.1f}")
    return "M" + " L".join(pts) + " Z"


def board():
    """480 x 320: the wooden pastry board lying on the worktop, floured in the middle."""
    top = shape(rounded(240, 150, 232, 140, 34), WOOD, shade=(-4, -8), hi="M40 40 Q46 20 80 16",
                extra="".join(f'<path d="M{30 + k * 10} {30 + k * 36} Q240 {18 + k * 36} {450 - k * 8} {34 + k * 36}" '
                              f'fill="none" stroke="{WOOD[2]}" stroke-width="2.5" opacity="0.45"/>' for k in range(8)))
    edge = shape("M10 160 L10 284 Q10 312 44 312 L436 312 Q470 312 470 284 L470 160 Z", WOOD, shade=None)
    hole = f'<ellipse cx="440" cy="150" rx="10" ry="18" fill="{WOOD[2]}" stroke="{INK}" stroke-width="2.5"/>'
    flour = f'<ellipse cx="230" cy="156" rx="190" ry="110" fill="#FFFFFF" opacity="0.22"/>' + "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.55"/>'
        for x, y, r in [(70, 80, 3), (96, 232, 2.5), (370, 70, 3), (400, 230, 2.5), (150, 50, 2), (310, 258, 2)])
    return drop_shadow(244, 306, 230, 12) + edge + top + hole + flour


def dough(stage):
    """The dough after `stage` strokes: a round lump (0) that each stroke spreads wider and flatter,
    until (5) it is the rolled-out sheet, about 400 x 250 and thin, that the cookies are cut from."""
    t = stage / (STAGES - 1)
    rx, ry = 92 + t * 112, 64 + t * 62
    side = 34 - t * 28                     # how much of the dough's side shows under its top
    n = 2.0 + 3.6 * t                      # round lump to a sheet with rounded corners
    cx, cy = DOUGH_W / 2, DOUGH_H / 2 - side / 2
    out = drop_shadow(cx + 4, cy + ry + side - 2, rx * 0.98, 10 - t * 4)
    out += shape(superellipse(cx, cy + side, rx, ry, n), DOUGH_SIDE, shade=None, stroke=3)
    hi = f"M{cx - rx * 0.62:.0f} {cy - ry * 0.42:.0f} Q{cx - rx * 0.5:.0f} {cy - ry * 0.74:.0f} {cx - rx * 0.18:.0f} {cy - ry * 0.8:.0f}"
    out += shape(superellipse(cx, cy, rx, ry, n), DOUGH, shade=(-3, -5 + t * 3), hi=hi, hi_w=6 - t * 2)
    # The pin's tracks across the sheet, fainter as it gets smooth; a few specks of flour.
    for k in range(stage):
        y = cy - ry * 0.6 + k * ry * 0.3
        out += (f'<path d="M{cx - rx * 0.8:.0f} {y:.0f} Q{cx:.0f} {y + 5:.0f} {cx + rx * 0.8:.0f} {y:.0f}" fill="none" '
                f'stroke="{DOUGH[2]}" stroke-width="2" opacity="{0.35 - 0.04 * k:.2f}" stroke-linecap="round"/>')
    for x, y in [(-0.5, -0.2), (0.3, -0.4), (0.55, 0.3), (-0.2, 0.45), (0.05, 0.05), (-0.65, 0.35)]:
        out += f'<circle cx="{cx + x * rx:.1f}" cy="{cy + y * ry:.1f}" r="2" fill="{DOUGH[2]}" opacity="0.7"/>'
    if stage == 0:
        out += f'<ellipse cx="{cx - 24}" cy="{cy - 26}" rx="24" ry="11" fill="{DOUGH[3]}" opacity="0.8"/>'
    return out


def rolling_pin():
    """320 x 74: the wooden rolling pin lying across, its roller 212 long with a handle at each end."""
    roller = shape("M62 12 L258 12 Q270 12 270 37 Q270 62 258 62 L62 62 Q50 62 50 37 Q50 12 62 12 Z", PIN,
                   shade=(0, -8), hi="M66 22 L250 22", hi_w=5,
                   extra=f'<path d="M62 50 L258 50" stroke="{PIN[2]}" stroke-width="3" opacity="0.5"/>')
    left = shape("M8 28 Q8 22 16 22 L50 26 L50 48 L16 52 Q8 52 8 46 Z", WOOD, shade=(0, -4), hi="M14 30 L40 30", hi_w=3)
    right = shape("M312 28 Q312 22 304 22 L270 26 L270 48 L304 52 Q312 52 312 46 Z", WOOD, shade=(0, -4),
                  hi="M280 30 L306 30", hi_w=3)
    flour = "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#FFFFFF" opacity="0.7"/>'
                    for x, y in [(90, 40), (130, 30), (170, 46), (214, 34), (236, 44)])
    return left + right + roller + flour


def tray():
    """330 x 220: the baking tray seen from the front and above, its paper 270 x 150 around (165, 104);
    the four cookies lie on the paper."""
    rim = shape(rounded(165, 110, 158, 100, 22), STEEL, shade=(-4, -6), hi="M24 40 Q26 16 50 14")
    inner = shape(rounded(165, 106, 140, 84, 14), STEEL, shade=(3, 5), stroke=2.5)
    paper = shape(rounded(165, 104, 128, 74, 8), PAPER, shade=(-2, -3), stroke=2,
                  extra="".join(f'<path d="M{48 + k * 30} 32 L{40 + k * 30} 178" stroke="{PAPER[2]}" stroke-width="1.5" '
                                f'opacity="0.5"/>' for k in range(9)))
    lip = shape("M8 116 L8 196 Q8 216 30 216 L300 216 Q322 216 322 196 L322 116 Z", STEEL, shade=None)
    return drop_shadow(168, 212, 156, 8) + lip + rim + inner + paper


def pictures():
    out = Pictures("cookie_art.py")

    def put(name, w, h, body, note):
        out.put(DIR + name, w, h, body, note)

    put("board.svg", 480, 320, board(), "The pastry board on the worktop, 480 x 320, floured in its middle.")
    for stage in range(STAGES):
        what = "the lump of dough" if stage == 0 else \
            "the rolled-out sheet" if stage == STAGES - 1 else f"the dough after {stage} strokes of the pin"
        put(f"dough_{stage}.svg", DOUGH_W, DOUGH_H, dough(stage),
            f"{what[0].upper() + what[1:]}, centred on (220, 150) of 440 x 300.")
    put("rolling_pin.svg", 320, 74, rolling_pin(), "The rolling pin, 320 x 74.")
    put("tray.svg", 330, 220, tray(), "The baking tray, 330 x 220: its paper 256 x 148 around (165, 104).")
    return out


def main():
    print(f"{pictures().write()} pictures")
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main())
