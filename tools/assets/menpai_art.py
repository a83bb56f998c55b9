#!/usr/bin/env python3
"""Draws the page of the shop-sign skeleton: every piece as a nested <svg> on one page. The signs'
words follow the language: the English page reads OPEN and CLOSED, the Chinese one (res_cn wins
on Chinese devices) reads 营业中 and 休息中; both pages place every piece alike, so one atlas
serves both.

    menpai_art.py assets/art/skeleton/menpai/menpai.svg
    menpai_art.py --lang zh assets/art_cn/skeleton/menpai/menpai.svg
    tools/assets/skeleton_atlas.py assets/art/skeleton/menpai/menpai.svg res/skeleton/menpai/menpai.atlas
"""

INK = "#5B3A24"
WOOD, WOOD_SH, WOOD_DK, WOOD_HI = "#CD8442", "#A8612F", "#8E5128", "#EDB574"
MINT, MINT_SH, MINT_DK, MINT_HI = "#8ED567", "#6DBA4A", "#4B9236", "#DDF7C4"
BERRY, BERRY_SH, BERRY_DK, BERRY_HI = "#F57A74", "#E25A5E", "#B83E4A", "#FFD0C6"
HONEY, HONEY_SH, HONEY_DK, HONEY_HI = "#FFC24B", "#F5A431", "#C97A1A", "#FFEBB0"
SKY, SKY_SH, SKY_DK, SKY_HI = "#72C8EE", "#52ADDD", "#3682B8", "#D3F1FF"
CREAM, CREAM_SH = "#FFF6E0", "#F1DDB4"
GOLD, GOLD_SH, GOLD_DK, GOLD_HI = "#FFC93C", "#F5B02E", "#D58E1C", "#FFF4C0"

LANG = "en"  # the signs' words: "en" or "zh" (set from the command line)
CJK = "Noto Sans CJK SC"

BOARD_W, BOARD_H = 420, 200
FACE_W, FACE_H = 440, 224  # board plus room for its outline and drop shadow
BX, BY = 10, 6  # board's top-left inside the face piece


def rrect(x, y, w, h, r, **kw):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {extra}/>'


def text(x, y, s, size, fill, stroke=None, width=0, family="DejaVu Sans", weight="bold",
         spacing=0):
    common = (f'x="{x}" y="{y}" font-family="{family}" font-weight="{weight}" '
              f'font-size="{size}" text-anchor="middle" letter-spacing="{spacing}"')
    out = ""
    if stroke:
        out += (f'<text {common} fill="{stroke}" stroke="{stroke}" stroke-width="{width}" '
                f'stroke-linejoin="round">{s}</text>')
    return out + f'<text {common} fill="{fill}">{s}</text>'


def cup(cx, base, sleeping, ids):
    """The café's cup mascot on its saucer; base is the saucer's bottom."""
    sy = base - 10
    out = f'<ellipse cx="{cx}" cy="{sy}" rx="52" ry="11" fill="{CREAM_SH}" stroke="{INK}" stroke-width="3"/>'
    out += f'<ellipse cx="{cx}" cy="{sy - 3}" rx="40" ry="6" fill="{CREAM}"/>'
    top, bot = sy - 82, sy - 6
    # handle first, so the body covers its roots
    out += (f'<path d="M{cx + 30} {top + 22} C{cx + 62} {top + 18} {cx + 62} {top + 58} {cx + 26} {top + 58}" '
            f'fill="none" stroke="{INK}" stroke-width="17" stroke-linecap="round"/>')
    out += (f'<path d="M{cx + 30} {top + 22} C{cx + 62} {top + 18} {cx + 62} {top + 58} {cx + 26} {top + 58}" '
            f'fill="none" stroke="{CREAM}" stroke-width="10" stroke-linecap="round"/>')
    body = (f'M{cx - 40} {top} L{cx + 40} {top} C{cx + 40} {top + 50} {cx + 30} {bot} {cx} {bot} '
            f'C{cx - 30} {bot} {cx - 40} {top + 50} {cx - 40} {top} Z')
    out += f'<path d="{body}" fill="{CREAM}"/>'
    out += (f'<clipPath id="{ids}body"><path d="{body}"/></clipPath>'
            f'<g clip-path="url(#{ids}body)">'
            f'<path d="M{cx + 40} {top} C{cx + 40} {top + 56} {cx + 22} {bot} {cx} {bot} L{cx + 60} {bot + 10} Z" fill="{CREAM_SH}"/>'
            f'<rect x="{cx - 50}" y="{top + 44}" width="100" height="11" fill="{SKY if not sleeping else SKY_SH}"/>'
            f'</g>')
    out += f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    out += f'<ellipse cx="{cx}" cy="{top}" rx="40" ry="8" fill="{WOOD_DK}" stroke="{INK}" stroke-width="3"/>'
    out += f'<path d="M{cx - 22} {top - 1} Q{cx} {top - 5} {cx + 20} {top - 1}" fill="none" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>'
    out += f'<path d="M{cx - 32} {top + 14} Q{cx - 30} {top + 34} {cx - 22} {top + 44}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    ey = top + 26
    if sleeping:
        for dx in (-14, 14):
            out += (f'<path d="M{cx + dx - 7} {ey} Q{cx + dx} {ey + 6} {cx + dx + 7} {ey}" fill="none" '
                    f'stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
        out += f'<ellipse cx="{cx}" cy="{ey + 12}" rx="3.5" ry="3" fill="{INK}"/>'
    else:
        for dx in (-14, 14):
            out += f'<ellipse cx="{cx + dx}" cy="{ey}" rx="5" ry="6.5" fill="{INK}"/>'
            out += f'<circle cx="{cx + dx + 1.8}" cy="{ey - 2.4}" r="2" fill="#FFFFFF"/>'
        out += (f'<path d="M{cx - 6} {ey + 9} Q{cx} {ey + 15} {cx + 6} {ey + 9}" fill="none" '
                f'stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    for dx in (-25, 25):
        out += f'<ellipse cx="{cx + dx}" cy="{ey + 10}" rx="6.5" ry="4" fill="{BERRY}" opacity="0.45"/>'
    if not sleeping:  # steam
        for dx, h in ((-12, 0), (12, 6)):
            d = (f'M{cx + dx} {top - 14} C{cx + dx - 9} {top - 24 + h} {cx + dx + 9} {top - 32 + h} '
                 f'{cx + dx} {top - 44 + h}')
            out += f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round" opacity="0.35"/>'
            out += f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    else:  # a nightcap
        cap = (f'M{cx - 34} {top - 2} C{cx - 30} {top - 36} {cx + 6} {top - 50} {cx + 40} {top - 36} '
               f'C{cx + 24} {top - 30} {cx + 22} {top - 16} {cx + 34} {top - 2} Z')
        out += f'<path d="{cap}" fill="{SKY}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        out += f'<path d="M{cx - 24} {top - 14} C{cx - 18} {top - 32} {cx} {top - 40} {cx + 18} {top - 40}" fill="none" stroke="{SKY_HI}" stroke-width="4" stroke-linecap="round"/>'
        out += rrect(cx - 40, top - 8, 80, 14, 7, fill="#FFFFFF", stroke=INK, stroke_width=3)
        out += f'<circle cx="{cx + 44}" cy="{top - 34}" r="9" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
    return out


def croissant(cx, cy):
    """A plump crescent, its rolled bands marked by curved creases, toasted at the tips."""
    body = (f"M{cx - 44} {cy + 14} C{cx - 40} {cy - 14} {cx - 20} {cy - 28} {cx} {cy - 28} "
            f"C{cx + 20} {cy - 28} {cx + 40} {cy - 14} {cx + 44} {cy + 14} "
            f"C{cx + 30} {cy + 4} {cx + 16} {cy + 2} {cx} {cy + 4} "
            f"C{cx - 16} {cy + 2} {cx - 30} {cy + 4} {cx - 44} {cy + 14} Z")
    out = f'<ellipse cx="{cx}" cy="{cy + 10}" rx="40" ry="6" fill="{INK}" opacity="0.2"/>'
    out += f'<path d="{body}" fill="{HONEY}"/>'
    out += (f'<clipPath id="crois"><path d="{body}"/></clipPath><g clip-path="url(#crois)">'
            f'<path d="M{cx - 50} {cy - 4} C{cx - 20} {cy - 8} {cx + 20} {cy - 8} {cx + 50} {cy - 4} V{cy + 20} H{cx - 50} Z" fill="{HONEY_SH}"/>'
            f'<rect x="{cx - 50}" y="{cy - 30}" width="20" height="50" fill="{HONEY_SH}"/>'
            f'<rect x="{cx + 30}" y="{cy - 30}" width="20" height="50" fill="{HONEY_SH}"/></g>')
    for dx, bend in ((-30, -5), (-13, -3), (13, 3), (30, 5)):
        out += (f'<path d="M{cx + dx + bend * 0.4:.1f} {cy - 26 + abs(dx) * 0.45:.1f} '
                f'Q{cx + dx + bend * 1.6:.1f} {cy - 10} {cx + dx - bend * 0.2:.1f} {cy + 4 + abs(dx) * 0.2:.1f}" '
                f'fill="none" stroke="{HONEY_DK}" stroke-width="3" stroke-linecap="round"/>')
    out += f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    out += f'<path d="M{cx - 8} {cy - 21} Q{cx} {cy - 24} {cx + 7} {cy - 21}" fill="none" stroke="{HONEY_HI}" stroke-width="3.5" stroke-linecap="round"/>'
    out += f'<path d="M{cx - 26} {cy - 12} Q{cx - 22} {cy - 17} {cx - 17} {cy - 19}" fill="none" stroke="{HONEY_HI}" stroke-width="3" stroke-linecap="round"/>'
    return out


def board(main, shadow, dark, light, ids):
    """The wooden frame round a painted panel; returns the drawing in face-piece space."""
    x, y, w, h = BX, BY, BOARD_W, BOARD_H
    out = rrect(x, y + 10, w, h, 34, fill=INK, opacity="0.2")  # drop shadow on the wall
    out += rrect(x, y + 7, w, h, 34, fill=WOOD_DK, stroke=INK, stroke_width=3)  # lip
    out += rrect(x, y, w, h, 34, fill=WOOD)
    out += (f'<clipPath id="{ids}rim">' + rrect(x, y, w, h, 34) + '</clipPath>'
            f'<g clip-path="url(#{ids}rim)">' + rrect(x - 4, y + h - 16, w + 8, 30, 0, fill=WOOD_SH) + '</g>')
    out += rrect(x, y, w, h, 34, fill="none", stroke=INK, stroke_width=3)
    out += f'<path d="M{x + 34} {y + 8} H{x + w - 60}" stroke="{WOOD_HI}" stroke-width="5" stroke-linecap="round"/>'
    for gx, gy, gl in ((x + 20, y + 60, 18), (x + w - 16, y + 120, 16), (x + 120, y + h - 9, 30),
                       (x + w - 130, y + h - 9, 22)):
        if gy > y + h - 12:
            out += f'<path d="M{gx} {gy} h{gl}" stroke="{WOOD_DK}" stroke-width="2.5" stroke-linecap="round"/>'
        else:
            out += f'<path d="M{gx - 4} {gy} v{gl}" stroke="{WOOD_SH}" stroke-width="2.5" stroke-linecap="round"/>'
    px, py, pw, ph = x + 18, y + 18, w - 36, h - 36
    out += rrect(px, py, pw, ph, 20, fill=main)
    out += (f'<clipPath id="{ids}panel">' + rrect(px, py, pw, ph, 20) + '</clipPath>'
            f'<g clip-path="url(#{ids}panel)">'
            + rrect(px - 4, py + ph - 22, pw + 8, 40, 0, fill=shadow)
            + rrect(px - 4, py - 10, pw + 8, 16, 0, fill=dark, opacity="0.35") + '</g>')
    out += rrect(px, py, pw, ph, 20, fill="none", stroke=dark, stroke_width=3)
    out += f'<path d="M{px + 20} {py + 14} Q{px + 60} {py + 10} {px + 110} {py + 11}" fill="none" stroke="{light}" stroke-width="5" stroke-linecap="round" opacity="0.9"/>'
    for sx in (x + 40, x + w - 40):  # screws of the frame's bottom corners
        out += f'<circle cx="{sx}" cy="{y + h - 18}" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>'
    for ex in (-140, 140):  # the screw eyes the strings are tied to
        cx = x + w / 2 + ex
        out += f'<circle cx="{cx}" cy="{y + 2}" r="8" fill="none" stroke="{INK}" stroke-width="8"/>'
        out += f'<circle cx="{cx}" cy="{y + 2}" r="8" fill="none" stroke="{GOLD}" stroke-width="3.5"/>'
        out += f'<circle cx="{cx}" cy="{y + 12}" r="6" fill="{GOLD}" stroke="{INK}" stroke-width="2.5"/>'
    return out


def face_open():
    out = board(MINT, MINT_SH, MINT_DK, MINT_HI, "o")
    cx = BX + BOARD_W / 2
    out += cup(BX + 92, BY + 172, False, "o")
    out += croissant(BX + 152, BY + 160)
    if LANG == "zh":
        out += text(cx + 62, BY + 104, "营业中", 66, "#FFFFFF", INK, 10, family=CJK, spacing=2)
        out += rrect(cx - 8, BY + 120, 140, 44, 22, fill=CREAM, stroke=INK, stroke_width=3)
        out += text(cx + 62, BY + 153, "欢迎光临", 28, INK, family=CJK, spacing=2)
    else:
        out += text(cx + 62, BY + 104, "OPEN", 76, "#FFFFFF", INK, 10, spacing=2)
        out += rrect(cx - 8, BY + 120, 140, 44, 22, fill=CREAM, stroke=INK, stroke_width=3)
        out += text(cx + 62, BY + 152, "Come in!", 26, INK)
    return out


def face_closed():
    out = board(BERRY, BERRY_SH, BERRY_DK, BERRY_HI, "c")
    cx = BX + BOARD_W / 2
    for sx, sy, r in ((BX + 150, BY + 40, 3), (BX + 396, BY + 92, 2.5), (BX + 160, BY + 148, 2.5),
                      (BX + 388, BY + 150, 3)):
        out += f'<circle cx="{sx}" cy="{sy}" r="{r}" fill="{BERRY_HI}"/>'
    out += cup(BX + 96, BY + 172, True, "c")
    if LANG == "zh":
        out += text(cx + 60, BY + 100, "休息中", 66, "#FFFFFF", INK, 10, family=CJK, spacing=2)
        out += rrect(cx - 10, BY + 116, 140, 44, 22, fill=CREAM, stroke=INK, stroke_width=3)
        out += text(cx + 60, BY + 149, "明天见", 28, INK, family=CJK, spacing=4)
    else:
        out += text(cx + 60, BY + 98, "CLOSED", 56, "#FFFFFF", INK, 10, spacing=1)
        out += rrect(cx - 10, BY + 116, 140, 44, 22, fill=CREAM, stroke=INK, stroke_width=3)
        out += text(cx + 60, BY + 148, "See you!", 26, INK)
    return out


def sun():
    c = 55
    out = ""
    rays = ""
    for i in range(10):
        import math
        a = math.radians(i * 36)
        x1, y1 = c + 34 * math.cos(a), c + 34 * math.sin(a)
        x2, y2 = c + 48 * math.cos(a), c + 48 * math.sin(a)
        rays += f'M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f} '
    out += f'<path d="{rays}" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
    out += f'<path d="{rays}" stroke="{HONEY}" stroke-width="5" stroke-linecap="round"/>'
    out += f'<circle cx="{c}" cy="{c}" r="31" fill="{HONEY}" stroke="{INK}" stroke-width="3"/>'
    out += f'<path d="M{c + 20} {c + 8} A22 22 0 0 1 {c - 8} {c + 22} A26 26 0 0 0 {c + 20} {c + 8} Z" fill="{HONEY_SH}"/>'
    out += f'<path d="M{c - 16} {c - 8} Q{c - 12} {c - 18} {c - 2} {c - 20}" fill="none" stroke="{HONEY_HI}" stroke-width="4" stroke-linecap="round"/>'
    out += f'<circle cx="{c - 9}" cy="{c + 1}" r="3" fill="{INK}"/><circle cx="{c + 9}" cy="{c + 1}" r="3" fill="{INK}"/>'
    out += f'<path d="M{c - 6} {c + 9} Q{c} {c + 14} {c + 6} {c + 9}" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
    out += f'<ellipse cx="{c - 16}" cy="{c + 8}" rx="4.5" ry="3" fill="{BERRY}" opacity="0.5"/><ellipse cx="{c + 16}" cy="{c + 8}" rx="4.5" ry="3" fill="{BERRY}" opacity="0.5"/>'
    return out


def moon():
    """A sleepy crescent opening to the right."""
    outer = "M57.9 9.1 A46 46 0 1 0 96.9 74.1 A38 38 0 0 1 57.9 9.1 Z"
    out = f'<path d="{outer}" fill="{HONEY}"/>'
    out += f'<clipPath id="moonc"><path d="{outer}"/></clipPath>'
    out += f'<g clip-path="url(#moonc)"><circle cx="70" cy="104" r="40" fill="{HONEY_SH}"/></g>'
    out += f'<path d="{outer}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    out += f'<path d="M30 26 Q18 40 18 58" fill="none" stroke="{HONEY_HI}" stroke-width="5" stroke-linecap="round"/>'
    out += f'<path d="M31 58 Q37 64 43 58" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    out += f'<ellipse cx="33" cy="70" rx="6" ry="3.5" fill="{BERRY}" opacity="0.5"/>'
    out += f'<path d="M45 76 Q49 79 53 76" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
    return out


def edge():
    return (rrect(3, 3, 14, 206, 7, fill=WOOD_DK, stroke=INK, stroke_width=3)
            + f'<path d="M10 14 V196" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>')


def strings():
    """Two twisted cords from the nail to the screw eyes, a twist mark every few points."""
    import math
    d = "M150 6 L10 102 M150 6 L290 102"
    out = (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
           f'<path d="{d}" fill="none" stroke="{WOOD_HI}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>')
    ticks = ""
    for ex in (10, 290):
        dx, dy = ex - 150, 96
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        # a mark slanted across the cord, like the lay of a twisted rope
        tx, ty = (ux * 0.7 - uy * 0.7), (uy * 0.7 + ux * 0.7)
        t = 8.0
        while t < length - 6:
            x, y = 150 + ux * t, 6 + uy * t
            ticks += f"M{x - tx * 2.4:.1f} {y - ty * 2.4:.1f} L{x + tx * 2.4:.1f} {y + ty * 2.4:.1f} "
            t += 7
    out += f'<path d="{ticks}" stroke="{WOOD_SH}" stroke-width="1.8" stroke-linecap="round"/>'
    return out


def nail():
    return (f'<circle cx="16" cy="19" r="11" fill="{INK}" opacity="0.2"/>'
            f'<circle cx="16" cy="15" r="11" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M22 18 A8 8 0 0 1 12 23" fill="none" stroke="{GOLD_DK}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="12" cy="11" r="3" fill="{GOLD_HI}"/>')


def star():
    import math
    pts = []
    for i in range(10):
        r = 16 if i % 2 == 0 else 7.5
        a = math.radians(-90 + i * 36)
        pts.append(f"{19 + r * math.cos(a):.1f},{20 + r * math.sin(a):.1f}")
    p = " ".join(pts)
    return (f'<polygon points="{p}" fill="{HONEY}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="15" cy="16" r="2.5" fill="{HONEY_HI}"/>')


def sparkle():
    d = "M20 0 Q22 18 40 20 Q22 22 20 40 Q18 22 0 20 Q18 18 20 0 Z"
    return (f'<path d="{d}" fill="{GOLD_HI}"/>'
            f'<path d="M20 8 Q21 19 32 20 Q21 21 20 32 Q19 21 8 20 Q19 19 20 8 Z" fill="#FFFFFF"/>')


def zed():
    return text(17, 34, "Z", 34, "#FFFFFF", INK, 8)


def glow(id_, colour, inner):
    return (f'<defs><radialGradient id="{id_}g" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{inner}"/>'
            f'<stop offset="0.55" stop-color="{colour}" stop-opacity="{inner * 0.45:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<ellipse cx="150" cy="110" rx="150" ry="110" fill="url(#{id_}g)"/>')


def rays():
    import math
    d = ""
    c = 130
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 6), math.radians(i * 30 + 6)
        d += (f"M{c} {c} L{c + 130 * math.cos(a0):.1f} {c + 130 * math.sin(a0):.1f} "
              f"L{c + 130 * math.cos(a1):.1f} {c + 130 * math.sin(a1):.1f} Z ")
    return (f'<defs><radialGradient id="rayg" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0.15" stop-color="#FFFFFF" stop-opacity="0.5"/>'
            f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>'
            f'<path d="{d}" fill="url(#rayg)"/>')


# (name, width, height, drawing)
PIECES = [
    ("face_open", FACE_W, FACE_H, face_open),
    ("face_closed", FACE_W, FACE_H, face_closed),
    ("glow_open", 300, 220, lambda: glow("o", HONEY_HI, 0.75)),
    ("glow_closed", 300, 220, lambda: glow("c", SKY_DK, 0.7)),
    ("rays", 260, 260, rays),
    ("strings", 300, 112, strings),
    ("sun", 110, 110, sun),
    ("moon", 110, 110, moon),
    ("nail", 32, 32, nail),
    ("edge", 20, 212, edge),
    ("star", 38, 38, star),
    ("sparkle", 40, 40, sparkle),
    ("z", 34, 40, zed),
]


def layout():
    """Shelf packing, 4 points apart, on a 1024-wide page."""
    x, y, shelf, placed = 0, 0, 0, []
    for name, w, h, draw in sorted(PIECES, key=lambda p: -p[2]):
        if x + w > 1024:
            x, y, shelf = 0, y + shelf + 4, 0
        placed.append((name, x, y, w, h, draw))
        x += w + 4
        shelf = max(shelf, h)
    return placed, y + shelf


def main(path):
    placed, height = layout()
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="1024" height="{height}" viewBox="0 0 1024 {height}">',
           '<!-- The shop sign on the hall\'s new-day and closing pop-up: open and closed faces, '
           'strings, nail, sun, moon, glows and twinkles. Each piece is a nested svg; tools/assets/skeleton_atlas.py writes the atlas from them. -->']
    for name, x, y, w, h, draw in placed:
        out.append(f'<svg id="{name}" x="{x}" y="{y}" width="{w}" height="{h}" '
                   f'viewBox="0 0 {w} {h}">{draw()}</svg>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    import sys
    args = sys.argv[1:]
    if args[:1] == ["--lang"]:
        LANG, args = args[1], args[2:]
    main(args[0])
