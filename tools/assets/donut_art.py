#!/usr/bin/env python3
"""The pictures of the two donut stations: the fryer (its steel body, the oil bath, the timer bar, its
fill and its marker), the donuts in the oil (raw, frying, fried) and on the plate (raw, fried), the
long plate, the decorating machine (body, nozzle, button and its lamp) and the conveyor belt. The
switch is the oven's knob. One SVG per picture under assets/art/imgs/snacks/donut/; the build
renders them to res/.

    tools/assets/donut_art.py      (writes the SVGs; run it after editing a drawing here)

Sizes and the points the layouts rely on are in tools/assets/donut_layouts.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import Pictures  # noqa: E402
from snack_art import (BAKED, CHOC, CREAM, DOUGH, GOLD, HONEY, INK, SKY, STRAW,  # noqa: E402
                       donut_base, drop_shadow, ellipse, shape)

DIR = "imgs/snacks/donut/"
STEEL = ("#D3F1FF", "#A9D8EE", "#3682B8", "#FFFFFF")
OIL = ("#FFD56A", "#F5B02E", "#C97A1A", "#FFF1B8")


def scaled(body, s, w=160):
    """A 160 x 160 donut drawing scaled to s of its size inside a box of w * s."""
    return f'<g transform="scale({s})">{body}</g>'


def fried_tint(level):
    """The donut in the oil: raw dough, golden while frying, brown once fried (100 x 100)."""
    body = donut_base(raw=level == 0)
    if level == 1:
        body += ('<path d="M80 8 A72 72 0 1 1 79.9 8 Z M80 60 A20 20 0 1 0 80.1 60 Z" fill="#F5B02E" '
                 'opacity="0.35" fill-rule="evenodd"/>')
    if level == 2:
        body += ('<path d="M80 8 A72 72 0 1 1 79.9 8 Z M80 60 A20 20 0 1 0 80.1 60 Z" fill="#A8612F" '
                 'opacity="0.18" fill-rule="evenodd"/>')
    bubbles = ""
    if level >= 1:
        for (x, y, r) in ((18, 30, 6), (140, 40, 5), (24, 130, 5), (138, 126, 7), (80, 150, 4), (150, 84, 4)):
            bubbles += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{OIL[3]}" stroke="{OIL[2]}" stroke-width="1.6"/>'
                        f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#FFFFFF"/>')
    return scaled(body + bubbles, 100 / 160)


def plate_donut(fried):
    return scaled(drop_shadow(84, 150, 62, 8) + donut_base(raw=not fried), 100 / 160)


def fryer():
    """520 x 300: the steel fryer; the oil bath's inside spans x 40..480, y 40..190 (from the top)."""
    body = shape("M16 70 Q16 24 60 24 L460 24 Q504 24 504 70 L504 266 Q504 288 482 288 L38 288 Q16 288 16 266 Z",
                 STEEL, shade=(-3, -6), hi="M36 70 Q38 42 64 40")
    bath = shape("M40 52 Q40 40 56 40 L464 40 Q480 40 480 52 L480 178 Q480 192 464 192 L56 192 Q40 192 40 178 Z",
                 OIL, stroke=3, shade=(0, 8), hi="M60 60 L200 60")
    ripples = "".join(f'<path d="M{x} {y} q14 -8 28 0 q14 8 28 0" fill="none" stroke="{OIL[3]}" stroke-width="3" '
                      f'stroke-linecap="round" opacity="0.8"/>' for x, y in ((80, 120), (250, 90), (360, 150), (170, 165)))
    panel = shape("M40 214 L480 214 Q490 214 490 224 L490 266 Q490 276 480 276 L40 276 Q30 276 30 266 L30 224 "
                  "Q30 214 40 214 Z", CREAM, stroke=2.5, shade=(0, -3))
    feet = "".join(shape(f"M{x} 286 L{x + 40} 286 L{x + 34} 298 L{x + 6} 298 Z", CHOC, stroke=2.5, shade=None)
                   for x in (50, 430))
    return feet + body + bath + ripples + panel


def timer_bar():
    return shape("M11 2 L249 2 A9 9 0 0 1 249 20 L11 20 A9 9 0 0 1 11 2 Z", CREAM, stroke=2.5, shade=(0, -2))


def timer_fill():
    return shape("M11 2 L249 2 A9 9 0 0 1 249 20 L11 20 A9 9 0 0 1 11 2 Z", GOLD, stroke=2.5, shade=(0, -2),
                 hi="M14 7 L240 7", hi_w=3)


def timer_tag():
    """30 x 44: a little donut-shaped marker on a stem, its tip at the bottom middle."""
    return (shape("M15 44 L8 26 L22 26 Z", STRAW, stroke=2.5, shade=None) +
            f'<g transform="translate(1 0) scale(0.175)">{donut_base()}</g>')


def long_plate():
    """540 x 150: the long plate the raw donuts wait on."""
    return (drop_shadow(274, 124, 262, 16) +
            shape("M20 70 Q20 40 60 40 L480 40 Q520 40 520 70 L520 100 Q520 130 480 130 L60 130 Q20 130 20 100 Z",
                  CREAM, shade=(0, -6), hi="M40 62 Q44 50 70 50") +
            f'<path d="M48 76 Q50 58 74 58 L466 58 Q490 58 492 76 L492 96 Q490 112 466 112 L74 112 Q50 112 48 96 Z" '
            f'fill="none" stroke="{CREAM[2]}" stroke-width="2.5"/>')


def machine():
    """300 x 380: the decorating machine, a head on two posts; its nozzle's mouth at (150, 300)
    from the top, so the donuts pass under it between the posts."""
    posts = "".join(shape(f"M{x} 60 L{x + 26} 60 L{x + 26} 376 L{x} 376 Z", STEEL, stroke=2.5, shade=(-2, 0))
                    for x in (6, 268))
    head = shape("M24 60 Q24 20 64 20 L236 20 Q276 20 276 60 L276 210 Q276 250 236 250 L64 250 Q24 250 24 210 Z",
                 STRAW, shade=(-3, -6), hi="M44 66 Q46 40 74 36")
    window = shape("M74 60 L226 60 Q236 60 236 70 L236 160 Q236 170 226 170 L74 170 Q64 170 64 160 L64 70 "
                   "Q64 60 74 60 Z", SKY, stroke=2.5, shade=(0, 5), hi="M80 76 L124 76")
    nozzle = shape("M118 250 L182 250 L168 288 L132 288 Z", STEEL, stroke=2.5, shade=(-2, 0)) + \
        shape("M132 288 L168 288 L160 300 L140 300 Z", CHOC, stroke=2.5, shade=None)
    dots = "".join(f'<circle cx="{x}" cy="210" r="7" fill="{c}" stroke="{INK}" stroke-width="2"/>'
                   for x, c in ((110, GOLD[0]), (150, CREAM[0]), (190, SKY[0])))
    return posts + head + window + nozzle + dots


def turn_button(lit):
    c = GOLD if lit else HONEY
    return (ellipse(40, 48, 34, 14, CHOC, shade=None) + shape("M8 30 A32 14 0 0 1 72 30 L72 44 A32 14 0 0 1 8 44 Z",
                                                              c, stroke=2.5, shade=(0, -3)) +
            ellipse(40, 30, 32, 14, c, stroke=2.5, shade=(0, -2), hi="M20 26 Q28 20 40 19"))


def turn_flag():
    """46 x 46: the lamp on the machine lit while it turns."""
    return (f'<circle cx="23" cy="23" r="21" fill="{GOLD[3]}" opacity="0.55"/>' +
            ellipse(23, 23, 13, 13, GOLD, stroke=2.5, shade=(-1, -2), hi="M16 18 Q18 13 23 12"))


def belt():
    """2400 x 60: the conveyor belt with rollers, long enough to move along with four donuts."""
    body = shape("M30 6 L2370 6 A24 24 0 0 1 2370 54 L30 54 A24 24 0 0 1 30 6 Z", CHOC, stroke=3, shade=(0, -4))
    marks = "".join(f'<path d="M{x} 12 L{x + 16} 48" stroke="{CHOC[3]}" stroke-width="5" stroke-linecap="round"/>'
                    for x in range(40, 2360, 48))
    rollers = "".join(f'<circle cx="{x}" cy="30" r="11" fill="{STEEL[1]}" stroke="{INK}" stroke-width="2.5"/>'
                      for x in range(30, 2400, 300))
    return body + marks + rollers


def pictures():
    out = Pictures("donut_art.py")

    def put(name, w, h, body, note):
        out.put(DIR + name, w, h, body, note)

    for level, note in ((1, "raw"), (2, "frying, golden and bubbling"), (3, "fried")):
        put(f"tiantianquan_guoli_{level}.svg", 100, 100, fried_tint(level - 1), f"A donut in the fryer's oil, {note}, 100 x 100.")
    put("tiantianquan_panzili_sheng.svg", 100, 100, plate_donut(False), "A raw donut on the plate, 100 x 100.")
    put("tiantianquan_panzili_shou.svg", 100, 100, plate_donut(True), "A fried donut back on the plate, 100 x 100.")
    put("fryer.svg", 520, 300, fryer(), "The fryer, 520 x 300: the oil bath at x 40..480, 40..192 from the top.")
    put("timer_bar.svg", 260, 22, timer_bar(), "The fryer's timer bar, 260 x 22.")
    put("timer_fill.svg", 260, 22, timer_fill(), "The fryer's timer bar filled, 260 x 22.")
    put("timer_tag.svg", 30, 44, timer_tag(), "The fryer's timer marker, 30 x 44, its tip at the bottom middle.")
    put("plate_long.svg", 540, 150, long_plate(), "The long plate the raw donuts wait on, 540 x 150.")
    put("machine.svg", 300, 380, machine(), "The decorating machine, 300 x 380, its nozzle's mouth at (150, 300) from the top.")
    put("turn.svg", 80, 64, turn_button(False), "The decorating machine's button, 80 x 64.")
    put("turn_flag.svg", 46, 46, turn_flag(), "The decorating machine's lamp, lit while it turns, 46 x 46.")
    put("belt.svg", 2400, 60, belt(), "The conveyor belt under the donuts, 2400 x 60.")
    return out


def main():
    pictures().write()
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main())
