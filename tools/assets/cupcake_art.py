#!/usr/bin/env python3
"""The pictures of the cupcake stations: the mixing bowl, the batter surface (lumpy at first, smooth
once mixed, with the swirl that turns while the whisk runs), the hand mixer's body and its beaters,
the paper cup empty and its batter, the cup with raw batter and baked (the oven shows them), and the
stream of batter poured from the bowl. One SVG per picture under assets/art/imgs/snacks/cupcake/;
the build renders them to res/.

    tools/assets/cupcake_art.py     (writes the SVGs; run it after editing a drawing here)

Sizes and the points the layouts rely on are written down in docs/art.md, "Cupcake stations".
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import Pictures  # noqa: E402
from snack_art import (HONEY, INK, SKY, STRAW, WOOD, circle,  # noqa: E402
                       cupcake_base, drop_shadow, ellipse, shape)

CAKE = "imgs/snacks/cupcake/"
STEEL = ("#D3F1FF", "#A9D8EE", "#3682B8", "#FFFFFF")
BATTER = ("#FFE4A8", "#F5CF82", "#D9A85A", "#FFF6D8")
FLOUR = ("#FFFBEF", "#EFE4CC", "#D8C7A4", "#FFFFFF")


def bowl():
    """The bowl seen from the front, 280 x 170: the rim's back edge at y 34, its opening an ellipse
    centred on (140, 40), 240 x 56; the batter surface sits in that opening."""
    back = ellipse(140, 40, 124, 30, STEEL, shade=None)
    inner = f'<ellipse cx="140" cy="42" rx="114" ry="24" fill="{STEEL[2]}" opacity="0.35"/>'
    body = shape("M16 40 Q20 150 140 160 Q260 150 264 40 Q140 78 16 40 Z", STEEL, shade=(-8, -2),
                 hi="M42 70 Q56 122 100 138")
    foot = shape("M96 156 L184 156 L176 168 L104 168 Z", STEEL, stroke=2.5, shade=None)
    return back + inner + foot + body


def batter_surface(c, lumps):
    """The batter in the bowl, seen from above as a flat ellipse (230 x 50); lumps of flour and yolk
    lie on it before it is mixed."""
    out = ellipse(115, 25, 112, 22, c, shade=(0, 4), stroke=2.5)
    if lumps:
        for x, y, r, col in [(60, 22, 14, FLOUR), (96, 16, 10, HONEY), (150, 26, 16, FLOUR), (178, 18, 9, HONEY),
                             (120, 30, 8, FLOUR)]:
            out += ellipse(x, y, r, r * 0.55, col, stroke=2, shade=(0, 2))
    return out


def swirl():
    """The swirl drawn on the batter: a 200 x 200 spiral seen from above; the layout flattens it to
    the bowl's ellipse and the mixing animation turns it."""
    pts = []
    for k in range(220):
        t = k / 219
        a = t * 4.2 * math.pi
        r = 8 + t * 88
        pts.append(f"{100 + r * math.cos(a):.1f},{100 + r * math.sin(a):.1f}")
    path = "M" + " L".join(pts)
    return (f'<path d="{path}" fill="none" stroke="{BATTER[2]}" stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
            f'<path d="{path}" fill="none" stroke="{BATTER[3]}" stroke-width="3" stroke-linecap="round" '
            f'transform="translate(-3 -3)" opacity="0.8"/>')


def mixer_body():
    """The hand mixer, 220 x 150, its beaters' sockets at (150, 140): the handle on top, the motor
    house in front with its button."""
    handle = shape("M40 70 Q30 16 90 12 L170 12 Q206 14 200 52 L190 70 L166 70 L170 44 Q168 36 156 36 L96 36 "
                   "Q66 38 70 70 Z", STRAW, hi="M60 48 Q66 26 92 22")
    house = shape("M20 70 Q20 56 40 56 L196 56 Q214 56 212 80 L206 122 Q200 142 176 142 L60 142 Q22 140 20 104 Z",
                  STRAW, shade=(-4, -6), hi="M36 80 Q38 66 56 64")
    vents = "".join(f'<path d="M{56 + k * 14} 92 L{56 + k * 14} 116" stroke="{STRAW[2]}" stroke-width="4" stroke-linecap="round"/>'
                    for k in range(4))
    button = circle(172, 84, 10, HONEY, stroke=2.5, shade=None)
    collar = shape("M128 136 L172 136 L168 148 L132 148 Z", STEEL, stroke=2.5, shade=None)
    return handle + house + vents + button + collar


def beater(phase):
    """One beater, 40 x 150: a stem and a balloon of wires; `phase` 0/1 draws the wires turned, so
    that swapping the two looks like spinning."""
    stem = f'<path d="M20 0 L20 70" stroke="{STEEL[2]}" stroke-width="6" stroke-linecap="round"/>'
    wires = ""
    for k, w in enumerate((16, 8) if phase == 0 else (12, 4)):
        wires += (f'<path d="M20 66 Q{20 - w} 100 20 146 Q{20 + w} 100 20 66 Z" fill="none" stroke="{STEEL[2]}" '
                  f'stroke-width="{3.5 - k}" stroke-linejoin="round"/>')
    shine = f'<path d="M{17 if phase == 0 else 22} 80 Q{14 if phase == 0 else 24} 104 20 130" fill="none" stroke="{STEEL[3]}" stroke-width="2"/>'
    return stem + wires + shine


def paper_cup(fill=None, top=None):
    """The paper cup (160 x 150, as the hall's cake): sky paper with ribs; `top` draws what is in it."""
    cupd = "M20 70 L140 70 L124 144 Q80 152 36 144 Z"
    ribs = "".join(f'<path d="M{28 + k * 13} 72 L{38 + k * 8.6:.1f} 146" stroke="{SKY[1]}" stroke-width="3"/>' for k in range(10))
    inside = f'<ellipse cx="80" cy="70" rx="60" ry="12" fill="{SKY[2]}" opacity="0.45"/>' if fill is None else ""
    return drop_shadow(82, 146, 56, 5) + (top or "") + inside + shape(cupd, SKY, shade=(-6, 0), extra=ribs, hi="M34 82 L42 132") + \
        f'<path d="M16 70 H144" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'


def raw_top():
    """Raw batter standing a little over the cup's rim, glossy."""
    return shape("M18 72 Q18 52 50 50 Q80 40 110 50 Q142 52 142 72 Z", BATTER, hi="M40 58 Q56 50 74 50")


def batter_fill():
    """The batter rising over the paper cup's rim (128 x 36, its bottom edge on the rim line): the
    filling animation grows it from that edge."""
    return f'<g transform="translate(-16 -38)">{raw_top()}</g>'



def spatula():
    """A wooden spatula (170 x 36) resting across the bowl's rim."""
    return shape("M4 18 Q4 8 16 8 L104 12 Q112 4 136 4 Q166 6 166 18 Q166 30 136 32 Q112 32 104 24 L16 28 Q4 28 4 18 Z",
                 WOOD, stroke=2.5, shade=(0, -3), hi="M20 14 L98 16")


def stream():
    """The batter running from the bowl's lip (20 x 160)."""
    return shape("M4 0 Q18 0 16 40 Q12 100 14 158 L6 158 Q8 100 4 40 Z", BATTER, stroke=2.5, shade=(-2, 0))


def main():
    out = Pictures("cupcake_art.py")
    out.put(CAKE + "wan.svg", 280, 170, bowl(), "The mixing bowl; its opening is the ellipse about (140, 40).")
    out.put(CAKE + "wan_sd.svg", 300, 30, '<ellipse cx="150" cy="15" rx="146" ry="12" fill="#5B3A24" opacity="0.2"/>',
            "The bowl's shadow on the desk.")
    out.put(CAKE + "yeti_1.svg", 230, 50, batter_surface(FLOUR, True), "Flour, eggs and butter before mixing.")
    out.put(CAKE + "yeti_2.svg", 230, 50, batter_surface(BATTER, False), "The mixed batter.")
    out.put(CAKE + "xuanwo.svg", 200, 200, swirl(), "The swirl on the batter (flattened and turned by the layout).")
    out.put(CAKE + "jiaobanji.svg", 220, 150, mixer_body(), "The hand mixer's body; the beaters hang from (150, 146).")
    out.put(CAKE + "jiaobantou_1.svg", 40, 150, beater(0), "A beater, turned one way.")
    out.put(CAKE + "jiaobantou_2.svg", 40, 150, beater(1), "A beater, turned on a quarter.")
    out.put(CAKE + "zhibei.svg", 160, 150, paper_cup(), "The empty paper cup.")
    out.put(CAKE + "zhibei_yeti.svg", 128, 36, batter_fill(), "The batter filling the paper cup.")
    out.put(CAKE + "dangaohe_yeti_3.svg", 160, 150, paper_cup(True, raw_top()), "The paper cup with its raw batter.")
    out.put(CAKE + "dangaohe_yeti_4.svg", 160, 150, drop_shadow(82, 146, 56, 5) + cupcake_base(), "The baked cupcake.")
    out.put(CAKE + "chanzi.svg", 170, 36, spatula(), "The spatula resting across the bowl.")
    out.put(CAKE + "yeti_liu.svg", 20, 160, stream(), "Batter running from the bowl.")
    print(f"{out.write()} pictures")
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main())
