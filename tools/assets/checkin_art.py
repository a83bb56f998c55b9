#!/usr/bin/env python3
"""The check-in pop-up's art: the time clock skeleton (page SVG, JSON; the atlas comes from
tools/assets/skeleton_atlas.py) and the time card picture.

    checkin_art.py REPO_DIR

Writes assets/art/skeleton/checkin/dakaji.svg, res/skeleton/checkin/dakaji.json,
res/skeleton/checkin/dakaji.atlas and assets/art/imgs/checkin/card.svg.

Skeleton space: y up, the root at the bottom-left of a 440 x 340 rectangle (the rectangle of
Img_CheckIn in ui/UI_CheckIn.csb, which the code gives the skeleton at its local origin). The
"body" bone stands on the floor in the middle of it (220, 14); every case part hangs on it so
that squash and stretch pivot on the floor.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import attrs, layout_json, write_skeleton_page, write_text  # noqa: E402

INK = "#5B3A24"
CREAM, CREAM_SH, CREAM_EDGE = "#FFF6E0", "#F1DDB4", "#8E5128"
WOOD, WOOD_SH, WOOD_DK, WOOD_HI = "#CD8442", "#A8612F", "#8E5128", "#EDB574"
BERRY, BERRY_SH, BERRY_DK, BERRY_HI = "#F57A74", "#E25A5E", "#B83E4A", "#FFD0C6"
HONEY, HONEY_SH, HONEY_DK, HONEY_HI = "#FFC24B", "#F5A431", "#C97A1A", "#FFEBB0"
SKY, SKY_SH, SKY_DK, SKY_HI = "#72C8EE", "#52ADDD", "#3682B8", "#D3F1FF"
GOLD, GOLD_SH, GOLD_EDGE, GOLD_HI = "#FFC93C", "#F5B02E", "#D58E1C", "#FFF4C0"

RECT_W, RECT_H = 440, 340
BODY_X, BODY_Y = 220, 14


# ------------------------------------------------------------------ pieces
class Piece:
    """One atlas region, drawn in its bone's space with y down (svg y = -bone y)."""

    def __init__(self, name, bone, box, body):
        self.name, self.bone, self.body = name, bone, body
        self.x0, self.y0, self.x1, self.y1 = box  # bone space, y up
        self.w, self.h = self.x1 - self.x0, self.y1 - self.y0

    def attachment(self):
        return {"x": (self.x0 + self.x1) / 2, "y": (self.y0 + self.y1) / 2,
                "width": self.w, "height": self.h}


def rrect(x0, y0, x1, y1, r, **a):
    """A rounded rectangle given by its corners in svg space (y down)."""
    return f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" {attrs(**a)}/>'


def circle(cx, cy, r, **a):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {attrs(**a)}/>'


def path(d, **a):
    return f'<path d="{d}" {attrs(**a)}/>'


OUT = dict(fill="none", stroke=INK, stroke_width=3, stroke_linejoin="round", stroke_linecap="round")


def case_piece():
    # Body space y up -> svg y = -y. Box face 22..254, lip 8 lower, feet under it.
    s = []
    s.append("<defs><clipPath id='ck_face'>" + rrect(-160, -254, 160, -22, 34) + "</clipPath>"
             "<clipPath id='ck_panel'>" + rrect(-134, -224, 134, -42, 22) + "</clipPath></defs>")
    for fx in (-104, 104):  # feet
        s.append(rrect(fx - 24, -22, fx + 24, -1, 9, fill=WOOD_DK, stroke=INK, stroke_width=3))
        s.append(path(f"M{fx - 14} -8 L{fx + 14} -8", stroke=WOOD_SH, stroke_width=3,
                      stroke_linecap="round"))
    s.append(rrect(-160, -246, 160, -14, 34, fill=WOOD_DK, stroke=INK, stroke_width=3))  # lip
    s.append(rrect(-160, -254, 160, -22, 34, fill=WOOD))
    s.append(f"<g clip-path='url(#ck_face)'>" + rrect(-170, -44, 170, -10, 0, fill=WOOD_SH)
             + path("M-148 -150 Q-144 -120 -148 -90 M-150 -200 Q-146 -184 -150 -170", stroke=WOOD_SH,
                    stroke_width=3, fill="none", stroke_linecap="round")
             + path("M148 -120 Q144 -96 148 -70 M150 -214 Q146 -200 150 -186", stroke=WOOD_SH,
                    stroke_width=3, fill="none", stroke_linecap="round") + "</g>")
    s.append(path("M-128 -244 L-60 -244", stroke=WOOD_HI, stroke_width=6, stroke_linecap="round",
                  opacity="0.9"))
    s.append(path("M-150 -214 L-150 -120", stroke=WOOD_HI, stroke_width=5, stroke_linecap="round",
                  opacity="0.7"))
    s.append(rrect(-160, -254, 160, -22, 34, **OUT))
    # cream front panel, sunk into the wood
    s.append(rrect(-134, -224, 134, -42, 22, fill=CREAM))
    s.append(f"<g clip-path='url(#ck_panel)'>" + rrect(-140, -58, 140, -36, 0, fill=CREAM_SH)
             + rrect(-140, -230, 140, -218, 0, fill=WOOD_SH, opacity="0.35") + "</g>")
    s.append(rrect(-134, -224, 134, -42, 22, fill="none", stroke=CREAM_EDGE, stroke_width=3))
    # brass studs in the wood corners
    for sx, sy in ((-146, -236), (146, -236), (-146, -34), (146, -34)):
        s.append(circle(sx, sy, 5, fill=GOLD, stroke=GOLD_EDGE, stroke_width=2))
        s.append(circle(sx - 1.5, sy - 1.5, 1.6, fill=GOLD_HI))
    # "in" (sun) and "out" (moon) lights in the panel's lower corners
    s.append(sun_icon(-104, -72, 10))
    s.append(moon_icon(104, -72, 11))
    # the card slot's mouth on top: the card goes in behind it
    s.append(rrect(-122, -262, 122, -242, 10, fill=INK, opacity="0.2"))
    s.append(rrect(-122, -268, 122, -246, 11, fill=WOOD_DK, stroke=INK, stroke_width=3))
    s.append(path("M-108 -262 L-40 -262", stroke=WOOD, stroke_width=3, stroke_linecap="round"))
    for a, b in ((-112, -100), (100, 112)):
        s.append(path(f"M{a} -256 L{b} -256", stroke=INK, stroke_width=5, stroke_linecap="round"))
    return Piece("case", "body", (-166, -4, 166, 272), True), "".join(s)


def sun_icon(cx, cy, r):
    s = []
    for i in range(8):
        a = i * math.pi / 4
        x0, y0 = cx + (r + 3) * math.cos(a), cy + (r + 3) * math.sin(a)
        x1, y1 = cx + (r + 7) * math.cos(a), cy + (r + 7) * math.sin(a)
        s.append(path(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", stroke=HONEY_DK, stroke_width=3,
                      stroke_linecap="round"))
    s.append(circle(cx, cy, r, fill=HONEY, stroke=INK, stroke_width=2.5))
    s.append(circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, fill=HONEY_HI))
    return "".join(s)


def moon_icon(cx, cy, r):
    d = (f"M{cx + r * 0.2:.1f} {cy - r:.1f} A{r} {r} 0 1 0 {cx + r:.1f} {cy + r * 0.35:.1f} "
         f"A{r * 0.8:.1f} {r * 0.8:.1f} 0 0 1 {cx + r * 0.2:.1f} {cy - r:.1f} Z")
    return (path(d, fill=SKY, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
            + circle(cx - r * 0.45, cy - r * 0.1, r * 0.18, fill=SKY_HI))


def dial_piece():
    s = ["<defs><clipPath id='ck_bezel'>" + circle(0, 0, 62) + "</clipPath></defs>"]
    s.append(circle(0, 6, 62, fill=BERRY_DK, stroke=INK, stroke_width=3))
    s.append(circle(0, 0, 62, fill=BERRY))
    s.append("<g clip-path='url(#ck_bezel)'>" + circle(10, 16, 64, fill=BERRY_SH)
             + circle(0, 0, 56, fill=BERRY) + "</g>")
    s.append(path("M-46 -28 A54 54 0 0 1 -12 -53", stroke=BERRY_HI, stroke_width=5,
                  stroke_linecap="round", fill="none"))
    s.append(circle(0, 0, 62, **OUT))
    s.append(circle(0, 0, 49, fill="#FFFFFF", stroke=BERRY_DK, stroke_width=2.5))
    s.append(path("M-36 20 A40 40 0 0 0 36 20", stroke=CREAM_SH, stroke_width=6, fill="none",
                  stroke_linecap="round"))
    for i in range(12):
        a = i * math.pi / 6
        big = i % 3 == 0
        r0, r1 = (36, 44) if big else (40, 44)
        x0, y0, x1, y1 = r0 * math.sin(a), -r0 * math.cos(a), r1 * math.sin(a), -r1 * math.cos(a)
        s.append(path(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", stroke=INK,
                      stroke_width=3.5 if big else 2, stroke_linecap="round"))
    for cx in (-31, 31):  # rosy cheeks
        s.append(f'<ellipse cx="{cx}" cy="20" rx="8" ry="5" fill="{BERRY}" opacity="0.35"/>')
    s.append(path("M-7 25 Q0 32 7 25", stroke=INK, stroke_width=2.5, fill="none",
                  stroke_linecap="round"))
    return Piece("dial", "dial", (-66, -70, 66, 66), False), "".join(s)


def eyes_pieces():
    box = (-32, -22, 32, 6)  # bone space y up: the eyes sit a little below the dial's centre
    def eye_pair(one):
        return "".join(one(cx) for cx in (-20, 20))
    open_ = eye_pair(lambda cx: f'<ellipse cx="{cx}" cy="7" rx="7" ry="9.5" fill="{INK}"/>'
                     + circle(cx - 2.5, 3, 2.8, fill="#FFFFFF") + circle(cx + 2.5, 11, 1.2,
                                                                         fill="#FFFFFF"))
    closed = eye_pair(lambda cx: path(f"M{cx - 8} 7 Q{cx} 14 {cx + 8} 7", stroke=INK,
                                      stroke_width=3.5, fill="none", stroke_linecap="round"))
    happy = eye_pair(lambda cx: path(f"M{cx - 8} 11 Q{cx} 0 {cx + 8} 11", stroke=INK,
                                     stroke_width=3.5, fill="none", stroke_linecap="round"))
    squeeze = (path("M-28 1 L-14 7 L-28 13", stroke=INK, stroke_width=3.5, fill="none",
                    stroke_linecap="round", stroke_linejoin="round")
               + path("M28 1 L14 7 L28 13", stroke=INK, stroke_width=3.5, fill="none",
                      stroke_linecap="round", stroke_linejoin="round"))
    return [(Piece(n, "dial", box, False), d) for n, d in
            (("eyes", open_), ("eyes_closed", closed), ("eyes_happy", happy),
             ("eyes_squeeze", squeeze))]


def hand_piece(name, length, width, colour, tail):
    s = []
    if colour == INK:
        s.append(path(f"M0 {tail} L0 {-length}", stroke=INK, stroke_width=width,
                      stroke_linecap="round"))
    else:
        s.append(path(f"M0 {tail} L0 {-length}", stroke=INK, stroke_width=width + 2.5,
                      stroke_linecap="round"))
        s.append(path(f"M0 {tail} L0 {-length}", stroke=colour, stroke_width=width,
                      stroke_linecap="round"))
        s.append(circle(0, tail, 4.5, fill=colour, stroke=INK, stroke_width=2))
    pad = 6
    return Piece(name, name, (-pad, -tail - pad, pad, length + pad), False), "".join(s)


def cap_piece():
    return (Piece("cap", "dial", (-8, -8, 8, 8), False),
            circle(0, 0, 5.5, fill=HONEY, stroke=INK, stroke_width=2) + circle(-1.5, -1.5, 1.5,
                                                                                   fill=HONEY_HI))


def lamp_piece():
    # a round glass bulb on a brass collar; its glow (lamp_glow) is centred on the bulb
    s = ["<defs><clipPath id='ck_bulb'>" + circle(0, -27, 15) + "</clipPath></defs>"]
    s.append(rrect(-10, -16, 10, -4, 3, fill=GOLD_SH, stroke=INK, stroke_width=2.5))
    s.append(circle(0, -27, 15, fill=HONEY))
    s.append("<g clip-path='url(#ck_bulb)'>" + circle(7, -21, 15, fill=HONEY_SH)
             + circle(1, -28, 13, fill=HONEY) + "</g>")
    s.append(path("M-5 -24 Q-2.5 -30 0 -24 Q2.5 -18 5 -24", stroke=HONEY_DK, stroke_width=2,
                  fill="none", stroke_linecap="round"))
    s.append(path("M-9 -31 Q-8 -37 -2 -39", stroke=HONEY_HI, stroke_width=4, fill="none",
                  stroke_linecap="round"))
    s.append(circle(0, -27, 15, **OUT))
    s.append(rrect(-18, -8, 18, 2, 5, fill=GOLD, stroke=INK, stroke_width=3))
    s.append(path("M-12 -4 L4 -4", stroke=GOLD_HI, stroke_width=2.5, stroke_linecap="round"))
    s.append(path("M8 -1 L13 -1", stroke=GOLD_EDGE, stroke_width=2, stroke_linecap="round"))
    return Piece("lamp", "lamp", (-21, -5, 21, 45), False), "".join(s)


def glow_piece():
    s = ("<defs><radialGradient id='ck_glow'>"
         f"<stop offset='0' stop-color='{HONEY_HI}' stop-opacity='1'/>"
         f"<stop offset='0.35' stop-color='{HONEY}' stop-opacity='0.65'/>"
         f"<stop offset='1' stop-color='{HONEY}' stop-opacity='0'/>"
         "</radialGradient></defs>" + circle(0, 0, 46, fill="url(#ck_glow)"))
    return Piece("lamp_glow", "lamp_glow", (-48, -48, 48, 48), False), s


def lever_piece():
    # Bone space along +x from the pivot on the case's side; the bone turns it up.
    s = []
    s.append(path("M0 0 L56 0", stroke=INK, stroke_width=13, stroke_linecap="round"))
    s.append(path("M0 0 L56 0", stroke=GOLD, stroke_width=7, stroke_linecap="round"))
    s.append(path("M8 -1.5 L48 -1.5", stroke=GOLD_HI, stroke_width=2, stroke_linecap="round"))
    s.append(circle(0, 0, 13, fill=WOOD_DK, stroke=INK, stroke_width=3))
    s.append(circle(0, 0, 4.5, fill=GOLD, stroke=INK, stroke_width=1.5))
    s.append(circle(62, 0, 16, fill=BERRY, stroke=INK, stroke_width=3))
    s.append("<defs><clipPath id='ck_knob'>" + circle(62, 0, 16) + "</clipPath></defs>")
    s.append("<g clip-path='url(#ck_knob)'>" + circle(67, 6, 16, fill=BERRY_SH)
             + circle(60, -2, 13, fill=BERRY) + "</g>")
    s.append(circle(62, 0, 16, **OUT))
    s.append(circle(56, -6, 4, fill=BERRY_HI))
    return Piece("lever", "lever", (-18, -21, 82, 21), False), "".join(s)


def burst_piece(name, side):
    # three soft action lines fanning out from the corner (side -1 left, 1 right)
    s = []
    for a_deg, r0, r1 in ((-15, 10, 28), (-55, 12, 36), (-95, 10, 28)):
        a = math.radians(a_deg)
        x0, y0 = side * r0 * math.cos(a), r0 * math.sin(a)
        x1, y1 = side * r1 * math.cos(a), r1 * math.sin(a)
        seg = f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}"
        s.append(path(seg, stroke=INK, stroke_width=11, stroke_linecap="round"))
        s.append(path(seg, stroke=HONEY_HI, stroke_width=5, stroke_linecap="round"))
    box = (-12, -6, 40, 42) if side > 0 else (-40, -6, 12, 42)
    return Piece(name, name, box, False), "".join(s)


def puff_piece():
    s = [circle(-10, -6, 9, fill="#FFFFFF", stroke=INK, stroke_width=2.5),
         circle(8, -8, 11, fill="#FFFFFF", stroke=INK, stroke_width=2.5),
         circle(0, -14, 9, fill="#FFFFFF", stroke=INK, stroke_width=2.5),
         rrect(-19, -6, 19, 2, 4, fill="#FFFFFF"),
         circle(-10, -6, 7.5, fill="#FFFFFF"), circle(8, -8, 9.5, fill="#FFFFFF"),
         circle(0, -14, 7.5, fill="#FFFFFF"),
         path("M-19 2 L19 2", stroke=INK, stroke_width=2.5, stroke_linecap="round"),
         path("M-4 -3 Q4 0 12 -3", stroke=CREAM_SH, stroke_width=2.5, fill="none",
              stroke_linecap="round")]
    return Piece("puff", "puff_l", (-22, -4, 22, 26), False), "".join(s)


def shadow_piece():
    return (Piece("shadow", "shadow", (-172, -14, 172, 14), False),
            f'<ellipse cx="0" cy="0" rx="170" ry="12" fill="{INK}" opacity="0.2"/>')


def pieces():
    out = [case_piece(), dial_piece()] + eyes_pieces() + [
        hand_piece("hand_h", 27, 7, INK, 5), hand_piece("hand_m", 39, 5, INK, 5),
        hand_piece("hand_s", 43, 2.5, BERRY_SH, 11), cap_piece(), lamp_piece(), glow_piece(),
        lever_piece(), burst_piece("burst_l", -1), burst_piece("burst_r", 1), puff_piece(),
        shadow_piece()]
    return out


def pack(items, page_w, gap=4):
    """Shelf packing in the given order; returns page height."""
    x = y = shelf = 0
    for piece, _ in items:
        if x + piece.w > page_w:
            x, y, shelf = 0, y + shelf + gap, 0
        piece.px, piece.py = x, y
        x += piece.w + gap
        shelf = max(shelf, piece.h)
    return y + shelf


def page_svg(items, page_w, page_h):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{page_w}" height="{page_h}" '
             f'viewBox="0 0 {page_w} {page_h}">']
    for p, drawing in items:
        parts.append(f'<svg id="{p.name}" x="{p.px}" y="{p.py}" width="{p.w}" height="{p.h}" '
                     f'viewBox="{p.x0} {-p.y1} {p.w} {p.h}">{drawing}</svg>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


# ------------------------------------------------------------------ skeleton
SIN = [0.42, 0, 0.58, 1]
OUTC = [0.25, 0.6, 0.4, 1]


def k(t, **v):
    return dict(time=round(t, 4), **v)


def bones():
    return [
        {"name": "root"},
        {"name": "shadow", "parent": "root", "x": BODY_X, "y": BODY_Y},
        {"name": "body", "parent": "root", "x": BODY_X, "y": BODY_Y},
        {"name": "puff_l", "parent": "body", "x": -150, "y": 0},
        {"name": "puff_r", "parent": "body", "x": 150, "y": 0, "scaleX": -1},
        {"name": "lamp_glow", "parent": "body", "x": -124, "y": 281},
        {"name": "lamp", "parent": "body", "x": -124, "y": 254},
        {"name": "lever", "parent": "body", "x": 160, "y": 150, "rotation": 40},
        {"name": "dial", "parent": "body", "x": 0, "y": 146},
        {"name": "hand_h", "parent": "dial", "rotation": 60},
        {"name": "hand_m", "parent": "dial", "rotation": -60},
        {"name": "hand_s", "parent": "dial", "rotation": 0},
        {"name": "burst_l", "parent": "body", "x": -176, "y": 236},
        {"name": "burst_r", "parent": "body", "x": 176, "y": 236},
    ]


SLOTS = [("shadow", "shadow", "shadow", None), ("lamp_glow", "lamp_glow", "lamp_glow", "additive"),
         ("case", "body", "case", None), ("lamp", "lamp", "lamp", None),
         ("lever", "lever", "lever", None), ("dial", "dial", "dial", None),
         ("eyes", "dial", "eyes", None), ("hand_h", "hand_h", "hand_h", None),
         ("hand_m", "hand_m", "hand_m", None), ("hand_s", "hand_s", "hand_s", None),
         ("cap", "dial", "cap", None), ("burst_l", "burst_l", "burst_l", None),
         ("burst_r", "burst_r", "burst_r", None), ("puff_l", "puff_l", "puff", None),
         ("puff_r", "puff_r", "puff", None)]
HIDDEN = {"burst_l", "burst_r", "puff_l", "puff_r"}
GLOW_LOW, GLOW_HIGH = "ffffff55", "ffffffb0"


def slots():
    out = []
    for name, bone, att, blend in SLOTS:
        s = {"name": name, "bone": bone, "attachment": att}
        if name in HIDDEN:
            s["color"] = "ffffff00"
        if name == "lamp_glow":
            s["color"] = GLOW_LOW
        if blend:
            s["blend"] = blend
        out.append(s)
    return out


def skins(items):
    by = {p.name: p for p, _ in items}
    skin = {}
    for name, _, att, _ in SLOTS:
        skin[name] = {att: by[att].attachment()}
    for extra in ("eyes_closed", "eyes_happy", "eyes_squeeze"):
        skin["eyes"][extra] = by[extra].attachment()
    return {"default": skin}


def stand():
    ticks = []
    for i in range(8):
        t, a = i * 0.25, -45 * i
        ticks += [k(t, angle=a), k(t + 0.06, angle=a - 51), k(t + 0.11, angle=a - 45)]
    ticks.append(k(2.0, angle=-360))
    return {
        "bones": {
            "body": {"scale": [k(0, x=1, y=1, curve=SIN), k(1.0, x=1.014, y=0.984, curve=SIN),
                               k(2.0, x=1, y=1)]},
            "dial": {"rotate": [k(0, angle=0, curve=SIN), k(0.5, angle=2.5, curve=SIN),
                                k(1.5, angle=-2.5, curve=SIN), k(2.0, angle=0)]},
            "hand_s": {"rotate": ticks},
            "lamp_glow": {"scale": [k(0, x=1, y=1, curve=SIN), k(1.0, x=1.12, y=1.12, curve=SIN),
                                    k(2.0, x=1, y=1)]},
        },
        "slots": {
            "lamp_glow": {"color": [k(0, color=GLOW_LOW, curve=SIN),
                                    k(1.0, color=GLOW_HIGH, curve=SIN),
                                    k(2.0, color=GLOW_LOW)]},
            "eyes": {"attachment": [k(0, name="eyes"), k(1.3, name="eyes_closed"),
                                    k(1.42, name="eyes")]},
        },
    }


def grow(s0, s1, t1):
    # from s0 at the punch to s1, then back to the setup scale once faded out (at 0.7)
    return [k(0, x=s0, y=s0), k(0.2, x=s0, y=s0, curve=OUTC), k(t1, x=s1, y=s1, curve="stepped"),
            k(0.7, x=1, y=1)]


def drift(dx, dy):
    return [k(0, x=0, y=0), k(0.2, x=0, y=0, curve=OUTC), k(0.6, x=dx, y=dy, curve="stepped"),
            k(0.7, x=0, y=0)]


def chunk():
    fade = lambda t0, t1, t2: [k(0, color="ffffff00"), k(t0, color="ffffff00"),
                               k(t1, color="ffffffff"), k(t2, color="ffffff00")]
    return {
        "bones": {
            "body": {
                "scale": [k(0, x=1, y=1, curve=SIN), k(0.1, x=0.95, y=1.06, curve=[0.5, 0, 1, 1]),
                          k(0.2, x=1.14, y=0.84, curve=SIN), k(0.36, x=0.93, y=1.09, curve=SIN),
                          k(0.52, x=1.05, y=0.96, curve=SIN), k(0.68, x=0.985, y=1.015, curve=SIN),
                          k(0.84, x=1, y=1)],
                "translate": [k(0, x=0, y=0), k(0.2, x=0, y=0, curve=OUTC), k(0.36, x=0, y=10,
                              curve=[0.5, 0, 1, 1]), k(0.5, x=0, y=0)]},
            "shadow": {"scale": [k(0, x=1, y=1), k(0.2, x=1.1, y=1.1, curve=SIN),
                                 k(0.36, x=0.9, y=0.9, curve=SIN), k(0.5, x=1, y=1)]},
            "lever": {"rotate": [k(0, angle=0, curve=[0.6, 0, 1, 1]), k(0.18, angle=-72),
                                 k(0.4, angle=-72, curve=OUTC), k(0.56, angle=12, curve=SIN),
                                 k(0.7, angle=-5, curve=SIN), k(0.84, angle=0)]},
            "dial": {"scale": [k(0, x=1, y=1), k(0.2, x=1, y=1, curve=OUTC),
                               k(0.34, x=1.1, y=1.1, curve=SIN), k(0.5, x=1, y=1)]},
            "hand_h": {"rotate": [k(0, angle=0), k(0.2, angle=0, curve=OUTC), k(1.1, angle=-360)]},
            "hand_m": {"rotate": [k(0, angle=0), k(0.2, angle=0, curve=OUTC), k(1.1, angle=-1080)]},
            "hand_s": {"rotate": [k(0, angle=0), k(0.2, angle=0, curve=OUTC), k(1.1, angle=-720)]},
            "lamp": {"scale": [k(0, x=1, y=1), k(0.2, x=1, y=1), k(0.28, x=1.25, y=0.85, curve=SIN),
                               k(0.4, x=0.92, y=1.12, curve=SIN), k(0.52, x=1, y=1)]},
            "lamp_glow": {"scale": [k(0, x=1, y=1), k(0.2, x=1, y=1), k(0.28, x=1.7, y=1.7),
                                    k(0.48, x=1.2, y=1.2), k(0.62, x=1.6, y=1.6),
                                    k(0.82, x=1.2, y=1.2), k(1.2, x=1, y=1)]},
            "burst_l": {"scale": grow(0.5, 1.35, 0.42)},
            "burst_r": {"scale": grow(0.5, 1.35, 0.42)},
            "puff_l": {"translate": drift(-34, 6), "scale": grow(0.6, 1.5, 0.6)},
            "puff_r": {"translate": drift(34, 6), "scale": grow(0.6, 1.5, 0.6)},
        },
        "slots": {
            "lamp_glow": {"color": [k(0, color=GLOW_LOW), k(0.2, color=GLOW_LOW),
                                    k(0.26, color="ffffffff"), k(0.42, color="ffffff70"),
                                    k(0.56, color="ffffffff"), k(0.74, color="ffffff70"),
                                    k(0.88, color="ffffffe0"), k(1.2, color=GLOW_LOW)]},
            "lamp": {"color": [k(0, color="ffffffff"), k(0.2, color="ffffffff"),
                               k(0.26, color="fffff4ff"), k(1.2, color="ffffffff")]},
            "eyes": {"attachment": [k(0, name="eyes"), k(0.1, name="eyes_squeeze"),
                                    k(0.4, name="eyes_happy"), k(1.05, name="eyes")]},
            "burst_l": {"color": fade(0.2, 0.24, 0.5)},
            "burst_r": {"color": fade(0.2, 0.24, 0.5)},
            "puff_l": {"color": fade(0.2, 0.26, 0.62)},
            "puff_r": {"color": fade(0.2, 0.26, 0.62)},
        },
        "events": [k(0.2, name="punch")],
    }


def skeleton(items):
    return {
        "skeleton": {"hash": "snackcafe-checkin-dakaji", "spine": "3.7.94", "images": "./",
                     "width": RECT_W, "height": RECT_H},
        "bones": bones(), "slots": slots(), "skins": skins(items),
        "events": {"punch": {}},
        "animations": {"stand": stand(), "animation": {**chunk(), "loop": False}},
    }


# ------------------------------------------------------------------ the time card
def card_svg():
    W, H = 184, 258
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         "<defs><clipPath id='paper'>" + rrect(2, 2, 182, 252, 14) + "</clipPath></defs>",
         rrect(2, 9, 182, 258, 14, fill=INK, opacity="0.2"),
         rrect(2, 2, 182, 252, 14, fill=CREAM),
         "<g clip-path='url(#paper)'>",
         rrect(0, 0, 184, 58, 0, fill=BERRY), rrect(0, 50, 184, 58, 0, fill=BERRY_SH),
         path("M18 14 L60 14", stroke=BERRY_HI, stroke_width=4, stroke_linecap="round",
              opacity="0.9"),
         rrect(0, 236, 184, 258, 0, fill=CREAM_SH),
         "</g>"]
    # the header's dotted edge and the café's cup
    for x in range(14, 176, 12):
        s.append(circle(x, 64, 2, fill=BERRY, opacity="0.45"))
    s.append(cup_logo(92, 31))
    for x in (24, 160):
        s.append(star(x, 34, 6))
    # rows
    for y in (74, 130, 190):
        s.append(path(f"M12 {y} L172 {y}", stroke=CREAM_SH, stroke_width=2, stroke_linecap="round"))
    for y in (202, 214, 226):
        s.append(path(f"M12 {y} L172 {y}", stroke=CREAM_SH, stroke_width=1.5,
                      stroke_linecap="round"))
    s.append(row(102, sun_icon(32, 102, 10)))
    s.append(row(160, moon_icon(33, 160, 12)))
    # "this end goes in"
    for y in (204, 218):
        s.append(path(f"M80 {y} L92 {y + 9} L104 {y}", stroke=BERRY, stroke_width=4, fill="none",
                      stroke_linecap="round", stroke_linejoin="round", opacity="0.55"))
    s.append(rrect(2, 2, 182, 252, 14, **OUT))
    s.append("</svg>")
    return "\n".join(s) + "\n"


def light_svg():
    # the light behind the clock and the card, lifting them off the dimmed hall: flat cream
    # discs and soft rays, as the well-done light but still
    W = 640
    c = W // 2
    rays = []
    for i in range(12):
        a0, a1 = (i - 0.2) * math.pi / 6 - math.pi / 2, (i + 0.2) * math.pi / 6 - math.pi / 2
        rays.append(f"M{c} {c} L{c + c * math.cos(a0):.1f} {c + c * math.sin(a0):.1f} "
                    f"A{c} {c} 0 0 1 {c + c * math.cos(a1):.1f} {c + c * math.sin(a1):.1f} Z")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{W}" '
            f'viewBox="0 0 {W} {W}">'
            f'<path d="{" ".join(rays)}" fill="{HONEY_HI}" opacity="0.3"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 100}" fill="{CREAM}" opacity="0.3"/></svg>\n')


def row(cy, icon):
    return (rrect(56, cy - 23, 172, cy + 23, 11, fill="#FFFFFF", stroke="#E7B98E", stroke_width=2,
                  stroke_dasharray="6 4") + icon)


def star(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="#FFFFFF" opacity="0.85"/>'


def cup_logo(cx, cy):
    # a white cup on a saucer with a wisp of steam, outlined in ink
    c = []
    c.append(path(f"M{cx - 5} {cy - 12} Q{cx - 9} {cy - 17} {cx - 5} {cy - 21} "
                  f"M{cx + 4} {cy - 12} Q{cx} {cy - 17} {cx + 4} {cy - 22}",
                  stroke="#FFFFFF", stroke_width=3, fill="none", stroke_linecap="round"))
    c.append(path(f"M{cx + 12} {cy - 4} Q{cx + 22} {cy - 4} {cx + 20} {cy + 4} "
                  f"Q{cx + 18} {cy + 9} {cx + 10} {cy + 8}",
                  stroke=INK, stroke_width=8, fill="none", stroke_linecap="round"))
    c.append(path(f"M{cx + 12} {cy - 4} Q{cx + 22} {cy - 4} {cx + 20} {cy + 4} "
                  f"Q{cx + 18} {cy + 9} {cx + 10} {cy + 8}",
                  stroke="#FFFFFF", stroke_width=3.5, fill="none", stroke_linecap="round"))
    c.append(path(f"M{cx - 16} {cy - 7} L{cx + 16} {cy - 7} L{cx + 13} {cy + 9} "
                  f"Q{cx + 12} {cy + 14} {cx + 6} {cy + 14} L{cx - 6} {cy + 14} "
                  f"Q{cx - 12} {cy + 14} {cx - 13} {cy + 9} Z",
                  fill="#FFFFFF", stroke=INK, stroke_width=2.5, stroke_linejoin="round"))
    c.append(path(f"M{cx - 10} {cy - 3} L{cx + 10} {cy - 3}", stroke=WOOD, stroke_width=3,
                  stroke_linecap="round"))
    c.append(rrect(cx - 22, cy + 13, cx + 22, cy + 19, 3, fill="#FFFFFF", stroke=INK,
                   stroke_width=2.5))
    return "".join(c)


def main(repo):
    items = pieces()
    page_w = 512
    page_h = pack(items, page_w)
    res = os.path.join(repo, "res/skeleton/checkin")
    write_text(os.path.join(res, "dakaji.json"), layout_json(skeleton(items)), "utf-8")
    write_skeleton_page(os.path.join(repo, "assets/art/skeleton/checkin/dakaji.svg"),
                        os.path.join(res, "dakaji.atlas"), page_svg(items, page_w, page_h))
    cards = os.path.join(repo, "assets/art/imgs/checkin")
    write_text(os.path.join(cards, "card.svg"), card_svg(), "utf-8")
    write_text(os.path.join(cards, "light.svg"), light_svg(), "utf-8")


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
