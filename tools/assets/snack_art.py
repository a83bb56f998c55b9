#!/usr/bin/env python3
"""The six snacks' pictures: the base layers the snack views stack (cups, plates, dough, buns) under
assets/art/imgs/snack/<snack>/, and every decoration picture that res/config/Decoration.json names
(list icon, the picture drawn on the snack, and the extra pictures of cookie shapes and donut
layers) under assets/art/imgs/deco/. One SVG per picture; the build renders them to res/.

    tools/assets/snack_art.py            (writes the SVGs; run it after editing a drawing here)

The folders and names come from Decoration.json ("Path" + "Pics"); a name missing here stops the
script, so the table and the art cannot drift apart. Sizes and the points where layers meet are
written down in docs/art.md.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import CREAM, HONEY, INK, MINT, REPO, SKY, STRAW, WOOD, Pictures  # noqa: E402

GOLD = ("#FFC93C", "#F5B02E", "#D58E1C", "#FFF4C0")
CHOC = ("#8E5128", "#6E4128", "#5B3A24", "#B0703C")
DOUGH = ("#FFEBB0", "#F7D58E", "#E0B56A", "#FFF8DC")
BAKED = ("#EDB574", "#CD8442", "#A8612F", "#FFE1B0")
PINK = ("#FFD0C6", "#F9B0A6", "#E2858A", "#FFF0EC")

_ids = [0]


def uid(prefix="c"):
    _ids[0] += 1
    return f"{prefix}{_ids[0]}"


def shape(d, c, stroke=3, shade=(-2, -4), hi=None, hi_w=4, extra="", tag="path", attrs=None):
    """A filled shape with one shadow tone at the lower right, an optional highlight stroke and the ink outline."""
    i = uid()
    geo = f'<{tag} d="{d}"/>' if tag == "path" else f"<{tag} {attrs}/>"
    fill = (lambda f, t="": f'<path d="{d}" fill="{f}"{t}/>') if tag == "path" else \
        (lambda f, t="": f'<{tag} {attrs} fill="{f}"{t}/>')
    out = [f'<defs><clipPath id="{i}">{geo}</clipPath></defs>', fill(c[1])]
    if shade:
        out.append(f'<g clip-path="url(#{i})"><g transform="translate({shade[0]} {shade[1]})">{fill(c[0])}</g></g>')
    else:
        out.append(fill(c[0]))
    out.append(f'<g clip-path="url(#{i})">{extra}</g>')
    if hi:
        out.append(f'<path d="{hi}" fill="none" stroke="{c[3]}" stroke-width="{hi_w}" stroke-linecap="round" opacity="0.85"/>')
    out.append(fill("none", f' stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"'))
    return "".join(out)


def ellipse(cx, cy, rx, ry, c, **kw):
    return shape(None, c, tag="ellipse", attrs=f'cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"', **kw)


def circle(cx, cy, r, c, **kw):
    return shape(None, c, tag="circle", attrs=f'cx="{cx}" cy="{cy}" r="{r}"', **kw)


def drop_shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" opacity="0.2"/>'


def fit(body, w, h, box=100, pad=6, dy=0):
    """An icon: the drawing scaled into a box x box square, centred."""
    s = min((box - 2 * pad) / w, (box - 2 * pad) / h)
    return (f'<g transform="translate({(box - w * s) / 2:.2f} {(box - h * s) / 2 + dy:.2f}) scale({s:.4f})">'
            f"{body}</g>")


def star_path(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for k in range(2 * n):
        r = r1 if k % 2 == 0 else r2
        a = math.radians(rot + k * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def union_outline(ox, oy, circles, steps=120):
    """The outline of overlapping circles, traced around (ox, oy), which must lie in the first one."""
    pts = []
    for k in range(steps):
        a = 2 * math.pi * k / steps
        dx, dy = math.cos(a), math.sin(a)
        best = 0
        for cx, cy, r in circles:
            fx, fy = ox - cx, oy - cy
            b = fx * dx + fy * dy
            disc = b * b - (fx * fx + fy * fy - r * r)
            if disc >= 0:
                best = max(best, -b + math.sqrt(disc))
        pts.append(f"{ox + best * dx:.1f},{oy + best * dy:.1f}")
    return "M" + " L".join(pts) + " Z"


def heart_path(cx, cy, s):
    """A heart about 2s wide, its middle at (cx, cy)."""
    return (f"M{cx} {cy + s * 0.95} C{cx - s * 0.35} {cy + s * 0.7} {cx - s * 1.05} {cy + s * 0.25} {cx - s * 1.0} {cy - s * 0.3} "
            f"C{cx - s * 0.95} {cy - s * 0.85} {cx - s * 0.25} {cy - s * 1.0} {cx} {cy - s * 0.45} "
            f"C{cx + s * 0.25} {cy - s * 1.0} {cx + s * 0.95} {cy - s * 0.85} {cx + s * 1.0} {cy - s * 0.3} "
            f"C{cx + s * 1.05} {cy + s * 0.25} {cx + s * 0.35} {cy + s * 0.7} {cx} {cy + s * 0.95} Z")


def flower_path(cx, cy, r, petals=6, depth=0.28):
    pts = []
    steps = petals * 12
    for k in range(steps + 1):
        a = 2 * math.pi * k / steps
        rr = r * (1 - depth + depth * abs(math.cos(petals * a / 2)))
        pts.append(f"{cx + rr * math.sin(a):.1f},{cy - rr * math.cos(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def wavy_circle(cx, cy, r, waves=10, amp=3.0):
    pts = []
    steps = waves * 8
    for k in range(steps + 1):
        a = 2 * math.pi * k / steps
        rr = r + amp * math.sin(waves * a)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


# ================================================================== coffee
# Cup (200 x 190): the opening is the ellipse around (96, 54), inner 124 x 48; the coffee and the
# foam pictures (128 x 52) are centred there.
CUP_INNER = (96, 56, 62, 24)


def cup(c, pattern=""):
    cx, cy = 96, 54
    body = (f"M{cx - 72} {cy} C{cx - 70} 118 {cx - 60} 160 {cx - 36} 168 Q{cx} 176 {cx + 36} 168 "
            f"C{cx + 60} 160 {cx + 70} 118 {cx + 72} {cy} Z")
    handle = shape(f"M{cx + 64} 80 C{cx + 102} 68 {cx + 106} 128 {cx + 52} 140 L{cx + 54} 124 "
                   f"C{cx + 84} 116 {cx + 84} 90 {cx + 66} 96 Z", c, stroke=3)
    saucer = (drop_shadow(cx + 4, 178, 92, 10) +
              ellipse(cx, 170, 92, 16, CREAM, shade=(0, -4), hi=f"M{cx - 70} 166 Q{cx - 40} 158 {cx - 10} 157") +
              f'<ellipse cx="{cx}" cy="167" rx="56" ry="8" fill="none" stroke="{CREAM[2]}" stroke-width="2.5"/>')
    cup_body = shape(body, c, shade=(-6, 0), hi=f"M{cx - 56} 80 Q{cx - 54} 120 {cx - 40} 146", hi_w=6, extra=pattern)
    rim = (f'<ellipse cx="{cx}" cy="{cy}" rx="72" ry="28" fill="{c[0]}" stroke="{INK}" stroke-width="3"/>'
           f'<ellipse cx="{CUP_INNER[0]}" cy="{CUP_INNER[1]}" rx="{CUP_INNER[2]}" ry="{CUP_INNER[3]}" fill="{CREAM[1]}" stroke="{c[2]}" stroke-width="2.5"/>'
           f'<path d="M{cx - 60} {cy + 6} Q{cx} {cy - 22} {cx + 60} {cy + 6}" fill="none" stroke="{CREAM[2]}" stroke-width="6" opacity="0.6"/>')
    return saucer + handle + cup_body + rim


def cup_patterns():
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#FFFFFF" opacity="0.9"/>'
                   for x, y in [(40, 90), (80, 84), (120, 92), (160, 86), (58, 124), (100, 122), (142, 126), (80, 154), (120, 156)])
    hearts = "".join(f'<path d="{heart_path(x, y, 8)}" fill="#FFFFFF" opacity="0.92"/>'
                     for x, y in [(44, 96), (96, 92), (148, 96), (70, 132), (122, 132), (96, 160)])
    stripes = (f'<rect x="0" y="96" width="200" height="10" fill="{WOOD[3]}"/>'
               f'<rect x="0" y="112" width="200" height="4" fill="{WOOD[0]}"/>')
    mint_band = (f'<path d="M0 104 Q50 94 100 104 T200 104 V118 Q150 128 100 118 T0 118 Z" fill="{MINT[3]}"/>'
                 + "".join(f'<circle cx="{x}" cy="111" r="3.5" fill="{MINT[2]}"/>' for x in (34, 96, 158)))
    bee = (f'<g transform="translate(96 116)">'
           f'<ellipse cx="-8" cy="-14" rx="9" ry="7" fill="#FFFFFF" stroke="{INK}" stroke-width="2" opacity="0.95"/>'
           f'<ellipse cx="8" cy="-14" rx="9" ry="7" fill="#FFFFFF" stroke="{INK}" stroke-width="2" opacity="0.95"/>'
           f'<ellipse cx="0" cy="0" rx="18" ry="13" fill="{HONEY[0]}" stroke="{INK}" stroke-width="2.5"/>'
           f'<path d="M-6 -12 V12 M6 -12 V12" stroke="{INK}" stroke-width="4"/>'
           f'<circle cx="13" cy="-3" r="2" fill="{INK}"/></g>'
           f'<path d="M30 150 q10 -12 20 0 t20 0" fill="none" stroke="{HONEY[2]}" stroke-width="3" stroke-dasharray="5 5" stroke-linecap="round"/>')
    sparkles = "".join(f'<path d="{star_path(x, y, r, r * 0.35, 4, 0)}" fill="#FFFFFF" opacity="0.95"/>'
                       for x, y, r in [(46, 100, 9), (132, 92, 7), (96, 130, 11), (150, 140, 8), (62, 148, 6)])
    return {"cream": (CREAM, stripes), "mint": (MINT, mint_band), "strawberry": (STRAW, hearts),
            "skydots": (SKY, dots), "honeybee": (HONEY, bee), "golden": (GOLD, sparkles)}


def coffee_surface(art, top_view=False):
    """Foam art over the coffee: drawn in a circle of radius 60 around (0, 0), then squashed onto the cup's opening."""
    crema = (f'<circle r="60" fill="{WOOD[1]}"/><circle r="54" fill="{WOOD[0]}"/>'
             f'<circle r="60" fill="none" stroke="{WOOD[2]}" stroke-width="3"/>')
    return crema + art


FOAMS = {
    "heart": f'<path d="{heart_path(0, 2, 30)}" fill="{CREAM[0]}" stroke="{CREAM[1]}" stroke-width="3"/>'
             f'<path d="{heart_path(0, 4, 16)}" fill="none" stroke="{WOOD[3]}" stroke-width="3"/>',
    "leaf": "".join(f'<path d="M{-26 + k * 2} {-36 + k * 12} Q0 {-46 + k * 12} {26 - k * 2} {-36 + k * 12}" fill="none" '
                    f'stroke="{CREAM[0]}" stroke-width="7" stroke-linecap="round"/>' for k in range(6))
            + f'<path d="M0 -44 V40" stroke="{CREAM[0]}" stroke-width="4" stroke-linecap="round"/>',
    "star": f'<path d="{star_path(0, 2, 38, 17)}" fill="{CREAM[0]}" stroke="{CREAM[1]}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="-10" cy="-6" r="4" fill="{WOOD[3]}"/>',
    "teddy": (f'<circle cx="-24" cy="-22" r="13" fill="{CREAM[0]}"/><circle cx="24" cy="-22" r="13" fill="{CREAM[0]}"/>'
              f'<circle cx="0" cy="4" r="32" fill="{CREAM[0]}"/><circle cx="-12" cy="-2" r="4" fill="{WOOD[1]}"/>'
              f'<circle cx="12" cy="-2" r="4" fill="{WOOD[1]}"/><ellipse cx="0" cy="14" rx="11" ry="8" fill="{WOOD[3]}"/>'
              f'<circle cx="0" cy="11" r="3.5" fill="{WOOD[1]}"/>'),
    "swan": (f'<path d="M-30 24 Q-34 -2 -8 6 Q10 12 24 0 Q34 -8 30 -24 Q26 -40 12 -36 Q4 -34 6 -26 Q14 -30 18 -22 '
             f'Q20 -8 4 -4 Q-8 -6 -20 -10 Q-40 -10 -38 12 Z" fill="{CREAM[0]}" stroke="{CREAM[1]}" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M-26 18 Q0 34 30 18" fill="none" stroke="{CREAM[0]}" stroke-width="6" stroke-linecap="round"/>'
             f'<circle cx="14" cy="-28" r="2.5" fill="{WOOD[1]}"/>'),
    "kitty": (f'<path d="M-30 -4 L-30 -38 L-12 -22 Q0 -26 12 -22 L30 -38 L30 -4 Q32 30 0 32 Q-32 30 -30 -4 Z" fill="{CREAM[0]}" '
              f'stroke="{CREAM[1]}" stroke-width="3" stroke-linejoin="round"/>'
              f'<circle cx="-11" cy="2" r="4" fill="{WOOD[1]}"/><circle cx="11" cy="2" r="4" fill="{WOOD[1]}"/>'
              f'<path d="M-5 12 Q0 17 5 12 M-40 8 H-22 M-40 16 L-22 13 M40 8 H22 M40 16 L22 13" fill="none" stroke="{WOOD[1]}" stroke-width="2.5" stroke-linecap="round"/>'),
}


def coffee(out):
    for name, (c, pat) in cup_patterns().items():
        body = cup(c, pat)
        out.put(f"imgs/deco/coffee/cup/{name}.svg", 200, 190, body,
                f"Coffee cup '{name}' on its saucer; the opening is the ellipse at ({CUP_INNER[0]}, {CUP_INNER[1]}), 124 x 48.")
        out.put(f"imgs/deco/coffee/cup/{name}_icon.svg", 100, 100, fit(body, 200, 190), f"List icon of the cup '{name}'.")
    for name, art in FOAMS.items():
        surf = coffee_surface(art)
        out.put(f"imgs/deco/coffee/foam/{name}.svg", 128, 52,
                f'<g transform="translate(64 26) scale(1 0.4)">{surf}</g>',
                f"Milk foam '{name}' on the coffee, seen on the cup's opening (centre it on the opening).")
        icon = (drop_shadow(52, 92, 40, 6) + circle(50, 50, 44, CREAM, shade=(-2, -3)) +
                f'<g transform="translate(50 50) scale(0.66)">{surf}</g>')
        out.put(f"imgs/deco/coffee/foam/{name}_icon.svg", 100, 100, icon, f"List icon of the foam '{name}': the cup seen from above.")
    out.put("imgs/snack/coffee/icon.svg", 100, 100,
            fit(cup(CREAM, cup_patterns()["cream"][1]) +
                f'<g transform="translate({CUP_INNER[0]} {CUP_INNER[1]}) scale(1.03 0.41)">{coffee_surface(FOAMS["heart"])}</g>', 200, 190),
            "Order-list icon of the coffee.")


# ================================================================== cookie
def cookie_outline(name, cx=50, cy=50):
    if name == "round":
        return f"M{cx} {cy - 38} A38 38 0 1 1 {cx - 0.1} {cy - 38} Z"
    if name == "heart":
        return heart_path(cx, cy + 2, 40)
    if name == "star":
        return star_path(cx, cy + 3, 44, 22)
    if name == "flower":
        return flower_path(cx, cy, 42, 6, 0.3)
    if name == "teddy":
        return union_outline(cx, cy + 4, [(cx, cy + 6, 36), (cx - 27, cy - 24, 13), (cx + 27, cy - 24, 13)])
    if name == "gingerman":
        return (f"M{cx} {cy - 42} A14 14 0 0 1 {cx + 12} {cy - 21} L{cx + 34} {cy - 18} A8 8 0 0 1 {cx + 34} {cy - 2} "
                f"L{cx + 14} {cy - 2} L{cx + 26} {cy + 32} A8 8 0 0 1 {cx + 12} {cy + 40} L{cx} {cy + 20} L{cx - 12} {cy + 40} "
                f"A8 8 0 0 1 {cx - 26} {cy + 32} L{cx - 14} {cy - 2} L{cx - 34} {cy - 2} A8 8 0 0 1 {cx - 34} {cy - 18} "
                f"L{cx - 12} {cy - 21} A14 14 0 0 1 {cx} {cy - 42} Z")
    raise KeyError(name)


def cookie_icing(name):
    s = f'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    if name == "round":
        return "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="4" fill="{CHOC[0]}" stroke="{INK}" stroke-width="1.5"/>'
                       for x, y in [(36, 36), (60, 32), (66, 56), (42, 62), (52, 48), (30, 52)])
    if name == "heart":
        return f'<path d="{heart_path(50, 52, 27)}" {s} stroke="{STRAW[0]}" stroke-width="5"/>' \
               f'<path d="M34 36 Q40 32 44 38" {s} stroke="#FFFFFF" stroke-width="3"/>'
    if name == "star":
        return f'<path d="{star_path(50, 53, 30, 15)}" {s} stroke="{HONEY[0]}" stroke-width="5"/>' \
               f'<circle cx="50" cy="53" r="4" fill="#FFFFFF"/>'
    if name == "flower":
        return f'<circle cx="50" cy="50" r="13" fill="{HONEY[0]}" stroke="{INK}" stroke-width="2"/>' \
               + "".join(f'<circle cx="{50 + 27 * math.sin(math.radians(a)):.1f}" cy="{50 - 27 * math.cos(math.radians(a)):.1f}" r="4" fill="{STRAW[3]}"/>'
                         for a in range(0, 360, 60))
    if name == "teddy":
        return (f'<circle cx="41" cy="44" r="3.5" fill="{INK}"/><circle cx="59" cy="44" r="3.5" fill="{INK}"/>'
                f'<ellipse cx="50" cy="60" rx="11" ry="8" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2"/>'
                f'<ellipse cx="50" cy="57" rx="3.5" ry="2.5" fill="{INK}"/>'
                f'<ellipse cx="33" cy="55" rx="4" ry="2.5" fill="{STRAW[0]}" opacity="0.6"/><ellipse cx="67" cy="55" rx="4" ry="2.5" fill="{STRAW[0]}" opacity="0.6"/>')
    if name == "gingerman":
        return (f'<circle cx="45" cy="14" r="2.5" fill="{INK}"/><circle cx="55" cy="14" r="2.5" fill="{INK}"/>'
                f'<path d="M45 20 Q50 24 55 20" {s} stroke="#FFFFFF" stroke-width="2.5"/>'
                f'<path d="M22 -2 q4 4 0 8 M78 -2 q-4 4 0 8" transform="translate(0 42)" {s} stroke="#FFFFFF" stroke-width="3"/>'
                f'<circle cx="50" cy="40" r="3" fill="{STRAW[0]}" stroke="{INK}" stroke-width="1.2"/>'
                f'<circle cx="50" cy="52" r="3" fill="{MINT[0]}" stroke="{INK}" stroke-width="1.2"/>'
                f'<path d="M33 82 q4 -4 8 0 M59 82 q4 -4 8 0" {s} stroke="#FFFFFF" stroke-width="3"/>')
    raise KeyError(name)


COOKIES = ["round", "heart", "star", "flower", "teddy", "gingerman"]


def cookie_baked(name):
    d = cookie_outline(name)
    return shape(d, BAKED, shade=(-3, -4), hi="M30 26 Q36 20 44 18", extra="") + cookie_icing(name)


def cookie(out):
    for name in COOKIES:
        d = cookie_outline(name)
        baked = cookie_baked(name)
        raw = shape(d, DOUGH, shade=(-2, -3), hi="M30 26 Q36 20 44 18") + "".join(
            f'<circle cx="{x}" cy="{y}" r="1.6" fill="{DOUGH[2]}"/>' for x, y in [(40, 40), (58, 46), (48, 60), (62, 62), (36, 56)])
        cutter = (f'<g transform="translate(10 10)">'
                  f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="15" stroke-linejoin="round"/>'
                  f'<path d="{d}" fill="none" stroke="{MINT[1]}" stroke-width="9" stroke-linejoin="round"/>'
                  f'<path d="{d}" fill="none" stroke="{MINT[0]}" stroke-width="5" stroke-linejoin="round" transform="translate(-1 -1.5)"/>'
                  f'<path d="{d}" fill="none" stroke="{MINT[3]}" stroke-width="1.6" stroke-linejoin="round" transform="translate(-1.5 -2.5)" opacity="0.9"/>'
                  f"</g>")
        cut = (f'<path d="{d}" fill="{WOOD[1]}"/>'
               f'<g transform="translate(2 3)"><path d="{d}" fill="none" stroke="{DOUGH[2]}" stroke-width="5" stroke-linejoin="round" opacity="0.7"/></g>'
               f'<path d="{d}" fill="none" stroke="{DOUGH[2]}" stroke-width="3" stroke-linejoin="round"/>')
        base = f"imgs/deco/cookie/{name}"
        out.put(f"{base}_icon.svg", 100, 100, fit(drop_shadow(52, 92, 36, 5) + baked, 100, 100, pad=4),
                f"List icon of the cookie shape '{name}'.")
        out.put(f"{base}_cutter.svg", 120, 120, cutter, f"The '{name}' cookie cutter, mint plastic.")
        out.put(f"{base}_raw.svg", 100, 100, raw, f"A raw '{name}' cookie on the tray.")
        out.put(f"{base}_baked.svg", 100, 100, baked, f"The baked '{name}' cookie with its icing (also the served cookie).")
        out.put(f"{base}_cut.svg", 100, 100, cut, f"The '{name}' shape cut out of the rolled dough (the board shows through).")
    plate = (drop_shadow(154, 120, 146, 14) + ellipse(150, 100, 146, 34, CREAM, shade=(0, -5)) +
             f'<ellipse cx="150" cy="96" rx="118" ry="24" fill="none" stroke="{CREAM[2]}" stroke-width="2.5"/>'
             f'<path d="M30 92 Q60 76 110 72" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')
    out.put("imgs/snack/cookie/plate.svg", 300, 140, plate, "The plate the four served cookies lie on.")
    out.put("imgs/snack/cookie/icon.svg", 100, 100,
            f'<g transform="translate(2 30) scale(0.6)">{cookie_baked("round")}</g>'
            f'<g transform="translate(38 32) scale(0.6)">{cookie_baked("star")}</g>'
            f'<g transform="translate(18 2) scale(0.62)">{cookie_baked("heart")}</g>', "Order-list icon of the cookies.")


# ================================================================== cupcake
# Cake (160 x 150): the paper cup with the baked top; the cream (160 x 120) sits with its bottom
# edge on the cake top, its centre 58 points above the cake picture's top edge + 24.
def cupcake_base():
    cupd = "M20 70 L140 70 L124 144 Q80 152 36 144 Z"
    ribs = "".join(f'<path d="M{28 + k * 13} 72 L{38 + k * 8.6:.1f} 146" stroke="{SKY[1]}" stroke-width="3"/>' for k in range(10))
    top = shape("M14 72 Q12 36 50 30 Q80 10 110 30 Q148 36 146 72 Z", BAKED, hi="M36 44 Q50 30 70 28")
    return top + shape(cupd, SKY, shade=(-6, 0), extra=ribs, hi="M34 82 L42 132") + \
        f'<path d="M16 70 H144" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'


CREAMS = {"vanilla": (CREAM, "sprinkles"), "strawberry": (PINK, "berry"), "chocolate": (CHOC, "curl"),
          "matcha": (MINT, "leaf"), "blueberry": (SKY, "blueberries"), "rainbow": (None, "star")}


def cream_swirl(name):
    c, top = CREAMS[name]
    tiers = [("M8 108 Q0 84 30 80 Q80 66 130 80 Q160 84 152 108 Q80 124 8 108 Z", STRAW if c is None else c),
             ("M22 84 Q16 62 44 58 Q80 46 116 58 Q144 62 138 84 Q80 96 22 84 Z", HONEY if c is None else c),
             ("M38 60 Q34 40 58 38 Q80 28 102 38 Q126 40 122 60 Q80 70 38 60 Z", MINT if c is None else c),
             ("M56 40 Q54 22 72 18 Q80 6 92 16 Q106 22 104 40 Q80 48 56 40 Z", SKY if c is None else c)]
    body = ""
    for i, (d, col) in enumerate(tiers):
        body += shape(d, col, shade=(-3, -5), hi="M40 {0} Q60 {1} 84 {1}".format(88 - 24 * i, 82 - 24 * i) if i < 3 else "M66 26 Q72 18 80 16")
    if top == "sprinkles":
        for x, y, a, col in [(50, 70, 30, STRAW[0]), (80, 56, -40, SKY[0]), (106, 72, 60, MINT[0]), (70, 90, -10, HONEY[0]),
                             (120, 94, 20, STRAW[0]), (40, 96, -60, SKY[0]), (92, 30, 80, MINT[0]), (72, 36, 10, HONEY[0])]:
            body += f'<rect x="{x - 5}" y="{y - 2}" width="10" height="4" rx="2" fill="{col}" transform="rotate({a} {x} {y})"/>'
    elif top == "berry":
        body += shape("M80 0 C62 0 66 22 80 24 C94 22 98 0 80 0 Z", STRAW, stroke=2.5) + \
            f'<path d="M72 2 L80 -6 L88 2" fill="{MINT[0]}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>' + \
            "".join(f'<circle cx="{x}" cy="{y}" r="1.3" fill="{STRAW[3]}"/>' for x, y in [(74, 8), (84, 10), (78, 16), (86, 4)])
    elif top == "curl":
        body += f'<path d="M68 14 Q80 -8 92 10 Q84 2 78 14" fill="{CHOC[3]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
    elif top == "leaf":
        body += f'<path d="M80 18 Q64 2 84 -4 Q96 8 80 18 Z" fill="{MINT[1]}" stroke="{INK}" stroke-width="2.5"/><path d="M80 16 Q82 6 86 0" stroke="{MINT[2]}" stroke-width="2" fill="none"/>'
    elif top == "blueberries":
        for x, y in [(70, 12), (88, 10), (79, 0)]:
            body += circle(x, y, 8, SKY_DARK, stroke=2.5) + f'<path d="M{x - 2} {y - 4} l2 2 l2 -2" stroke="{SKY[3]}" stroke-width="1.5" fill="none"/>'
    elif top == "star":
        body += shape(star_path(80, 4, 14, 6.5), GOLD, stroke=2.5)
    return body


SKY_DARK = ("#52ADDD", "#3682B8", "#3682B8", "#D3F1FF")


def cupcake(out):
    for name in CREAMS:
        body = f'<g transform="translate(0 6)">{cream_swirl(name)}</g>'
        out.put(f"imgs/deco/cupcake/cream/{name}.svg", 160, 134, body, f"Cream '{name}' piped on the cupcake.")
        icon = f'<g transform="translate(0 84)">{cupcake_base()}</g>' + body
        out.put(f"imgs/deco/cupcake/cream/{name}_icon.svg", 100, 100, fit(icon, 160, 240, pad=4), f"List icon of the cream '{name}'.")
    out.put("imgs/snack/cupcake/cake.svg", 160, 150, drop_shadow(82, 146, 56, 5) + cupcake_base(),
            "The baked cupcake in its paper cup; the cream goes on top (its bottom 10 points below the cake's top edge + 40).")
    out.put("imgs/snack/cupcake/icon.svg", 100, 100,
            fit(f'<g transform="translate(0 84)">{cupcake_base()}</g><g transform="translate(0 6)">{cream_swirl("strawberry")}</g>', 160, 240, pad=4),
            "Order-list icon of the cupcake.")


# ================================================================== donut
# Donut pictures are 160 x 160 seen from above, the hole at the middle: base, sauce and candy
# stack on the same centre.
def donut_base(raw=False):
    c = DOUGH if raw else BAKED
    ring = f"M80 8 A72 72 0 1 1 79.9 8 Z M80 60 A20 20 0 1 0 80.1 60 Z"
    i = uid()
    return (f'<defs><clipPath id="{i}"><path d="{ring}" clip-rule="evenodd" fill-rule="evenodd"/></clipPath></defs>'
            f'<path d="{ring}" fill="{c[1]}" fill-rule="evenodd"/>'
            f'<g clip-path="url(#{i})"><circle cx="77" cy="75" r="72" fill="{c[0]}"/><circle cx="84" cy="86" r="24" fill="{c[1]}"/></g>'
            f'<path d="M30 50 Q44 26 72 20" fill="none" stroke="{c[3]}" stroke-width="5" stroke-linecap="round" opacity="0.85"/>'
            f'<path d="{ring}" fill="none" stroke="{INK}" stroke-width="3" fill-rule="evenodd"/>')


SAUCES = {"sugar": CREAM, "chocolate": CHOC, "strawberry": PINK, "caramel": HONEY, "matcha": MINT, "blueberry": SKY}


def glaze_path():
    pts = []
    for k in range(97):
        a = 2 * math.pi * k / 96
        r = 60 + 3 * math.sin(7 * a) + (6 if k % 16 in (3, 4, 5) else 0) + (4 if k % 24 in (14, 15) else 0)
        pts.append(f"{80 + r * math.cos(a):.1f},{80 + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z M80 54 A26 26 0 1 0 80.1 54 Z"


def sauce_pic(c):
    d = glaze_path()
    i = uid()
    return (f'<defs><clipPath id="{i}"><path d="{d}" clip-rule="evenodd"/></clipPath></defs>'
            f'<path d="{d}" fill="{c[1]}" fill-rule="evenodd"/>'
            f'<g clip-path="url(#{i})"><circle cx="77" cy="76" r="64" fill="{c[0]}"/><circle cx="83" cy="85" r="30" fill="{c[1]}"/></g>'
            f'<path d="M34 60 Q46 34 76 28" fill="none" stroke="{c[3]}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M116 108 Q122 100 124 92" fill="none" stroke="{c[3]}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
            f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="3" fill-rule="evenodd" stroke-linejoin="round"/>')


def color_blob(c):
    """The sauce waiting in the machine: a glossy drop in a little pool, 90 x 80."""
    return (f'<ellipse cx="46" cy="68" rx="40" ry="9" fill="{c[1]}" stroke="{INK}" stroke-width="2.5"/>' +
            shape("M46 6 C30 30 22 42 22 52 A24 24 0 0 0 70 52 C70 42 62 30 46 6 Z", c, shade=(-3, -4), hi="M34 46 Q34 38 40 32"))


def ring_points(n, seed):
    pts, k = [], seed
    for j in range(n):
        k = (k * 1103515245 + 12345) % 2147483648
        a = 2 * math.pi * (j + (k % 1000) / 1400) / n
        k = (k * 1103515245 + 12345) % 2147483648
        r = 36 + (k % 1000) / 1000 * 22
        k = (k * 1103515245 + 12345) % 2147483648
        pts.append((80 + r * math.cos(a), 80 + r * math.sin(a), (k % 360)))
    return pts


CANDIES = ["rainbow", "chocochips", "coconut", "stars", "hearts", "pearls"]


def candy_piece(name, x, y, a, j):
    cols = [STRAW, SKY, MINT, HONEY, CREAM]
    if name == "rainbow":
        c = cols[j % 4]
        return f'<rect x="{x - 6:.1f}" y="{y - 2.2:.1f}" width="12" height="4.4" rx="2.2" fill="{c[0]}" stroke="{INK}" stroke-width="1.2" transform="rotate({a} {x:.1f} {y:.1f})"/>'
    if name == "chocochips":
        return f'<path d="M{x - 5:.1f} {y + 3:.1f} Q{x:.1f} {y - 7:.1f} {x + 5:.1f} {y + 3:.1f} Z" fill="{CHOC[j % 2]}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
    if name == "coconut":
        return f'<path d="M{x - 5:.1f} {y:.1f} Q{x:.1f} {y - 4:.1f} {x + 5:.1f} {y + 1:.1f}" fill="none" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round" transform="rotate({a} {x:.1f} {y:.1f})"/>'
    if name == "stars":
        return f'<path d="{star_path(x, y, 6.5, 3)}" fill="{(GOLD, STRAW, SKY)[j % 3][0]}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
    if name == "hearts":
        return f'<path d="{heart_path(x, y, 5)}" fill="{(STRAW, PINK, CREAM)[j % 3][0]}" stroke="{INK}" stroke-width="1.2"/>'
    if name == "pearls":
        c = (CREAM, PINK, SKY[3:] + SKY[:3])[j % 3]
        return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.6" fill="{c[0]}" stroke="{INK}" stroke-width="1.2"/><circle cx="{x - 1.2:.1f}" cy="{y - 1.2:.1f}" r="1.1" fill="#FFFFFF"/>'
    raise KeyError(name)


def candy_pic(name):
    n = {"rainbow": 26, "chocochips": 18, "coconut": 28, "stars": 14, "hearts": 14, "pearls": 24}[name]
    return "".join(candy_piece(name, x, y, a, j) for j, (x, y, a) in enumerate(ring_points(n, 7 + len(name))))


def candy_pile(name):
    """Candies waiting in the machine, 90 x 80."""
    pts = [(20 + (j % 6) * 10 + (j // 6 % 2) * 5, 68 - (j // 6) * 9, j * 47 % 180) for j in range(24) if not (j // 6 == 3 and j % 6 in (0, 5))]
    return f'<ellipse cx="46" cy="70" rx="40" ry="9" fill="{INK}" opacity="0.15"/>' + \
        "".join(candy_piece(name, x + 3, y, a, j) for j, (x, y, a) in enumerate(pts))


def donut(out):
    for name, c in SAUCES.items():
        base = f"imgs/deco/donut/sauce/{name}"
        out.put(f"{base}.svg", 160, 160, sauce_pic(c), f"Sauce '{name}' glazed on the donut (same centre as the donut).")
        out.put(f"{base}_color.svg", 92, 80, color_blob(c), f"Sauce '{name}' waiting in the decorating machine.")
        out.put(f"{base}_icon.svg", 100, 100, fit(donut_base() + sauce_pic(c), 160, 160, pad=5), f"List icon of the sauce '{name}'.")
    for name in CANDIES:
        base = f"imgs/deco/donut/candy/{name}"
        out.put(f"{base}.svg", 160, 160, candy_pic(name), f"Candy '{name}' sprinkled on the donut's glaze (same centre as the donut).")
        out.put(f"{base}_color.svg", 92, 80, candy_pile(name), f"Candy '{name}' waiting in the decorating machine.")
        out.put(f"{base}_icon.svg", 100, 100, fit(donut_base() + sauce_pic(CREAM) + candy_pic(name), 160, 160, pad=5),
                f"List icon of the candy '{name}'.")
    out.put("imgs/snack/donut/donut.svg", 160, 160, donut_base(), "The fried donut seen from above; sauce and candy stack on its centre.")
    out.put("imgs/snack/donut/donut_raw.svg", 160, 160, donut_base(raw=True), "The raw donut seen from above.")
    plate = (drop_shadow(154, 120, 146, 14) + ellipse(150, 100, 146, 34, CREAM, shade=(0, -5)) +
             f'<ellipse cx="150" cy="96" rx="118" ry="24" fill="none" stroke="{CREAM[2]}" stroke-width="2.5"/>')
    out.put("imgs/snack/donut/plate.svg", 300, 140, plate, "The plate under the served donuts.")
    out.put("imgs/snack/donut/icon.svg", 100, 100,
            fit(donut_base() + sauce_pic(PINK) + candy_pic("rainbow"), 160, 160, pad=5), "Order-list icon of the donut.")


# ================================================================== pizza
# Pizza toppings are single pieces (about 44 x 44) that the layout scatters over the pizza.
def topping(name):
    if name == "mushroom":
        return shape("M6 26 Q4 6 24 6 Q44 6 42 26 Q34 28 30 26 L32 40 Q24 44 16 40 L18 26 Q12 28 6 26 Z", CREAM, stroke=2.5,
                     hi="M12 18 Q16 12 24 11", extra=f'<path d="M6 26 Q24 18 42 26" stroke="{WOOD[3]}" stroke-width="4" fill="none"/>')
    if name == "pepper":
        return (f'<path d="{wavy_circle(24, 24, 16, 4, 2.5)}" fill="none" stroke="{INK}" stroke-width="10"/>'
                f'<path d="{wavy_circle(24, 24, 16, 4, 2.5)}" fill="none" stroke="{MINT[1]}" stroke-width="5"/>'
                f'<path d="M14 14 Q20 9 28 9" fill="none" stroke="{MINT[3]}" stroke-width="2" stroke-linecap="round"/>')
    if name == "olives":
        return (f'<circle cx="24" cy="24" r="14" fill="none" stroke="{INK}" stroke-width="11"/>'
                f'<circle cx="24" cy="24" r="14" fill="none" stroke="{CHOC[1]}" stroke-width="6"/>'
                f'<path d="M15 18 Q18 12 24 11" fill="none" stroke="{CHOC[3]}" stroke-width="2" stroke-linecap="round"/>')
    if name == "corn":
        return "".join(shape(f"M{x - 6} {y} Q{x - 6} {y - 7} {x} {y - 7} Q{x + 6} {y - 7} {x + 6} {y} Q{x + 6} {y + 6} {x} {y + 6} Q{x - 6} {y + 6} {x - 6} {y} Z",
                             HONEY, stroke=2, shade=(-1, -2)) for x, y in [(16, 18), (30, 16), (23, 30), (36, 30)])
    if name == "pepperoni":
        return circle(24, 24, 19, STRAW[1:] + (STRAW[0],), stroke=2.5, shade=(-2, -3), hi="M12 18 Q16 10 24 8") + \
            "".join(f'<circle cx="{x}" cy="{y}" r="2.4" fill="{STRAW[3]}" opacity="0.8"/>' for x, y in [(18, 24), (30, 20), (26, 32), (32, 30)])
    if name == "ham":
        return shape("M8 12 Q24 4 40 10 Q46 26 38 40 Q22 46 8 38 Q2 24 8 12 Z", PINK, stroke=2.5, hi="M12 16 Q20 10 30 10",
                     extra=f'<path d="M10 36 Q24 44 38 38" stroke="{STRAW[1]}" stroke-width="4" fill="none"/>')
    if name == "sausage":
        return circle(24, 24, 15, WOOD, stroke=2.5, hi="M15 18 Q18 12 25 11") + \
            f'<circle cx="24" cy="24" r="9" fill="none" stroke="{WOOD[2]}" stroke-width="2" stroke-dasharray="3 4"/>'
    if name == "shrimp":
        return shape("M36 10 Q46 24 36 36 Q24 46 12 38 Q8 32 14 30 Q24 34 30 26 Q34 18 28 12 Q32 6 36 10 Z",
                     ("#FFB08A", "#F58A62", "#D86A46", "#FFE0D0"), stroke=2.5, hi="M38 18 Q40 24 36 30") + \
            f'<path d="M31 16 L38 14 M33 24 L41 25 M27 31 L33 37" stroke="#D86A46" stroke-width="2" stroke-linecap="round"/>'
    if name == "basil":
        return shape("M8 40 Q6 16 30 6 Q44 4 42 12 Q40 34 8 40 Z", MINT, stroke=2.5, hi="M16 24 Q22 14 32 10") + \
            f'<path d="M8 40 Q22 26 38 10" fill="none" stroke="{MINT[2]}" stroke-width="2"/>'
    if name == "tomato":
        return circle(24, 24, 18, STRAW, stroke=2.5, hi="M12 16 Q16 10 22 8") + "".join(
            f'<ellipse cx="{24 + 9 * math.cos(math.radians(a)):.1f}" cy="{24 + 9 * math.sin(math.radians(a)):.1f}" rx="4" ry="2.6" '
            f'fill="{STRAW[3]}" transform="rotate({a} {24 + 9 * math.cos(math.radians(a)):.1f} {24 + 9 * math.sin(math.radians(a)):.1f})"/>'
            for a in range(0, 360, 72))
    if name == "pineapple":
        return shape("M8 16 L32 8 L40 34 L16 42 Z", HONEY, stroke=2.5, hi="M12 18 L28 12") + \
            f'<path d="M14 26 L34 20 M18 34 L37 28" stroke="{HONEY[2]}" stroke-width="2"/>'
    if name == "mozzarella":
        return shape("M10 20 Q8 6 24 8 Q40 6 40 22 Q42 38 26 40 Q8 42 10 20 Z", CREAM, stroke=2.5, hi="M14 16 Q18 11 25 11",
                     extra=f'<circle cx="30" cy="30" r="4" fill="{CREAM[1]}"/>')
    raise KeyError(name)


def pizza_base(sauce=True, cheese=False):
    crust = circle(150, 150, 140, BAKED, shade=(-4, -6), hi="M40 100 Q70 40 130 22")
    dough = f'<circle cx="150" cy="150" r="116" fill="{DOUGH[0]}" stroke="{BAKED[1]}" stroke-width="3"/>'
    return drop_shadow(156, 292, 130, 8) + crust + dough + (pizza_sauce() if sauce else "")


def pizza_sauce():
    d = wavy_circle(150, 150, 108, 14, 3.5)
    return (f'<path d="{d}" fill="{STRAW[1]}"/><path d="{d}" fill="{STRAW[0]}" transform="translate(-2 -3)" opacity="1"/>'
            f'<path d="M70 110 Q90 70 130 56" fill="none" stroke="{STRAW[3]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
            f'<path d="{d}" fill="none" stroke="{STRAW[2]}" stroke-width="2.5"/>')


def cheese_piece():
    return shape("M6 14 Q14 4 28 8 Q44 6 44 20 Q48 32 34 36 Q26 44 14 38 Q2 32 6 14 Z", HONEY[3:] + ("#FFE08A", "#F5C85A", "#FFFFFF"),
                 stroke=2, shade=(-2, -3))


def pizza(out):
    # Raw crust with sauce, as the finished view shows it when the crust pictures come from the station set.
    out.put("imgs/snack/pizza/sauce.svg", 300, 300, pizza_sauce(), "The tomato sauce spread on the pizza (centred on the 300 x 300 crust).")
    out.put("imgs/snack/pizza/crust.svg", 300, 300, pizza_base(sauce=False), "The baked crust seen from above, 300 x 300.")
    out.put("imgs/snack/pizza/cheese.svg", 50, 46, cheese_piece(), "One patch of grated cheese; the cheese layer scatters several.")
    groups = {"topping1": ["mushroom", "pepper", "olives", "corn"], "topping2": ["pepperoni", "ham", "sausage", "shrimp"],
              "topping3": ["basil", "tomato", "pineapple", "mozzarella"]}
    for g, names in groups.items():
        for name in names:
            body = topping(name)
            out.put(f"imgs/deco/pizza/{g}/{name}.svg", 48, 48, body, f"One piece of the pizza topping '{name}'.")
            icon = "".join(f'<g transform="translate({x} {y}) scale(1.1)">{body}</g>' for x, y in [(0, 10), (44, 6), (22, 44)])
            out.put(f"imgs/deco/pizza/{g}/{name}_icon.svg", 100, 100, fit(icon, 100, 100, pad=2), f"List icon of the topping '{name}'.")
    pie = pizza_base() + "".join(f'<g transform="translate({x} {y})">{topping(t)}</g>' for x, y, t in
                                 [(90, 80, "pepperoni"), (170, 70, "mushroom"), (200, 150, "pepperoni"), (110, 170, "basil"),
                                  (160, 200, "pepperoni"), (60, 140, "olives"), (140, 120, "mozzarella"), (210, 210, "olives")])
    out.put("imgs/snack/pizza/icon.svg", 100, 100, fit(pie, 300, 300, pad=4), "Order-list icon of the pizza.")


# ================================================================== sandwich
# Side view: the bottom slice (240 x 70) lies on the plate; the fillings (240 x 60 each) stack on
# it, each about 22 points higher than the last; the top slice (240 x 80) goes on last.
def bread_slice(top):
    if top:
        d = "M10 62 Q6 20 40 14 Q60 2 86 10 Q120 0 154 10 Q180 2 200 14 Q234 20 230 62 Q120 72 10 62 Z"
        return shape(d, BAKED, shade=(-3, -6), hi="M30 34 Q46 18 80 16",
                     extra=f'<path d="M8 62 Q120 54 232 62 L232 76 H8 Z" fill="{DOUGH[0]}"/>'
                           + "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="2" fill="{CREAM[0]}" opacity="0.9"/>' for x, y in
                                     [(70, 30), (110, 24), (150, 28), (190, 34), (130, 40)]))
    d = "M12 10 Q120 2 228 10 Q236 36 226 50 Q120 62 14 50 Q4 36 12 10 Z"
    return shape(d, DOUGH, shade=(-3, -5), extra=f'<path d="M4 36 Q120 48 236 36 L236 64 H4 Z" fill="{BAKED[0]}"/>'
                 f'<path d="M4 36 Q120 48 236 36" fill="none" stroke="{BAKED[1]}" stroke-width="2"/>', hi="M30 16 Q80 10 130 10")


SALAD = ("#8ED567", "#6DBA4A", "#4B9236", "#DDF7C4")
TOMATO = STRAW
CUCUMBER = ("#B8E68F", "#8ED567", "#4B9236", "#EAF8D8")
AVOCADO = ("#C9E88A", "#9CCB5E", "#4B9236", "#EEF8CE")
EGG = ("#FFFFFF", "#F1DDB4", "#DDC49A", "#FFFFFF")
CHICKEN = ("#F3C27F", "#D99A52", "#A8612F", "#FFE6B8")
SALMON = ("#FFA57A", "#F5845A", "#D86A46", "#FFD9C6")
ONION = ("#FBEAF2", "#E9C4D8", "#C48AAA", "#FFFFFF")
OLIVE = ("#6E4128", "#5B3A24", "#5B3A24", "#A8612F")
BACON = ("#F57A74", "#E25A5E", "#B83E4A", "#FFE6DE")
PICKLE = ("#A8C85A", "#86A842", "#5E7E2C", "#DDEBB0")
CHEESE = ("#FFD75A", "#F5B02E", "#D58E1C", "#FFF4C0")
SHRIMP = ("#FFB08A", "#F58A62", "#D86A46", "#FFE0D0")


def wave_layer(c, amp=6, n=9, y0=24, h=16, drop=0, extra=""):
    """A sheet lying on the sandwich, its front edge waving (lettuce, ham, cheese, bacon, salmon)."""
    top = " ".join(f"Q{8 + (k + 0.5) * 224 / n:.1f} {y0 - amp} {8 + (k + 1) * 224 / n:.1f} {y0}" for k in range(n))
    bot = " ".join(f"Q{232 - (k + 0.5) * 224 / n:.1f} {y0 + h + amp + (drop if k % 3 == 1 else 0)} {232 - (k + 1) * 224 / n:.1f} {y0 + h}" for k in range(n))
    d = f"M4 {y0 + h / 2} L8 {y0} {top} L236 {y0 + h / 2} L232 {y0 + h} {bot} Z"
    return shape(d, c, stroke=2.5, shade=(-2, -3), hi=f"M20 {y0 + 3} Q60 {y0 - 2} 100 {y0 + 2}", hi_w=3, extra=extra)


def slices_layer(c, n=5, inner=None, rx=22, ry=11, y=32, seeds=False, ring=None):
    """Round slices standing a little tilted along the layer (tomato, cucumber, egg, pickles, onion, olives)."""
    out = ""
    for k in range(n):
        x = 20 + rx + k * (200 - 2 * rx) / (n - 1)
        out += ellipse(x, y, rx, ry, c, stroke=2.5, shade=(-2, -3))
        if inner:
            out += f'<ellipse cx="{x}" cy="{y - 1}" rx="{rx * 0.62:.1f}" ry="{ry * 0.55:.1f}" fill="{inner}"/>'
        if seeds:
            out += "".join(f'<ellipse cx="{x + dx}" cy="{y - 1 + dy}" rx="2" ry="1.2" fill="{seeds}"/>' for dx, dy in [(-7, 0), (0, -3), (7, 0), (0, 3)])
        if ring:
            out += f'<ellipse cx="{x}" cy="{y - 1}" rx="{rx * 0.6:.1f}" ry="{ry * 0.55:.1f}" fill="none" stroke="{ring}" stroke-width="2.5"/>'
    return out


def chunks_layer(c, n=7, y=32, r=15, extra_line=None):
    out = ""
    for k in range(n):
        x = 24 + k * 192 / (n - 1)
        yy = y + (3 if k % 2 else -2)
        out += shape(f"M{x - r} {yy} Q{x - r} {yy - r * 0.8} {x} {yy - r * 0.8} Q{x + r + 2} {yy - r * 0.7} {x + r} {yy + 2} "
                     f"Q{x + r * 0.6} {yy + r * 0.8} {x} {yy + r * 0.7} Q{x - r - 2} {yy + r * 0.6} {x - r} {yy} Z", c, stroke=2.5, shade=(-2, -3))
        if extra_line:
            out += f'<path d="M{x - r * 0.6} {yy - 2} Q{x} {yy - 7} {x + r * 0.6} {yy - 2}" fill="none" stroke="{extra_line}" stroke-width="2" stroke-linecap="round"/>'
    return out


def shrimp_layer():
    out = ""
    for k in range(5):
        x = 30 + k * 45
        out += f'<g transform="translate({x - 24} 8)">{topping("shrimp")}</g>'
    return out


FILLINGS = {
    "filling1": {
        "lettuce": lambda: wave_layer(SALAD, amp=7, n=10, y0=22, h=14, drop=6,
                                      extra="".join(f'<path d="M{x} 24 L{x + 6} 40" stroke="{SALAD[3]}" stroke-width="2"/>' for x in range(24, 230, 26))),
        "cucumber": lambda: slices_layer(CUCUMBER, 5, inner="#F2FBE6", seeds=CUCUMBER[1]),
        "tomato": lambda: slices_layer(TOMATO, 5, inner=STRAW[3], seeds=STRAW[1]),
        "avocado": lambda: chunks_layer(AVOCADO, 6, r=17, extra_line=AVOCADO[3]),
        "redpepper": lambda: wave_layer(STRAW, amp=4, n=6, y0=26, h=10, drop=0),
    },
    "filling2": {
        "ham": lambda: wave_layer(PINK, amp=5, n=7, y0=22, h=16, drop=5,
                                  extra=f'<path d="M8 42 Q120 50 232 42" stroke="{STRAW[0]}" stroke-width="4" fill="none"/>'),
        "cheese": lambda: wave_layer(CHEESE, amp=1, n=4, y0=20, h=14, drop=14,
                                     extra="".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="3" fill="{CHEESE[1]}"/>' for x, y in [(40, 28), (100, 26), (170, 30), (210, 25)])),
        "egg": lambda: slices_layer(EGG, 5, inner=HONEY[0], rx=22, ry=12),
        "chicken": lambda: chunks_layer(CHICKEN, 7, r=15, extra_line=CHICKEN[2]),
        "salmon": lambda: wave_layer(SALMON, amp=4, n=6, y0=22, h=16, drop=4,
                                     extra="".join(f'<path d="M{x} 20 Q{x + 8} 30 {x} 42" stroke="{SALMON[3]}" stroke-width="3" fill="none"/>' for x in range(26, 230, 22))),
    },
    "filling3": {
        "pickles": lambda: slices_layer(PICKLE, 6, rx=18, ry=9, ring=PICKLE[3]),
        "onion": lambda: slices_layer(ONION, 5, rx=21, ry=10, ring=ONION[2]),
        "olives": lambda: slices_layer(OLIVE, 7, rx=14, ry=8, inner=CHOC[2]),
        "bacon": lambda: wave_layer(BACON, amp=6, n=6, y0=22, h=14, drop=4,
                                    extra=f'<path d="M8 30 Q60 22 120 30 T232 30" stroke="{BACON[3]}" stroke-width="4" fill="none"/>'),
        "shrimp": shrimp_layer,
    },
}


def sauce_layer():
    return wave_layer(CREAM, amp=4, n=12, y0=8, h=6, drop=10)


def sandwich(out):
    for g, items in FILLINGS.items():
        for name, draw in items.items():
            body = draw()
            out.put(f"imgs/deco/sandwich/{g}/{name}.svg", 240, 60, body, f"Sandwich filling '{name}' seen from the side (stacks on the bread).")
            i = uid()
            icon = (drop_shadow(52, 92, 40, 6) + circle(50, 50, 44, CREAM, shade=(-2, -3)) +
                    f'<defs><clipPath id="{i}"><circle cx="50" cy="50" r="42"/></clipPath></defs>'
                    f'<g clip-path="url(#{i})"><g transform="translate(50 52) scale(0.95) translate(-120 -32)">{body}</g></g>'
                    f'<circle cx="50" cy="50" r="44" fill="none" stroke="{INK}" stroke-width="3"/>')
            out.put(f"imgs/deco/sandwich/{g}/{name}_icon.svg", 100, 100, icon, f"List icon of the filling '{name}'.")
    out.put("imgs/snack/sandwich/bread_bottom.svg", 240, 70, bread_slice(False), "The bottom slice of the sandwich, side view.")
    out.put("imgs/snack/sandwich/bread_top.svg", 240, 80, bread_slice(True), "The top slice of the sandwich, side view.")
    out.put("imgs/snack/sandwich/sauce.svg", 240, 40, sauce_layer(), "Mayonnaise squeezed on the bottom slice.")
    plate = (drop_shadow(154, 100, 146, 12) + ellipse(150, 80, 146, 30, CREAM, shade=(0, -5)) +
             f'<ellipse cx="150" cy="76" rx="118" ry="20" fill="none" stroke="{CREAM[2]}" stroke-width="2.5"/>')
    out.put("imgs/snack/sandwich/plate.svg", 300, 116, plate, "The plate (the shadow under the sandwich) in the station.")
    stack = (f'<g transform="translate(30 146)">{bread_slice(False)}</g>'
             f'<g transform="translate(30 118)">{FILLINGS["filling1"]["lettuce"]()}</g>'
             f'<g transform="translate(30 96)">{FILLINGS["filling2"]["cheese"]()}</g>'
             f'<g transform="translate(30 78)">{FILLINGS["filling1"]["tomato"]()}</g>'
             f'<g transform="translate(30 40)">{bread_slice(True)}</g>')
    out.put("imgs/snack/sandwich/icon.svg", 100, 100, fit(f'<g transform="translate(0 130)">{plate}</g>' + stack, 300, 250, pad=4),
            "Order-list icon of the sandwich.")


def check_against_table(out):
    """Every picture Decoration.json names must be written here."""
    with open(os.path.join(REPO, "res", "config", "Decoration.json"), encoding="utf-8") as f:
        table = json.load(f)
    missing = []
    for d in table:
        for pic in d["Pics"].strip("{}").split(","):
            rel = d["Path"] + pic.strip() + ".svg"
            if rel not in out.files:
                missing.append(rel)
    if missing:
        raise SystemExit("pictures named by Decoration.json but not drawn:\n  " + "\n  ".join(missing))


def main():
    out = Pictures("snack_art.py")
    for draw in (coffee, cookie, cupcake, donut, pizza, sandwich):
        draw(out)
    check_against_table(out)
    print(f"{out.write()} pictures")
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main())
