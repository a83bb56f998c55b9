#!/usr/bin/env python3
"""The four café customers: draws their body parts, lays them out on one atlas page per customer
and writes the page SVG, the text atlas and the skeleton JSON, so art, atlas and rig always agree.

    tools/assets/customers.py [ROLE...]        (default: 1 2 3 4; run from anywhere)

Writes, for each role N:
    assets/art/skeleton/roleN/roleN.svg   the page (rendered by the build to res/skeleton/roleN/roleN.png)
    res/skeleton/roleN/roleN.atlas        regions read back from that SVG (tools/assets/skeleton_atlas.py)
    res/skeleton/roleN/roleN.json         bones, slots, default skin, animations idle/walk/sit/eat

Every part is drawn in its bone's own frame: the origin is the joint, x to the right, y down,
one unit per base point. The setup pose has every bone unrotated and unscaled, so an attachment
is only offset from its bone. The rig faces right, its root between the feet on the floor.
Edit the drawings and the animations here, then run the script and rebuild snack_res.
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from asset_writer import (CREAM, HONEY, INK, MINT, REPO, SKY, STRAW, WOOD,  # noqa: E402
                          write_skeleton_page, write_text)

SKIN = ("#FFDDBE", "#F5BE94", "#E9A77E", "#FFF3E6")  # main, shadow, dark, highlight
DARKWOOD = ("#A8612F", "#8E5128", "#5B3A24", "#CD8442")
BROWN = ("#8E5128", "#6E4128", "#5B3A24", "#B0703C")
WHITEHAIR = ("#FFF6E0", "#F1DDB4", "#DDC49A", "#FFFFFF")
CHEEK = "#F57A74"

PAGE_W = 512
GAP = 2


def back(p):
    """The far-side version of a colour set: everything one tone darker."""
    return (p[1], p[2], p[2], p[0])


# ------------------------------------------------------------------ drawing helpers
class Piece:
    def __init__(self, name, bone, body):
        self.name, self.bone, self.body = name, bone, body
        self.box = None  # (x0, y0, w, h) in the bone frame, measured
        self.at = None  # (x, y) on the page


def clip(pid, shape):
    return f'<clipPath id="{pid}">{shape}</clipPath>'


def limb(pid, w, length, bands, cuffs=(), stroke=2.5):
    """A capsule from the joint (0, 0) down to (0, length): bands are (y_from, y_to, colours)."""
    r = w / 2
    shape = f'<rect x="{-r}" y="{-r}" width="{w}" height="{length + w}" rx="{r}"/>'
    out = [f"<defs>{clip(pid, shape)}</defs>", f'<g clip-path="url(#{pid})">']
    for y0, y1, c in bands:
        out.append(f'<rect x="{-r - 2}" y="{y0}" width="{w + 4}" height="{y1 - y0}" fill="{c[0]}"/>')
        out.append(f'<rect x="{r - 3.5}" y="{y0}" width="6" height="{y1 - y0}" fill="{c[1]}"/>')
    for y, c in cuffs:
        out.append(f'<rect x="{-r - 2}" y="{y - 2}" width="{w + 4}" height="4" fill="{c[0]}"/>')
        out.append(f'<path d="M{-r} {y + 2} H{r}" stroke="{c[2]}" stroke-width="1.5"/>')
    out.append("</g>")
    hi = bands[0][2][3]
    out.append(f'<path d="M{-r + 3.5} {max(-r + 5, bands[0][0] + 3)} V{min(length * 0.45, bands[0][1] - 3)}" '
               f'stroke="{hi}" stroke-width="2.5" stroke-linecap="round" opacity="0.85"/>')
    out.append(f'<rect x="{-r}" y="{-r}" width="{w}" height="{length + w}" rx="{r}" fill="none" '
               f'stroke="{INK}" stroke-width="{stroke}"/>')
    return "".join(out)


def hand(pid, skin, far=False):
    main, sh = (skin[1], skin[2]) if far else (skin[0], skin[1])
    disc = '<circle cx="1" cy="5" r="7.5"/>'
    return (f"<defs>{clip(pid, disc)}</defs>"
            f'<ellipse cx="7.5" cy="2.5" rx="3.6" ry="4.2" transform="rotate(-25 7.5 2.5)" fill="{main}" '
            f'stroke="{INK}" stroke-width="2.2"/>'
            f'<circle cx="1" cy="5" r="7.5" fill="{sh}"/>'
            f'<circle cx="-0.5" cy="3" r="7.5" fill="{main}" clip-path="url(#{pid})"/>'
            f'<circle cx="1" cy="5" r="7.5" fill="none" stroke="{INK}" stroke-width="2.5"/>')


def shoe(pid, c, strap=None):
    body = "M-9 -3 Q-9 -6 -5 -6 H5 Q17 -6 18 4 Q18 9 13 9 H-6 Q-10 9 -10 5 Z"
    outline = f'<path d="{body}"/>'
    out = [f"<defs>{clip(pid, outline)}</defs>",
           f'<path d="{body}" fill="{c[0]}"/>', f'<g clip-path="url(#{pid})">',
           f'<rect x="-12" y="4.5" width="32" height="6" fill="{c[2]}"/>',
           f'<rect x="10" y="-8" width="10" height="13" fill="{c[1]}"/></g>',
           f'<path d="M4 -2.5 Q10 -2.5 12 1" fill="none" stroke="{c[3]}" stroke-width="2.2" '
           f'stroke-linecap="round" opacity="0.9"/>']
    if strap:
        out.append(f'<path d="M-4 -5 Q1 -1 7 -5" fill="none" stroke="{strap}" stroke-width="2.5" stroke-linecap="round"/>')
    out.append(f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    return "".join(out)


# Head frame: origin at the neck, the face an ellipse around (2, -40), 88 x 80; the features are
# set to the right of the middle (three-quarter view facing right).
FACE = '<ellipse cx="2" cy="-40" rx="44" ry="40"/>'


def head(pid, skin=SKIN, cheek_r=7.0, brows=None):
    brow = "" if not brows else (
        f'<path d="M-7 -44 Q0 -47 6 -44.5 M19 -45.5 Q25 -48 31 -45" fill="none" stroke="{brows}" stroke-width="2.6" stroke-linecap="round"/>')
    return (f"<defs>{clip(pid, FACE)}</defs>"
            f'<ellipse cx="-40" cy="-34" rx="8" ry="10" fill="{skin[0]}" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M-42 -39 Q-37 -34 -41 -29" fill="none" stroke="{skin[1]}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<ellipse cx="2" cy="-40" rx="44" ry="40" fill="{skin[1]}"/>'
            f'<ellipse cx="-2" cy="-45" rx="44" ry="40" fill="{skin[0]}" clip-path="url(#{pid})"/>'
            f'<ellipse cx="-12" cy="-19" rx="{cheek_r}" ry="{cheek_r * 0.62:.1f}" fill="{CHEEK}" opacity="0.35"/>'
            f'<ellipse cx="36" cy="-20" rx="{cheek_r * 0.85:.1f}" ry="{cheek_r * 0.6:.1f}" fill="{CHEEK}" opacity="0.35"/>'
            f'<ellipse cx="2" cy="-40" rx="44" ry="40" fill="none" stroke="{INK}" stroke-width="3"/>' + brow)


def eyes():
    def eye(cx, cy, rx, ry):
        return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}"/>'
                f'<circle cx="{cx + 2}" cy="{cy - 3}" r="2.4" fill="#FFFFFF"/>'
                f'<circle cx="{cx - 2}" cy="{cy + 3.2}" r="1.1" fill="#FFFFFF"/>')
    return eye(0, -31, 6, 7.6) + eye(25, -32, 5.4, 7.3)


def eyes_closed():
    s = f'fill="none" stroke="{INK}" stroke-width="2.8" stroke-linecap="round"'
    return f'<path d="M-6 -30 Q0 -25.5 6 -30" {s}/><path d="M19.5 -31 Q25 -26.5 30.5 -31" {s}/>'


def eyes_happy():
    s = f'fill="none" stroke="{INK}" stroke-width="2.8" stroke-linecap="round" stroke-linejoin="round"'
    return f'<path d="M-6 -29 Q0 -37 6 -29" {s}/><path d="M19.5 -30 Q25 -38 30.5 -30" {s}/>'


def mouth():
    return f'<path d="M8 -17 Q13 -12.5 18 -17" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'


def mouth_open():
    return (f'<ellipse cx="13" cy="-15.5" rx="5" ry="4.6" fill="{STRAW[2]}" stroke="{INK}" stroke-width="2.2"/>'
            f'<ellipse cx="13.5" cy="-13.2" rx="3" ry="1.8" fill="{STRAW[0]}"/>')


def fork():
    # Along the hand's own down axis (the way the forearm points), held in the fist.
    return (f'<g transform="rotate(-18)">'
            f'<rect x="-2" y="2" width="4" height="20" rx="2" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-5 21 V30 M0 21 V31 M5 21 V30 M-5 21 Q0 17 5 21" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'
            f'<path d="M-5 21 V30 M0 21 V31 M5 21 V30 M-5 21 Q0 17 5 21" fill="none" stroke="{CREAM[0]}" stroke-width="1.8" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="29" rx="6" ry="4.5" fill="{HONEY[0]}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-3 27.5 Q0 26 3 27.5" fill="none" stroke="{HONEY[3]}" stroke-width="1.6" stroke-linecap="round"/>'
            f"</g>")


def shaded(pid, d, c, shadow_d=None, hi_d=None, stroke=3, extra=""):
    """A filled path with one shadow tone (shadow_d clipped inside it), one highlight stroke and the ink outline."""
    outline = f'<path d="{d}"/>'
    out = [f"<defs>{clip(pid, outline)}</defs>", f'<path d="{d}" fill="{c[0]}"/>']
    if shadow_d:
        out.append(f'<path d="{shadow_d}" fill="{c[1]}" clip-path="url(#{pid})"/>')
    out.append(extra)
    if hi_d:
        out.append(f'<path d="{hi_d}" fill="none" stroke="{c[3]}" stroke-width="3.5" stroke-linecap="round" opacity="0.85"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>')
    return "".join(out)


# ------------------------------------------------------------------ the four customers
class Role:
    """Geometry (world setup positions, y up) and the drawing of one customer."""

    def __init__(self, n, name, hip, thigh, shin, torso_h, arm_up=15, arm_lo=13, lean=0.0,
                 head_x=2.0, shoulder=(-17, 16), legs=(-6, 7)):
        self.n, self.name = n, name
        self.hip, self.thigh, self.shin, self.torso_h = hip, thigh, shin, torso_h
        self.arm_up, self.arm_lo, self.lean, self.head_x = arm_up, arm_lo, lean, head_x
        self.shoulder, self.legs = shoulder, legs

    def bones(self):
        """(name, parent, x, y) relative to the parent, in setup order."""
        sy = self.torso_h - 10
        fx, bx = self.shoulder
        lf, lb = self.legs
        b = [("root", None, 0, 0), ("hip", "root", 0, self.hip), ("torso", "hip", 0, -4),
             ("head", "torso", self.head_x, self.torso_h - 5)]
        for side, x in (("b", bx), ("f", fx)):
            b += [(f"arm_{side}_up", "torso", x, sy), (f"arm_{side}_lo", f"arm_{side}_up", 0, -self.arm_up),
                  (f"hand_{side}", f"arm_{side}_lo", 0, -self.arm_lo)]
        for side, x in (("b", lb), ("f", lf)):
            b += [(f"leg_{side}_up", "hip", x, 0), (f"leg_{side}_lo", f"leg_{side}_up", 0, -self.thigh),
                  (f"foot_{side}", f"leg_{side}_lo", 0, -self.shin)]
        return b


def common_parts(role, look):
    """Limbs, hands, shoes, face and fork: the same cut for everybody, in each customer's colours."""
    p = []
    sl_up, sl_lo = look["sleeve_up"], look["sleeve_lo"]
    for side in ("b", "f"):
        far = side == "b"
        tone = back if far else (lambda c: c)
        p.append(Piece(f"arm_{side}_up", f"arm_{side}_up",
                       limb(f"r{role.n}au{side}", 14, role.arm_up,
                            [(b0, b1, tone(c)) for b0, b1, c in sl_up(role.arm_up)])))
        p.append(Piece(f"arm_{side}_lo", f"arm_{side}_lo",
                       limb(f"r{role.n}al{side}", 13, role.arm_lo,
                            [(b0, b1, tone(c)) for b0, b1, c in sl_lo(role.arm_lo)],
                            [(y, tone(c)) for y, c in look.get("cuff", lambda L: [])(role.arm_lo)])))
        p.append(Piece(f"hand_{side}", f"hand_{side}", hand(f"r{role.n}h{side}", SKIN, far)))
        p.append(Piece(f"leg_{side}_up", f"leg_{side}_up",
                       limb(f"r{role.n}lu{side}", 16, role.thigh,
                            [(b0, b1, tone(c)) for b0, b1, c in look["thigh"](role.thigh)])))
        p.append(Piece(f"leg_{side}_lo", f"leg_{side}_lo",
                       limb(f"r{role.n}ll{side}", 14, role.shin,
                            [(b0, b1, tone(c)) for b0, b1, c in look["shin"](role.shin)])))
        p.append(Piece(f"foot_{side}", f"foot_{side}",
                       shoe(f"r{role.n}s{side}", tone(look["shoe"]), look.get("strap"))))
    p.append(Piece("head", "head", head(f"r{role.n}hd", cheek_r=look.get("cheek", 7.0), brows=look.get("brows"))))
    p.append(Piece("eyes", "head", eyes()))
    p.append(Piece("eyes_closed", "head", eyes_closed()))
    p.append(Piece("eyes_happy", "head", eyes_happy()))
    p.append(Piece("mouth", "head", mouth()))
    p.append(Piece("mouth_open", "head", mouth_open()))
    p.append(Piece("fork", "hand_f", fork()))
    return p


def bands(*spec):
    """bands(c) or bands((until, c), ..., c): a limb's colour from the joint down."""
    def f(length):
        out, y = [], -20
        for item in spec[:-1]:
            until, c = item
            out.append((y, until, c))
            y = until
        out.append((y, length + 20, spec[-1]))
        return out
    return f


# --- 1: Lily, a girl with a honey bun, strawberry dress, cream collar.
def lily():
    r = Role(1, "Lily", hip=58, thigh=21, shin=25, torso_h=46)
    look = {"sleeve_up": bands((5, STRAW), SKIN), "sleeve_lo": bands(SKIN), "thigh": bands(SKIN),
            "shin": bands((8, SKIN), CREAM), "shoe": STRAW[1:] + (STRAW[3],), "strap": STRAW[2]}
    look["shoe"] = (STRAW[2], "#9C3340", INK, STRAW[0])
    p = common_parts(r, look)
    hair = HONEY
    p.append(Piece("hair_back", "head", shaded(
        "r1hb", "M-49 -44 C-49 -70 -26 -88 0 -88 C26 -88 44 -72 44 -50 L40 -12 C20 -4 -30 -2 -46 -12 Z", hair,
        shadow_d="M-60 -40 C-50 -20 -30 -10 0 -10 L0 10 L-60 10 Z")))
    p.append(Piece("hair_front", "head", shaded(
        "r1hf", "M-45 -12 C-55 -50 -34 -86 4 -86 C38 -86 54 -62 47 -36 Q41 -42 37 -53 Q32 -41 18 -43 "
        "Q12 -48 8 -57 Q1 -43 -14 -46 Q-21 -52 -24 -58 Q-29 -44 -32 -30 Q-35 -18 -45 -12 Z", hair,
        shadow_d="M-60 -50 Q-40 -48 -34 -24 L-30 0 L-60 0 Z",
        hi_d="M-24 -72 Q-10 -81 8 -80",
        extra=f'<path d="M20 -58 Q28 -66 40 -62 M-6 -62 Q4 -70 14 -68" fill="none" stroke="{hair[2]}" stroke-width="2.2" stroke-linecap="round"/>')))
    p.append(Piece("hat", "head", shaded(
        "r1bun", "M-22 -96 C-22 -112 -6 -120 6 -116 C18 -112 22 -100 16 -90 C10 -82 -16 -82 -22 -96 Z", hair,
        shadow_d="M-30 -96 C-20 -88 0 -86 20 -96 L30 -70 L-30 -70 Z", hi_d="M-14 -104 Q-10 -111 -2 -112",
        extra="") + f'<path d="M-20 -88 Q-2 -80 17 -89" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M-20 -88 Q-2 -80 17 -89" fill="none" stroke="{STRAW[0]}" stroke-width="4.5" stroke-linecap="round"/>'
        f'<circle cx="-2" cy="-84" r="4" fill="{STRAW[0]}" stroke="{INK}" stroke-width="2"/>'))
    dress = STRAW
    p.append(Piece("torso", "torso", shaded(
        "r1t", "M-24 4 L-22 -34 Q-21 -46 -8 -46 L10 -46 Q23 -46 24 -34 L26 4 Z", dress,
        shadow_d="M14 -60 L40 -60 L40 10 L18 10 Z", hi_d="M-16 -30 V-14",
        extra=(f'<path d="M-7 -45 Q-8 -36 1 -35 Q6 -35 7 -43 Q9 -35 15 -35 Q22 -36 20 -45" fill="{CREAM[0]}" '
               f'stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
               f'<circle cx="7" cy="-26" r="2.4" fill="{HONEY[0]}" stroke="{INK}" stroke-width="1.6"/>'
               f'<circle cx="7" cy="-16" r="2.4" fill="{HONEY[0]}" stroke="{INK}" stroke-width="1.6"/>'
               f'<path d="M-23 -4 H25" stroke="{dress[2]}" stroke-width="2.5"/>'))))
    skirt = "M-23 -3 H24 L33 20 Q35 26 28 26 H-27 Q-34 26 -32 20 Z"
    frill = f'<path d="M-33 22 Q-28 30 -22 24 Q-16 31 -10 24 Q-4 31 2 24 Q8 31 14 24 Q20 31 26 24 Q32 30 35 21" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
    p.append(Piece("pelvis", "hip", shaded(
        "r1p", skirt, dress, shadow_d="M16 -10 L40 -10 L40 30 L24 30 Z", hi_d="M-18 4 L-22 16",
        extra=f'<path d="M2 0 L4 22 M-12 0 L-15 22 M16 0 L20 22" stroke="{dress[2]}" stroke-width="2" opacity="0.5"/>') + frill))
    skirt_sit = "M-24 -3 H14 Q34 -8 38 4 L40 12 Q41 17 35 17 H-26 Q-31 17 -30 11 Z"
    frill_sit = f'<path d="M-30 13 Q-24 21 -18 15 Q-12 22 -6 15 Q0 22 6 15 Q12 22 18 15 Q24 22 30 15 Q36 21 41 13" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
    p.append(Piece("pelvis_sit", "hip", shaded(
        "r1ps", skirt_sit, dress, shadow_d="M-40 8 L50 8 L50 30 L-40 30 Z", hi_d="M-16 2 L10 -1") + frill_sit))
    return r, p


# --- 4: Tommy, a small boy with a strawberry cap, mint T-shirt, sky shorts.
def tommy():
    r = Role(4, "Tommy", hip=50, thigh=17, shin=21, torso_h=40, arm_up=13, arm_lo=12)
    look = {"sleeve_up": bands((6, MINT), SKIN), "sleeve_lo": bands(SKIN), "thigh": bands((8, SKY), SKIN),
            "shin": bands((12, SKIN), CREAM), "shoe": CREAM[:1] + (CREAM[1], STRAW[0], "#FFFFFF"), "strap": None}
    look["shoe"] = ("#FFFFFF", CREAM[1], STRAW[0], "#FFFFFF")
    p = common_parts(r, look)
    hair = WOOD
    p.append(Piece("hair_back", "head", shaded(
        "r2hb", "M-48 -40 C-48 -66 -26 -84 0 -84 C24 -84 42 -70 44 -50 L40 -30 C18 -22 -26 -18 -46 -20 Z", hair,
        shadow_d="M-60 -36 C-40 -26 -20 -24 0 -26 L0 10 L-60 10 Z")))
    p.append(Piece("hair_front", "head", shaded(
        "r2hf", "M-46 -22 Q-50 -34 -44 -46 L-38 -50 Q-40 -38 -34 -34 Q-32 -42 -28 -48 L30 -52 "
        "Q42 -54 46 -44 Q41 -45 38 -40 Q34 -47 28 -46 Q26 -38 18 -38 Q20 -45 14 -48 L-26 -44 Q-30 -30 -38 -22 Z", hair,
        hi_d="M16 -47 Q24 -50 30 -48")))
    cap = STRAW
    dome = "M-48 -46 C-50 -76 -26 -94 2 -94 C30 -94 50 -76 48 -50 Q0 -58 -48 -46 Z"
    brim = "M24 -55 Q48 -60 70 -50 Q74 -46 68 -44 Q46 -46 24 -46 Z"
    p.append(Piece("hat", "head", shaded("r2brim", brim, cap, shadow_d="M20 -49 H80 V-30 H20 Z", stroke=2.8) +
                   shaded("r2cap", dome, cap, shadow_d="M20 -100 C50 -90 56 -60 40 -40 L60 -40 L60 -100 Z",
                          hi_d="M-30 -72 Q-18 -86 0 -87",
                          extra=(f'<path d="M-46 -52 Q0 -63 47 -56" fill="none" stroke="{cap[2]}" stroke-width="2.5"/>'
                                 f'<path d="M2 -93 Q-6 -74 -4 -58" fill="none" stroke="{cap[2]}" stroke-width="2" opacity="0.6"/>'
                                 f'<circle cx="20" cy="-73" r="8" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2"/>'
                                 f'<path d="M20 -77.5 L21.3 -74.6 L24.4 -74.3 L22 -72.2 L22.7 -69.2 L20 -70.8 L17.3 -69.2 L18 -72.2 L15.6 -74.3 L18.7 -74.6 Z" fill="{HONEY[0]}" stroke="{HONEY[2]}" stroke-width="1" stroke-linejoin="round"/>')) +
                   f'<circle cx="2" cy="-94" r="4" fill="{cap[0]}" stroke="{INK}" stroke-width="2"/>'))
    shirt = MINT
    p.append(Piece("torso", "torso", shaded(
        "r2t", "M-22 4 L-21 -29 Q-20 -40 -8 -40 L9 -40 Q21 -40 22 -29 L24 4 Z", shirt,
        shadow_d="M13 -60 L40 -60 L40 10 L17 10 Z", hi_d="M-16 -30 V-16",
        extra=(f'<path d="M-22 -18 H24" stroke="{CREAM[0]}" stroke-width="6"/>'
               f'<path d="M-22 -15 H24" stroke="{shirt[1]}" stroke-width="1.5"/>'
               f'<path d="M-4 -40 Q5 -32 14 -40" fill="{SKIN[1]}" stroke="{INK}" stroke-width="2.2"/>'))))
    shorts = SKY
    p.append(Piece("pelvis", "hip", shaded(
        "r2p", "M-22 -4 H23 L25 12 Q25 15 21 15 H-21 Q-25 15 -24 11 Z", shorts,
        shadow_d="M14 -10 L40 -10 L40 30 L17 30 Z",
        extra=f'<path d="M1 2 V15" stroke="{shorts[2]}" stroke-width="2"/><path d="M-22 1 H24" stroke="{shorts[2]}" stroke-width="2"/>')))
    return r, p


# --- 3: Grandma Rose, a grandma with white curls, a low bun, round glasses, honey cardigan, long skirt.
def rose():
    r = Role(3, "Rose", hip=52, thigh=18, shin=22, torso_h=46, lean=-5.0, head_x=4)
    look = {"sleeve_up": bands(HONEY), "sleeve_lo": bands(HONEY), "cuff": lambda L: [(L + 3, CREAM)],
            "thigh": bands(WOOD), "shin": bands(SKIN), "shoe": (STRAW[2], "#9C3340", INK, STRAW[0]), "cheek": 8.0,
            "brows": CREAM[2]}
    p = common_parts(r, look)
    hair = WHITEHAIR
    curls = "M-50 -40 C-56 -70 -30 -92 0 -90 C28 -92 52 -74 48 -48 L44 -20 C20 -12 -30 -10 -48 -18 Z"
    p.append(Piece("hair_back", "head", shaded(
        "r3hb", curls, hair, shadow_d="M-60 -34 C-40 -20 -10 -18 10 -22 L10 10 L-60 10 Z") +
        shaded("r3bun", "M-70 -40 C-72 -54 -58 -60 -50 -56 C-42 -52 -42 -34 -52 -30 C-60 -26 -68 -30 -70 -40 Z",
               hair, shadow_d="M-80 -36 C-66 -30 -52 -30 -44 -40 L-40 -20 L-80 -20 Z", stroke=2.8)))
    bumps = ("M-46 -16 Q-56 -28 -48 -40 Q-56 -58 -40 -66 Q-40 -84 -20 -84 Q-8 -96 8 -88 Q24 -94 32 -80 "
             "Q48 -78 46 -60 Q54 -50 46 -40 Q40 -46 34 -46 Q30 -54 22 -52 Q16 -44 8 -48 Q2 -56 -6 -52 "
             "Q-12 -46 -20 -50 Q-26 -52 -30 -46 Q-28 -36 -34 -30 Q-36 -22 -46 -16 Z")
    p.append(Piece("hair_front", "head", shaded(
        "r3hf", bumps, hair, shadow_d="M-60 -46 Q-40 -44 -34 -24 L-30 0 L-60 0 Z",
        hi_d="M-30 -74 Q-18 -84 -4 -82",
        extra=(f'<path d="M-24 -66 q6 -6 12 0 M0 -70 q6 -6 12 0 M22 -64 q6 -5 11 1 M-38 -50 q4 -6 10 -2" fill="none" '
               f'stroke="{hair[2]}" stroke-width="2" stroke-linecap="round"/>'))))
    g = f'fill="{SKY[3]}" fill-opacity="0.35" stroke="{INK}" stroke-width="2.6"'
    p.append(Piece("glasses", "head",
                   f'<path d="M-10 -33 L-38 -37" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>'
                   f'<circle cx="0" cy="-31" r="10.5" {g}/><circle cx="25" cy="-32" r="9.5" {g}/>'
                   f'<path d="M10.5 -32 Q12.5 -35 15.5 -32.5" fill="none" stroke="{INK}" stroke-width="2.4"/>'
                   f'<path d="M-6 -37 Q-2 -40 3 -39" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.9"/>'))
    card = HONEY
    p.append(Piece("torso", "torso", shaded(
        "r3t", "M-25 6 L-23 -34 Q-22 -46 -8 -46 L10 -46 Q24 -46 25 -34 L27 6 Z", card,
        shadow_d="M15 -60 L40 -60 L40 10 L19 10 Z", hi_d="M-17 -30 V-12",
        extra=(f'<path d="M-2 -46 L8 -20 L18 -46 Z" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
               f'<path d="M3 -46 Q8 -40 13 -46" fill="none" stroke="{CREAM[1]}" stroke-width="2"/>'
               f'<path d="M8 -20 V6" stroke="{card[2]}" stroke-width="2.2"/>'
               f'<circle cx="11.5" cy="-12" r="2.3" fill="{WOOD[0]}" stroke="{INK}" stroke-width="1.5"/>'
               f'<circle cx="11.5" cy="-2" r="2.3" fill="{WOOD[0]}" stroke="{INK}" stroke-width="1.5"/>'
               f'<rect x="-19" y="-14" width="13" height="10" rx="3" fill="{card[1]}" stroke="{card[2]}" stroke-width="1.8"/>'))))
    skirt = WOOD
    p.append(Piece("pelvis", "hip", shaded(
        "r3p", "M-25 -3 H27 L32 30 Q33 35 27 35 H-26 Q-32 35 -31 30 Z", skirt,
        shadow_d="M17 -10 L40 -10 L40 40 L22 40 Z", hi_d="M-20 4 L-23 24",
        extra=(f'<path d="M-31 28 H32" stroke="{CREAM[0]}" stroke-width="3"/>'
               f'<path d="M-2 2 L-3 32 M12 2 L14 32" stroke="{skirt[2]}" stroke-width="2" opacity="0.5"/>'))))
    p.append(Piece("pelvis_sit", "hip", shaded(
        "r3ps", "M-26 -3 H14 Q32 -8 36 4 L38 26 Q38 31 33 31 H-26 Q-31 31 -30 26 Z", skirt,
        shadow_d="M-40 14 L50 14 L50 40 L-40 40 Z", hi_d="M-18 2 L8 -1",
        extra=f'<path d="M-30 24 H38" stroke="{CREAM[0]}" stroke-width="3"/>')))
    return r, p


# --- 2: Ben, an office worker: tall, neat dark hair, sky suit, cream shirt, strawberry tie.
def ben():
    r = Role(2, "Ben", hip=72, thigh=28, shin=32, torso_h=52, arm_up=17, arm_lo=15, shoulder=(-19, 17))
    suit = SKY
    trousers = ("#52ADDD", "#3682B8", "#3682B8", "#72C8EE")
    look = {"sleeve_up": bands(suit), "sleeve_lo": bands(suit), "cuff": lambda L: [(L + 3, CREAM)],
            "thigh": bands(trousers), "shin": bands(trousers), "shoe": BROWN, "brows": BROWN[0]}
    p = common_parts(r, look)
    hair = BROWN
    p.append(Piece("hair_back", "head", shaded(
        "r4hb", "M-48 -40 C-48 -68 -26 -86 0 -86 C26 -86 44 -70 44 -50 L40 -36 C18 -30 -26 -24 -46 -22 Z", hair,
        shadow_d="M-60 -36 C-40 -28 -20 -26 0 -30 L0 10 L-60 10 Z")))
    p.append(Piece("hair_front", "head", shaded(
        "r4hf", "M-46 -24 C-54 -54 -36 -88 0 -88 C30 -90 52 -72 48 -50 Q44 -58 34 -60 Q36 -52 30 -50 "
        "Q16 -66 -6 -62 Q-24 -58 -32 -44 Q-34 -32 -46 -24 Z", hair,
        shadow_d="M-60 -50 Q-42 -50 -36 -30 L-30 0 L-60 0 Z", hi_d="M-22 -76 Q-6 -84 12 -82",
        extra=f'<path d="M-4 -62 Q10 -74 30 -66 M-20 -58 Q-10 -70 6 -74" fill="none" stroke="{hair[1]}" stroke-width="2.2" stroke-linecap="round"/>')))
    jacket = "M-26 14 L-24 -38 Q-23 -52 -8 -52 L11 -52 Q25 -52 26 -38 L28 14 Q28 17 24 17 L8 17 L-22 17 Q-26 17 -26 14 Z"
    p.append(Piece("torso", "torso", shaded(
        "r4t", jacket, suit, shadow_d="M16 -60 L40 -60 L40 20 L20 20 Z", hi_d="M-18 -34 V-14",
        extra=(f'<path d="M-3 -52 L8 -22 L19 -52 Z" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
               f'<path d="M8 -45 L5 -38 L8 -24 L11 -38 Z" fill="{STRAW[0]}" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>'
               f'<path d="M5.5 -48 H10.5 L9.5 -44 H6.5 Z" fill="{STRAW[1]}" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>'
               f'<path d="M-3 -52 L2 -38 L-3 -34 M19 -52 L14 -38 L19 -34" fill="none" stroke="{suit[2]}" stroke-width="2.2" stroke-linejoin="round"/>'
               f'<path d="M8 -22 L8 16" stroke="{suit[2]}" stroke-width="2"/>'
               f'<circle cx="11" cy="-10" r="2.2" fill="{suit[2]}"/><circle cx="11" cy="1" r="2.2" fill="{suit[2]}"/>'
               f'<path d="M15 -30 H22" stroke="{CREAM[0]}" stroke-width="3" stroke-linecap="round"/>'))))
    p.append(Piece("pelvis", "hip", shaded(
        "r4p", "M-23 -4 H24 L25 10 Q25 13 21 13 H-21 Q-25 13 -24 9 Z", trousers,
        shadow_d="M15 -10 L40 -10 L40 30 L18 30 Z")))
    return r, p


ROLES = {1: lily, 2: ben, 3: rose, 4: tommy}

# Draw order, back to front: the far arm and leg behind everything, the near arm in front.
SLOTS = [("arm_b_up", "arm_b_up"), ("arm_b_lo", "arm_b_lo"), ("hand_b", "hand_b"),
         ("leg_b_up", "leg_b_up"), ("leg_b_lo", "leg_b_lo"), ("foot_b", "foot_b"),
         ("hair_back", "head"), ("leg_f_up", "leg_f_up"), ("leg_f_lo", "leg_f_lo"), ("foot_f", "foot_f"),
         ("pelvis", "hip"), ("torso", "torso"), ("head", "head"), ("eyes", "head"), ("mouth", "head"),
         ("glasses", "head"), ("hair_front", "head"), ("hat", "head"),
         ("arm_f_up", "arm_f_up"), ("arm_f_lo", "arm_f_lo"), ("fork", "hand_f"), ("hand_f", "hand_f")]
SLOT_OF = {"pelvis_sit": "pelvis", "eyes_closed": "eyes", "eyes_happy": "eyes", "mouth_open": "mouth"}
HIDDEN_AT_SETUP = {"fork", "pelvis_sit", "eyes_closed", "eyes_happy", "mouth_open"}


# ------------------------------------------------------------------ measuring, packing, writing
def measure(pieces, work):
    """Trim box of every piece drawn in its bone frame (one rsvg-convert per piece)."""
    R = 160
    for pc in pieces:
        svg = os.path.join(work, pc.name + ".svg")
        png = os.path.join(work, pc.name + ".png")
        with open(svg, "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * R}" height="{2 * R}" '
                    f'viewBox="{-R} {-R} {2 * R} {2 * R}">{pc.body}</svg>')
        subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
        out = subprocess.run(["convert", png, "-format", "%@", "info:"], check=True,
                             capture_output=True, text=True).stdout.strip()
        wh, x, y = out.split("+")
        w, h = (int(v) for v in wh.split("x"))
        x0, y0 = int(x) - R - 1, int(y) - R - 1
        pc.box = (x0, y0, w + 2, h + 2)
        if x0 <= -R + 1 or y0 <= -R + 1 or x0 + w >= R - 1 or y0 + h >= R - 1:
            raise SystemExit(f"piece {pc.name} does not fit the measuring canvas")


def pack(pieces):
    order = sorted(pieces, key=lambda p: (-p.box[3], -p.box[2]))
    x, y, shelf = GAP, GAP, 0
    for pc in order:
        w, h = pc.box[2], pc.box[3]
        if x + w + GAP > PAGE_W:
            x, y, shelf = GAP, y + shelf + GAP, 0
        pc.at = (x, y)
        x += w + GAP
        shelf = max(shelf, h)
    height = y + shelf + GAP
    return PAGE_W, (height + 7) // 8 * 8


def page_svg(role, pieces, pw, ph):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" viewBox="0 0 {pw} {ph}">',
           f"  <!-- Customer {role.n} ({role.name}): one body part per nested svg, drawn in its bone's frame",
           "       (origin at the joint, y down). The id is the atlas region, data-pivot the joint.",
           "       Written by tools/assets/customers.py: edit the drawing there, not here. -->"]
    for pc in pieces:
        x0, y0, w, h = pc.box
        out.append(f'  <svg id="{pc.name}" x="{pc.at[0]}" y="{pc.at[1]}" width="{w}" height="{h}" '
                   f'viewBox="{x0} {y0} {w} {h}" data-pivot="{-x0},{-y0}" overflow="hidden">')
        out.append("    " + pc.body)
        out.append("  </svg>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


def attachment(pc, region):
    """Region attachment offset from its bone: the region centre in the bone's frame, y up."""
    px, py = region.pivot
    return {"x": round(region.w / 2 - px, 2), "y": round(py - region.h / 2, 2),
            "width": region.w, "height": region.h}


def write_role(n):
    role, pieces = ROLES[n]()
    with tempfile.TemporaryDirectory() as work:
        measure(pieces, work)
    pw, ph = pack(pieces)
    art_dir = os.path.join(REPO, "assets", "art", "skeleton", f"role{n}")
    res_dir = os.path.join(REPO, "res", "skeleton", f"role{n}")
    # The atlas and the attachments are read back from the written page, as any tool would.
    pw, ph, regions = write_skeleton_page(os.path.join(art_dir, f"role{n}.svg"),
                                          os.path.join(res_dir, f"role{n}.atlas"),
                                          page_svg(role, pieces, pw, ph))
    by_name = {r.name: r for r in regions}
    skel = rig(role, pieces, by_name)
    write_text(os.path.join(res_dir, f"role{n}.json"), dump(skel))
    print(f"role{n}: {len(regions)} regions on a {pw}x{ph} page")


def dump(obj):
    """JSON with one key frame or one bone per line: compact but diff-friendly."""
    def enc(v, depth):
        if isinstance(v, dict):
            if all(not isinstance(x, (dict, list)) or (isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x))
                   for x in v.values()):
                return json.dumps(v, separators=(", ", ": "))
            pad = "  " * (depth + 1)
            items = [f"{pad}{json.dumps(k)}: {enc(x, depth + 1)}" for k, x in v.items()]
            return "{\n" + ",\n".join(items) + "\n" + "  " * depth + "}"
        if isinstance(v, list):
            if all(not isinstance(x, (dict, list)) for x in v):
                return json.dumps(v)
            pad = "  " * (depth + 1)
            return "[\n" + ",\n".join(pad + enc(x, depth + 1) for x in v) + "\n" + "  " * depth + "]"
        return json.dumps(v)
    return enc(obj, 0) + "\n"


import rig as _rig  # noqa: E402  (the animations live in rig.py beside this file)


def rig(role, pieces, regions):
    bones = [{"name": name, **({"parent": parent} if parent else {}), "x": x, "y": y}
             for name, parent, x, y in role.bones()]
    have = {pc.name for pc in pieces}
    role.has_sit_skirt = "pelvis_sit" in have
    slots, skin = [], {}
    for slot, bone in SLOTS:
        names = [a for a in have if (SLOT_OF.get(a, a) == slot)]
        if not names:
            continue
        entry = {"name": slot, "bone": bone}
        if slot in have:
            entry["attachment"] = slot
        if slot in HIDDEN_AT_SETUP:
            entry.pop("attachment", None)
        slots.append(entry)
        skin[slot] = {a: attachment(None, regions[a]) for a in sorted(names)}
    data = {
        "skeleton": {"hash": f"snackcafe-role{role.n}", "spine": "3.7.94", "x": -60, "y": -2,
                     "width": 120, "height": 230, "images": "./"},
        "bones": bones,
        "slots": slots,
        "skins": {"default": skin},
        "events": {"bite": {}},
        "animations": _rig.animations(role, {s["name"] for s in slots}),
    }
    return data


def main(argv):
    roles = [int(a) for a in argv[1:]] or sorted(ROLES)
    for n in roles:
        write_role(n)
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main(sys.argv))
