#!/usr/bin/env python3
"""The pictures of the coffee and sandwich stations: the kitchen wall and counter they stand on, the
bean bag, grinder (body, crank, drawer), scoop, powder tin, water jug, coffee machine, coffee pot and
milk jug, the coffee filling a cup; the toaster, bread slices raw and toasted (standing in the toaster
and lying on their plates), the timer bar and its faces, the sauce bottle; and the round particle dot
the pours and steam use. One SVG per picture under assets/art/; the build renders them to res/.

    tools/assets/coffee_sandwich_art.py     (writes the SVGs; run it after editing a drawing here)

Sizes and the points the layouts rely on (pivots, spouts, slots) are written down in docs/art.md,
"Coffee and sandwich stations".
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import Pictures  # noqa: E402
from snack_art import (BAKED, CHOC, CREAM, DOUGH, GOLD, HONEY, INK, MINT, SKY, STRAW, WOOD,  # noqa: E402
                       circle, drop_shadow, ellipse, shape)

COFFEE = "imgs/snacks/coffee/"
SANDWICH = "imgs/snacks/sandwich/"
ROOM = "imgs/station/"
TOAST = ("#D99A52", "#B8743A", "#8E5128", "#F3C27F")
STEEL = ("#D3F1FF", "#A9D8EE", "#3682B8", "#FFFFFF")
BURLAP = ("#E8C48E", "#CFA46C", "#A8612F", "#F7E0B6")


def bean(x, y, a, s=1.0):
    """One roasted coffee bean, its crease along the long side."""
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({a:.0f}) scale({s})">'
            f'<ellipse rx="9" ry="6.5" fill="{CHOC[1]}" stroke="{INK}" stroke-width="2"/>'
            f'<ellipse cx="-2" cy="-2" rx="5" ry="2.5" fill="{CHOC[3]}" opacity="0.8"/>'
            f'<path d="M-7 1 Q0 -2 7 1" fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round"/></g>')


def bean_heap(cx, base, w, h, n, seed):
    """Beans piled in a dome of width w and height h standing on y = base."""
    rnd = random.Random(seed)
    out = []
    rows = max(1, int(h // 9))
    for r in range(rows):
        y = base - 5 - r * 9
        half = (w / 2 - 8) * math.sqrt(max(0.0, 1 - (r / rows) ** 2))
        k = max(1, int(2 * half // 15) + 1)
        for i in range(k):
            if len(out) >= n:
                break
            x = cx - half + (2 * half) * (i + 0.5) / k + rnd.uniform(-2, 2)
            out.append(bean(x, y + rnd.uniform(-2, 2), rnd.uniform(-40, 40)))
    return "".join(out)


# ================================================================== the room
def room(out):
    tiles = "".join(f'<rect x="{x}" y="{y}" width="76" height="52" rx="10" fill="{CREAM[0]}" stroke="{CREAM[1]}" stroke-width="4"/>'
                    for y in range(250, 460, 60) for x in range(-20 + (y // 60 % 2) * 40, 980, 84))
    jars = ""
    for i, (x, c, h) in enumerate([(130, HONEY, 70), (220, MINT, 56), (300, STRAW, 64), (660, SKY, 60), (740, HONEY, 74), (830, MINT, 52)]):
        top = 196 - h
        jars += (shape(f"M{x - 26} {top + 10} Q{x - 28} 196 {x - 20} 196 H{x + 20} Q{x + 28} 196 {x + 26} {top + 10} Z", CREAM,
                       shade=(-3, 0), hi=f"M{x - 16} {top + 18} V{186}")
                 + f'<rect x="{x - 20}" y="{top + h * 0.45:.0f}" width="40" height="{h * 0.3:.0f}" rx="6" fill="{c[0]}" stroke="{INK}" stroke-width="2"/>'
                 + shape(f"M{x - 22} {top} H{x + 22} V{top + 12} H{x - 22} Z", c, shade=(0, -3)))
    shelf = (f'<rect x="80" y="200" width="300" height="18" rx="8" fill="{WOOD[0]}" stroke="{INK}" stroke-width="3"/>'
             f'<rect x="610" y="200" width="280" height="18" rx="8" fill="{WOOD[0]}" stroke="{INK}" stroke-width="3"/>'
             f'<path d="M86 214 H374 M616 214 H884" stroke="{WOOD[1]}" stroke-width="4"/>')
    board = (shape("M396 62 H564 Q574 62 574 72 V176 Q574 186 564 186 H396 Q386 186 386 176 V72 Q386 62 396 62 Z", WOOD, shade=(0, -5))
             + f'<rect x="400" y="76" width="160" height="96" rx="6" fill="#4E6B52"/>'
             + "".join(f'<path d="M{x} {y} H{x + w}" stroke="#FFF6E0" stroke-width="4" stroke-linecap="round" opacity="0.85"/>'
                       for x, y, w in [(418, 96, 80), (418, 116, 110), (418, 136, 64), (418, 156, 96)])
             + f'<path d="M480 62 L456 30 H504 Z" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
             + circle(480, 28, 6, GOLD, shade=None))
    body = (f'<rect width="960" height="640" fill="#FBE7C4"/>'
            f'<path d="M0 0 H960 V44 H0 Z" fill="{WOOD[0]}"/><path d="M0 44 H960" stroke="{WOOD[2]}" stroke-width="4"/>'
            + "".join(f'<path d="M{x} 44 q20 26 40 0" fill="{STRAW[0]}" stroke="{STRAW[2]}" stroke-width="2"/>' for x in range(0, 960, 40))
            + f'<rect y="236" width="960" height="404" fill="{CREAM[1]}"/>{tiles}'
            f'<path d="M0 236 H960" stroke="{WOOD[2]}" stroke-width="5"/>'
            + jars + shelf + board)
    out.put(ROOM + "bg.svg", 960, 640, body,
            "The kitchen wall behind every coffee and sandwich station: bunting, the menu board, two shelves of jars, tiles. "
            "Stretched to the window, so it holds nothing that must stay round at the edges.")
    planks = "".join(f'<path d="M{x} 64 V200" stroke="{WOOD[1]}" stroke-width="3"/>' for x in range(120, 960, 120))
    desk = (f'<rect y="0" width="960" height="64" fill="{WOOD[3]}"/>'
            f'<rect y="46" width="960" height="18" fill="{WOOD[0]}"/>'
            f'<path d="M0 4 H960" stroke="#FFF6E0" stroke-width="5" opacity="0.7"/>'
            f'<rect y="64" width="960" height="136" fill="{WOOD[0]}"/>{planks}'
            f'<path d="M0 64 H960" stroke="{INK}" stroke-width="3"/><path d="M0 70 H960" stroke="{WOOD[2]}" stroke-width="6" opacity="0.5"/>'
            f'<path d="M0 1.5 H960" stroke="{INK}" stroke-width="3"/>')
    out.put(ROOM + "desk.svg", 960, 200, desk,
            "The counter the tools stand on: the top (64 high, lit at the back edge) and the front of planks; "
            "stretched across the window.")
    out.put("imgs/particle/dot.svg", 32, 32,
            '<defs><radialGradient id="d"><stop offset="0" stop-color="#FFFFFF"/><stop offset="0.55" stop-color="#FFFFFF" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs><circle cx="16" cy="16" r="16" fill="url(#d)"/>',
            "Particle texture: a round soft drop (pours, powder, steam); the particle system tints it.")
    out.put(ROOM + "tool_sd.svg", 140, 24, '<ellipse cx="70" cy="12" rx="68" ry="10" fill="#5B3A24" opacity="0.2"/>',
            "The shadow a tool casts on the counter while it stands there.")


# ================================================================== grinding
def bag(fill):
    """The sack of beans (200 x 230), the mouth rolled open at the top; fill 1 full .. 0 empty."""
    sag = (1 - fill) * 22
    d = (f"M30 {96 + sag} Q20 160 26 206 Q30 224 60 226 H140 Q170 224 174 206 Q180 160 170 {96 + sag} "
         f"Q150 {110 + sag} 100 {110 + sag} Q50 {110 + sag} 30 {96 + sag} Z")
    label = (f'<rect x="58" y="{140 + sag * 0.6:.0f}" width="84" height="54" rx="12" fill="{CREAM[0]}" stroke="{WOOD[2]}" stroke-width="2.5"/>'
             + bean(100, 167 + sag * 0.6, -30, 1.6))
    sack = shape(d, BURLAP, shade=(-6, -4),
                 hi=f"M44 {120 + sag} Q40 160 46 196", hi_w=6, extra=label)
    mouth_back = ellipse(100, 96 + sag, 74, 22, BURLAP[1:] + (WOOD[2],), shade=None)
    heap = bean_heap(100, 104 + sag, 132, 10 + 40 * fill, int(8 + 26 * fill), 7) if fill > 0 else ""
    rim = (f'<path d="M26 {96 + sag} Q100 {132 + sag} 174 {96 + sag}" fill="none" stroke="#E8C48E" stroke-width="12" stroke-linecap="round"/>'
           f'<path d="M26 {96 + sag} Q100 {132 + sag} 174 {96 + sag}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round" opacity="0.9"/>')
    return drop_shadow(100, 224, 86, 6) + sack + mouth_back + heap + rim


def grinder_body():
    """The mill (300 x 330): a wooden box with the drawer's opening, a brass bowl, the crank's post."""
    box = shape("M30 150 H270 V312 Q270 322 258 322 H42 Q30 322 30 312 Z", WOOD, shade=(-6, -6),
                hi="M44 166 H120", hi_w=5,
                extra=f'<rect x="56" y="220" width="188" height="80" rx="10" fill="{CHOC[2]}"/>'
                      f'<rect x="60" y="224" width="180" height="14" fill="{CHOC[1]}"/>')
    slot = f'<rect x="56" y="220" width="188" height="80" rx="10" fill="none" stroke="{INK}" stroke-width="3"/>'
    lid = shape("M18 134 H282 Q290 134 290 142 V152 Q290 160 282 160 H18 Q10 160 10 152 V142 Q10 134 18 134 Z", WOOD,
                shade=(0, -4), hi="M24 140 H200", hi_w=3)
    bowl = shape("M40 58 Q150 76 260 58 L214 134 Q150 142 86 134 Z", GOLD, shade=(-5, -4), hi="M62 72 L96 124", hi_w=5)
    rim = ellipse(150, 58, 110, 16, GOLD, shade=(0, 3))
    inside = f'<ellipse cx="150" cy="60" rx="96" ry="11" fill="{GOLD[2]}"/>'
    post = shape("M142 4 H158 V60 H142 Z", STEEL, shade=(-4, 0))
    feet = "".join(shape(f"M{x} 318 H{x + 34} V326 Q{x + 34} 330 {x + 30} 330 H{x + 4} Q{x} 330 {x} 326 Z", CHOC, shade=None)
                   for x in (40, 226))
    return feet + box + slot + lid + bowl + rim + inside + post


def crank():
    """The crank (160 x 80); it turns about (20.8, 22.4): the hub, an arm to the right and a wooden knob."""
    arm = shape("M26 20 H160 Q170 28 160 36 H26 Z", STEEL, shade=(0, -4), hi="M40 24 H150", hi_w=3)
    knob = (shape("M156 28 Q156 6 172 6 Q188 6 188 28 Q188 50 172 50 Q156 50 156 28 Z", STRAW, shade=(-4, -4), hi="M164 16 Q168 10 176 12") +
            f'<circle cx="172" cy="28" r="5" fill="{STRAW[2]}"/>')
    hub = circle(26, 28, 17, GOLD, shade=(-3, -3)) + f'<circle cx="26" cy="28" r="5" fill="{INK}"/>'
    return f'<g transform="scale(0.8)">{arm + knob + hub}</g>'


def drawer(full=True):
    """The drawer (180 x 70): grounds heaped inside (or none yet), the front board with a brass knob."""
    grounds = ("".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>' for x, y, r, c in
                       [(40, 22, 14, CHOC[1]), (70, 16, 18, CHOC[0]), (104, 14, 20, CHOC[1]), (136, 18, 16, CHOC[0]),
                        (156, 24, 10, CHOC[1]), (88, 22, 14, CHOC[3])]) +
               "".join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="{CHOC[3]}"/>' for x, y in [(60, 12), (98, 8), (122, 14), (80, 20), (146, 16)]))
    back = f'<rect x="14" y="14" width="152" height="20" rx="6" fill="{WOOD[2]}" stroke="{INK}" stroke-width="2.5"/>'
    front = shape("M6 26 H174 Q178 26 178 30 V62 Q178 68 172 68 H8 Q2 68 2 62 V30 Q2 26 6 26 Z", WOOD, shade=(-4, -5),
                  hi="M14 34 H80", hi_w=3)
    knob = circle(90, 47, 9, GOLD, shade=(-2, -2))
    return back + (grounds if full else "") + front + knob


def scoop(loaded):
    """The scoop (170 x 70): the metal bowl on the left, the wooden handle to the right."""
    handle = shape("M78 30 L160 22 Q168 22 168 30 Q168 38 160 38 L78 42 Z", WOOD, shade=(0, -3), hi="M92 30 L150 26", hi_w=3)
    bowl = shape("M6 22 Q4 60 44 60 Q84 60 84 22 Z", STEEL, shade=(-5, -4), hi="M16 30 Q18 48 34 52", hi_w=4)
    rim = ellipse(45, 22, 40, 9, STEEL, shade=None)
    return handle + bowl + rim


def scoop_beans():
    return bean_heap(35, 30, 70, 26, 9, 3)


def grinder_beans(k):
    """Beans in the grinder's bowl after k scoops (160 x 80, standing on the bottom edge)."""
    return bean_heap(80, 80, 60 + 30 * k, 22 + 16 * k, 6 + 12 * k, 10 + k)


# ================================================================== brewing
def machine():
    """The drip coffee machine (280 x 400): the head with the water tank on top, the glass jug below, the base."""
    column = shape("M186 60 H262 Q270 60 270 68 V352 H186 Z", MINT, shade=(-6, -4), hi="M200 80 V330", hi_w=5)
    head = shape("M20 56 Q20 40 36 40 H254 Q270 40 270 56 V130 Q270 140 260 140 H30 Q20 140 20 130 Z", MINT,
                 shade=(-4, -6), hi="M34 60 H160", hi_w=5)
    opening = f'<ellipse cx="120" cy="44" rx="86" ry="12" fill="{MINT[2]}" stroke="{INK}" stroke-width="3"/>'
    nozzle = shape("M104 140 H136 V156 Q120 166 104 156 Z", STEEL, shade=None)
    glass = shape("M44 196 Q40 180 60 180 H180 Q200 180 196 196 L188 334 Q186 346 172 346 H68 Q54 346 52 334 Z",
                  ("#E7F6FD", "#D3F1FF", SKY[2], "#FFFFFF"), shade=(-6, 0), hi="M62 200 L66 320", hi_w=6)
    jug_handle = f'<path d="M196 214 Q224 222 220 262 Q216 300 192 304" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>' \
                 f'<path d="M196 214 Q224 222 220 262 Q216 300 192 304" fill="none" stroke="{SKY[1]}" stroke-width="6" stroke-linecap="round"/>'
    marks = "".join(f'<path d="M160 {y} H176" stroke="{SKY[2]}" stroke-width="3" stroke-linecap="round"/>' for y in (240, 270, 300))
    base = shape("M10 352 Q10 342 22 342 H268 Q280 342 280 352 V384 Q280 396 266 396 H24 Q10 396 10 384 Z", MINT,
                 shade=(-4, -6), hi="M24 350 H120", hi_w=4)
    plate = f'<ellipse cx="120" cy="346" rx="84" ry="8" fill="{MINT[2]}" opacity="0.7"/>'
    return drop_shadow(146, 396, 136, 6) + column + head + opening + nozzle + plate + glass + jug_handle + marks + base


def brewed_coffee():
    """The coffee that fills the machine's glass jug while it brews (108 x 148, lying on its side).

    Upright it is 148 x 108, the jug's inside from just above its top mark down to its rounded
    bottom, a little in from the glass; it lies turned a quarter clockwise, its bottom on the left,
    so that a bar filling from the left and turned back a quarter shows it rising from the bottom."""
    upright = (f'<path d="M4.3 2 L9.8 96 Q11.5 106 23 106 H125 Q136.5 106 138.2 96 L143.7 2 Z" fill="{CHOC[1]}" '
               f'stroke="{CHOC[2]}" stroke-width="3" stroke-linejoin="round" opacity="0.92"/>'
               f'<path d="M18 10 L22 88" stroke="{CHOC[3]}" stroke-width="6" stroke-linecap="round" opacity="0.55"/>'
               f'<path d="M4.3 2 H143.7" stroke="{WOOD[0]}" stroke-width="4" stroke-linecap="round"/>')
    return f'<g transform="translate(108 0) rotate(90)">{upright}</g>'


def machine_lid():
    """The tank's lid (180 x 50), domed, with a knob."""
    return (shape("M6 40 Q10 12 90 10 Q170 12 174 40 Q174 46 166 46 H14 Q6 46 6 40 Z", MINT, shade=(-4, -5), hi="M24 30 Q40 18 80 16", hi_w=4)
            + shape("M76 12 Q76 2 90 2 Q104 2 104 12 Z", STRAW, shade=None))


def machine_switch():
    """The power button (56 x 56)."""
    return (circle(28, 30, 24, CREAM, shade=(-2, -3)) + circle(28, 28, 16, STRAW, shade=(-2, -3), hi="M20 22 Q24 17 30 17")
            + f'<path d="M28 18 V28 M21 22 A10 10 0 1 0 35 22" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')


def powder_tin():
    """The tin of ground coffee (120 x 110), open at the top."""
    body = shape("M10 24 H110 V96 Q110 106 100 106 H20 Q10 106 10 96 Z", STRAW, shade=(-6, -5), hi="M20 34 V94", hi_w=5,
                 extra=f'<rect x="10" y="52" width="100" height="30" fill="{CREAM[0]}"/>'
                       f'<path d="M10 52 H110 M10 82 H110" stroke="{STRAW[2]}" stroke-width="2"/>' + bean(60, 67, -20, 1.2))
    mouth = ellipse(60, 24, 50, 10, STRAW, shade=None) + f'<ellipse cx="60" cy="25" rx="42" ry="7" fill="{CHOC[2]}"/>'
    return drop_shadow(60, 106, 52, 5) + body + mouth


def powder():
    """The ground coffee heaped in the tin's mouth (100 x 30)."""
    return (f'<path d="M6 26 Q20 4 50 4 Q80 4 94 26 Z" fill="{CHOC[1]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="{CHOC[3]}"/>' for x, y in [(30, 16), (46, 10), (62, 14), (74, 20), (40, 22)]))


def tin_cover():
    """The tin's lid (130 x 40)."""
    return (shape("M8 20 Q8 8 22 8 H108 Q122 8 122 20 V28 Q122 34 114 34 H16 Q8 34 8 28 Z", CREAM, shade=(-3, -4), hi="M20 16 H70")
            + shape("M52 8 Q52 0 65 0 Q78 0 78 8 Z", STRAW, shade=None))


def jug(c, spout_left, milk=False):
    """A pouring jug (150 x 150): spout at the top left (or right), handle on the other side."""
    body = "M34 30 Q30 80 40 120 Q46 140 74 140 H96 Q124 140 128 120 Q138 80 132 30 Z"
    top = ellipse(83, 30, 50, 12, c, shade=None)
    inner = f'<ellipse cx="83" cy="31" rx="42" ry="8" fill="{"#FFFFFF" if milk else SKY[3]}"/>'
    spout = shape("M36 26 Q14 14 6 18 Q14 30 34 44 Z", c, shade=None)
    handle = (f'<path d="M130 46 Q160 52 156 84 Q152 112 126 116" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
              f'<path d="M130 46 Q160 52 156 84 Q152 112 126 116" fill="none" stroke="{c[0]}" stroke-width="8" stroke-linecap="round"/>')
    label = (f'<path d="M50 76 Q83 86 118 76 V100 Q83 110 50 100 Z" fill="#FFFFFF" opacity="0.9"/>'
             f'<circle cx="83" cy="90" r="7" fill="{c[1]}"/>') if milk else \
        "".join(f'<path d="M{x} 70 q8 -8 16 0 t16 0" fill="none" stroke="{SKY[2]}" stroke-width="3" stroke-linecap="round"/>' for x in (54, 78))
    pic = handle + shape(body, c, shade=(-7, -3), hi="M46 46 Q44 90 54 122", hi_w=6, extra=label) + spout + top + inner
    return pic if spout_left else f'<g transform="translate(150 0) scale(-1 1)">{pic}</g>'


def coffee_pot():
    """The coffee pot (170 x 150): a round kettle with its spout at the top left, handle at the right."""
    body = shape("M36 60 Q30 140 88 140 Q146 140 140 60 Q130 36 88 36 Q46 36 36 60 Z", SKY, shade=(-8, -6),
                 hi="M50 66 Q48 100 62 120", hi_w=6,
                 extra=f'<path d="M30 96 Q88 108 146 96 V110 Q88 122 30 110 Z" fill="{SKY[3]}"/>')
    spout = shape("M44 78 Q20 70 8 30 Q18 26 24 36 Q34 56 52 62 Z", SKY, shade=None)
    lid = ellipse(88, 38, 44, 10, SKY, shade=None) + shape("M76 30 Q76 16 88 16 Q100 16 100 30 Z", HONEY, shade=None)
    handle = (f'<path d="M136 56 Q168 60 164 94 Q160 124 132 126" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
              f'<path d="M136 56 Q168 60 164 94 Q160 124 132 126" fill="none" stroke="{WOOD[0]}" stroke-width="10" stroke-linecap="round"/>')
    return handle + spout + body + lid


def cup_coffee(level):
    """The coffee in the cup's opening (128 x 52), deeper and wider as it fills (level 1..3)."""
    rx, ry = 40 + 10 * level, 16 + 4 * level
    crema = f'<ellipse cx="64" cy="26" rx="{rx - 8}" ry="{ry - 4}" fill="{WOOD[0]}" opacity="0.7"/>' if level == 3 else ""
    shine = f'<path d="M{64 - rx * 0.5:.0f} {26 - ry * 0.3:.0f} Q64 {26 - ry * 0.7:.0f} {64 + rx * 0.3:.0f} {26 - ry * 0.5:.0f}" ' \
            f'fill="none" stroke="{WOOD[3]}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
    return f'<ellipse cx="64" cy="26" rx="{rx}" ry="{ry}" fill="{CHOC[1]}" stroke="{CHOC[2]}" stroke-width="2.5"/>' + crema + shine


def coffee_art(out):
    for i, fill in zip((2, 3, 4), (1.0, 0.6, 0.25)):
        out.put(f"{COFFEE}kafeidai_{i}.svg", 200, 230, bag(fill), f"The sack of coffee beans, {int(fill * 100)} % full.")
    for k in (1, 2, 3):
        out.put(f"{COFFEE}modouji_wan_kafeidou_{k}.svg", 160, 80, grinder_beans(k),
                f"Beans in the grinder's bowl after {k} scoop(s); shrinks from the bottom middle as they are ground.")
        out.put(f"{COFFEE}kafeibei_kafei_{k}.svg", 128, 52, cup_coffee(k), f"Coffee in the cup's opening, step {k} of 3.")
    out.put(COFFEE + "modouji.svg", 300, 330, grinder_body(), "The coffee mill: box with the drawer's opening, brass bowl, crank post at (150, 6).")
    out.put(COFFEE + "modouji_yaobing.svg", 160, 80, crank(), "The mill's crank; it turns about (20.8, 22.4) (anchor 0.13, 0.72).")
    out.put(COFFEE + "modouji_chouti.svg", 180, 70, drawer(), "The mill's drawer full of ground coffee.")
    out.put(COFFEE + "modouji_chouti_kong.svg", 180, 70, drawer(False), "The mill's drawer before the beans are ground.")
    out.put(COFFEE + "shaozi.svg", 170, 70, scoop(False), "The bean scoop: bowl on the left (tip at 8, 30), handle to the right.")
    out.put(COFFEE + "shaozi_kafeidou.svg", 70, 34, scoop_beans(), "Beans lying in the scoop's bowl.")
    out.put(COFFEE + "kafeiji.svg", 280, 400, machine(), "The drip coffee machine; the tank's opening is the ellipse at (120, 44).")
    out.put(COFFEE + "kafeiji_kafei.svg", 108, 148, brewed_coffee(),
            "The coffee in the machine's glass jug, lying on its side (its bottom on the left) for a bar that fills it.")
    out.put(COFFEE + "kafeiji_gai.svg", 180, 50, machine_lid(), "The coffee machine's lid.")
    out.put(COFFEE + "kafeiji_kaiguan.svg", 56, 56, machine_switch(), "The coffee machine's power button.")
    out.put(COFFEE + "kafeifen_he.svg", 120, 110, powder_tin(), "The tin of ground coffee, open.")
    out.put(COFFEE + "kafeifen.svg", 100, 30, powder(), "Ground coffee heaped in the tin's mouth.")
    out.put(COFFEE + "kafeifen_gai.svg", 130, 40, tin_cover(), "The lid of the tin of ground coffee.")
    out.put(COFFEE + "shuihu.svg", 150, 150, jug(SKY, spout_left=False), "The water jug: spout at the top right.")
    out.put(COFFEE + "kafeihu.svg", 170, 150, coffee_pot(), "The coffee pot: spout at the top left (8, 30).")
    out.put(COFFEE + "niunaihu.svg", 150, 150, jug(CREAM, spout_left=True, milk=True), "The milk jug: spout at the top left (6, 18).")


# ================================================================== toasting
def slice_outline(w, h):
    """A bread slice seen from the front, w x h, two soft lobes at the top."""
    return (f"M{w * 0.1:.0f} {h * 0.35:.0f} Q0 {h * 0.05:.0f} {w * 0.3:.0f} {h * 0.04:.0f} Q{w * 0.5:.0f} {h * 0.12:.0f} {w * 0.7:.0f} {h * 0.04:.0f} "
            f"Q{w:.0f} {h * 0.05:.0f} {w * 0.9:.0f} {h * 0.35:.0f} L{w * 0.92:.0f} {h * 0.92:.0f} Q{w * 0.92:.0f} {h:.0f} {w * 0.84:.0f} {h:.0f} "
            f"H{w * 0.16:.0f} Q{w * 0.08:.0f} {h:.0f} {w * 0.08:.0f} {h * 0.92:.0f} Z")


def standing_slice(toasted):
    """A slice standing in the toaster (120 x 130): crust round crumb; toasted it is golden with grill lines."""
    crust, crumb = (TOAST, BAKED) if toasted else (BAKED, DOUGH)
    inner = (f'<g transform="translate(12 10) scale(0.8)"><path d="{slice_outline(120, 130)}" fill="{crumb[0]}"/></g>'
             + ("".join(f'<path d="M26 {y} H94" stroke="{TOAST[1]}" stroke-width="5" stroke-linecap="round" opacity="0.7"/>' for y in (50, 74, 98))
                if toasted else
                "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="2" fill="{DOUGH[1]}"/>' for x, y in [(40, 50), (70, 64), (56, 90), (84, 96), (46, 110)])))
    return shape(slice_outline(120, 130), crust, shade=(-4, -4), hi="M16 30 Q20 14 40 12", hi_w=4, extra=inner)


def plate(rim):
    return (ellipse(100, 78, 94, 26, CREAM, shade=(0, -5), hi="M24 72 Q50 58 90 56") +
            f'<ellipse cx="100" cy="76" rx="66" ry="16" fill="none" stroke="{rim[0]}" stroke-width="5"/>')


def plate_slice(toasted, rim):
    """A slice lying on its plate (200 x 110)."""
    crust, crumb = (TOAST, BAKED) if toasted else (BAKED, DOUGH)
    lying = (f'<g transform="translate(46 28) scale(0.9 0.42)">'
             f'{shape(slice_outline(120, 130), crust, shade=None)}'
             f'<g transform="translate(12 10) scale(0.8)"><path d="{slice_outline(120, 130)}" fill="{crumb[0]}"/></g></g>')
    marks = "".join(f'<path d="M{x} 46 L{x + 16} 74" stroke="{TOAST[1]}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
                    for x in (74, 96, 118)) if toasted else ""
    return plate(rim) + lying + marks


def toaster():
    """The toaster (340 x 250): rounded body, two slots on top, the lever's groove on the right."""
    body = shape("M30 70 Q30 30 80 30 H260 Q310 30 310 70 V214 Q310 232 292 232 H48 Q30 232 30 214 Z", SKY, shade=(-8, -8),
                 hi="M52 52 Q60 40 110 40", hi_w=6,
                 extra=f'<rect x="30" y="150" width="280" height="22" fill="{SKY[3]}"/>'
                       f'<path d="M30 150 H310 M30 172 H310" stroke="{SKY[2]}" stroke-width="2"/>')
    slots = "".join(f'<rect x="{x}" y="30" width="96" height="16" rx="8" fill="{INK}"/>'
                    f'<rect x="{x + 4}" y="32" width="88" height="6" rx="3" fill="#8E5128"/>' for x in (72, 172))
    groove = f'<rect x="286" y="70" width="12" height="100" rx="6" fill="{SKY[2]}" stroke="{INK}" stroke-width="2.5"/>'
    dial = circle(78, 110, 18, CREAM, shade=(-2, -2)) + f'<path d="M78 110 L88 100" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    feet = "".join(shape(f"M{x} 228 H{x + 40} V240 Q{x + 40} 246 {x + 34} 246 H{x + 6} Q{x} 246 {x} 240 Z", SKY[1:] + SKY[:1], shade=None)
                   for x in (56, 244))
    return drop_shadow(170, 244, 150, 6) + feet + body + slots + groove + dial


def lever(on):
    """The toaster's lever (64 x 40) and, lit, the red lamp beside the slots when it is down."""
    if on:
        return (f'<defs><radialGradient id="g"><stop offset="0" stop-color="{STRAW[3]}"/><stop offset="1" stop-color="{STRAW[0]}" stop-opacity="0"/></radialGradient></defs>'
                f'<circle cx="20" cy="20" r="20" fill="url(#g)"/>' + circle(20, 20, 8, STRAW, shade=None))
    return shape("M4 14 Q4 4 14 4 H54 Q62 4 62 14 V26 Q62 36 52 36 H14 Q4 36 4 26 Z", HONEY, shade=(-3, -4), hi="M12 12 H40")


def face(kind):
    """The timer's marker (60 x 70): a round face on a pin; 1 waiting, 2 happy (toasted), 3 worried (too long)."""
    c = {1: CREAM, 2: HONEY, 3: STRAW}[kind]
    pin = f'<path d="M22 50 L30 68 L38 50 Z" fill="{c[1]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    head = circle(30, 30, 26, c, shade=(-3, -4), hi="M14 22 Q18 12 28 10")
    eyes = {1: f'<path d="M18 28 Q22 31 26 28 M34 28 Q38 31 42 28" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
            2: f'<path d="M18 30 Q22 24 26 30 M34 30 Q38 24 42 30" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
            3: f'<circle cx="22" cy="28" r="3.5" fill="{INK}"/><circle cx="38" cy="28" r="3.5" fill="{INK}"/>'
               f'<path d="M16 20 L26 23 M44 20 L34 23" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'}[kind]
    mouth = {1: f'<path d="M26 40 H34" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
             2: f'<path d="M22 38 Q30 46 38 38" fill="{STRAW[1]}" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>',
             3: f'<ellipse cx="30" cy="41" rx="5" ry="4" fill="{STRAW[2]}" stroke="{INK}" stroke-width="2.5"/>'}[kind]
    cheeks = f'<circle cx="14" cy="36" r="4" fill="{STRAW[0]}" opacity="0.35"/><circle cx="46" cy="36" r="4" fill="{STRAW[0]}" opacity="0.35"/>'
    return pin + head + eyes + mouth + cheeks


def time_bar():
    """The timer's bar (200 x 20): raw until 30 %, toasted until 60 %, too long after."""
    zones = (f'<rect x="0" y="0" width="60" height="20" fill="{CREAM[0]}"/><rect x="60" y="0" width="60" height="20" fill="{HONEY[0]}"/>'
             f'<rect x="120" y="0" width="80" height="20" fill="{STRAW[0]}"/>')
    return (f'<defs><clipPath id="b"><rect x="2" y="2" width="196" height="16" rx="8"/></clipPath></defs>'
            f'<g clip-path="url(#b)">{zones}<rect y="12" width="200" height="8" fill="{INK}" opacity="0.12"/></g>'
            f'<rect x="2" y="2" width="196" height="16" rx="8" fill="none" stroke="{INK}" stroke-width="3"/>')


def sauce_bottle(upside_down=False):
    """The squeeze bottle of dressing (90 x 200): cream body, honey cap and nozzle at the top."""
    body = shape("M14 70 Q14 52 30 50 H60 Q76 52 76 70 V180 Q76 196 60 196 H30 Q14 196 14 180 Z", ("#FFF4C0", "#FFE08A", "#C97A1A", "#FFFFFF"),
                 shade=(-6, -4), hi="M24 70 V176", hi_w=6,
                 extra=f'<rect x="14" y="104" width="62" height="46" fill="{STRAW[0]}"/>'
                       f'<path d="M{45 - 10} 127 Q45 112 {45 + 10} 127 Q45 140 {45 - 10} 127 Z" fill="#FFFFFF"/>')
    cap = shape("M22 50 V34 Q22 28 30 28 H60 Q68 28 68 34 V50 Z", HONEY, shade=(-3, 0))
    nozzle = shape("M38 28 L42 4 Q45 0 48 4 L52 28 Z", HONEY, shade=None)
    pic = body + cap + nozzle
    return f'<g transform="rotate(180 45 100)">{pic}</g>' if upside_down else pic


def sandwich_art(out):
    for i, name in ((0, "kaoqian"), (1, "kaohou")):
        toasted = bool(i)
        out.put(f"{SANDWICH}mianbao_shu_{name}.svg", 120, 130, standing_slice(toasted),
                "A bread slice standing in the toaster, " + ("toasted." if toasted else "raw."))
        for k, rim in ((1, MINT), (2, STRAW)):
            out.put(f"{SANDWICH}mianbao_panzili_{name}_{k}.svg", 200, 110, plate_slice(toasted, rim),
                    f"A {'toasted' if toasted else 'raw'} slice lying on the {'mint' if k == 1 else 'strawberry'}-rimmed plate.")
    for kind in (1, 2, 3):
        out.put(f"{SANDWICH}biaoqing_{kind}.svg", 60, 70, face(kind), "The toaster timer's marker face: "
                + {1: "waiting.", 2: "happy, the bread is toasted.", 3: "worried, it has been long enough."}[kind])
    out.put(SANDWICH + "kaomianbaoji.svg", 340, 250, toaster(), "The toaster; slots at x 72..168 and 172..268 on its top (y 30).")
    out.put(SANDWICH + "kaiguan.svg", 64, 40, lever(False), "The toaster's lever.")
    out.put(SANDWICH + "kaiguan_on.svg", 40, 40, lever(True), "The toaster's lamp, lit while it toasts.")
    out.put(SANDWICH + "time_bar.svg", 200, 20, time_bar(), "The toaster timer's bar.")
    out.put(SANDWICH + "panzi_sd.svg", 200, 30, '<ellipse cx="100" cy="15" rx="96" ry="12" fill="#5B3A24" opacity="0.2"/>',
            "The shadow under a plate.")
    out.put(SANDWICH + "shalajiang.svg", 90, 200, sauce_bottle(), "The squeeze bottle of dressing; the nozzle tip at (45, 2).")
    out.put(SANDWICH + "shalajiang_dao.svg", 90, 200, sauce_bottle(True), "The squeeze bottle upside down, squeezing.")


def main():
    out = Pictures("coffee_sandwich_art.py")
    for draw in (room, coffee_art, sandwich_art):
        draw(out)
    print(f"{out.write()} pictures")
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main())
