#!/usr/bin/env python3
"""The hint shown on the dirty window on cleaning days: a round speech bubble holding a little
window pane with a sponge wiping it and sparkles, over a strawberry arrow pointing down at the
glass. Draws the parts, packs them on one page and writes the page SVG, the text atlas and the
skeleton JSON with its one loop, "animation".

    tools/assets/window_hint.py        (run from anywhere)

Writes:
    assets/art/skeleton/tips/tishikuang.svg   the page (the build renders it to tishikuang.png)
    res/skeleton/tips/tishikuang.atlas        regions read back from that SVG
    res/skeleton/tips/tishikuang.json         bones, slots, default skin, animations

The root is just under the arrow's tip (the bottom of the whole hint). The parts are drawn at
full size (the bubble's top 160 points above the root, 174 at the top of the bounce) and the root
bone shrinks them to SCALE: the window code stands the hint at (190, 50) in the 380 x 250 window
panel, and the menu bar's top row comes down to 147 points above the panel's foot on a phone, so
the whole bounce (92 points) stays on the lower glass, clear of the rate star and the coins.
"""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import customers as C  # noqa: E402
from asset_writer import REPO, write_skeleton_page, write_text  # noqa: E402

INK, CREAM, STRAW, SKY, HONEY, WOOD = C.INK, C.CREAM, C.STRAW, C.SKY, C.HONEY, C.WOOD
NAME = "tishikuang"
LENGTH = 1.2
BUBBLE_Y = 48  # the bubble's bone, at the tip of its tail, above the arrow's tip
CENTRE = 62  # the bubble's middle above its bone
RADIUS = 50
SCALE = 0.52  # the root bone's scale: the drawn parts are twice the hint's size on screen


class Hint:
    """Only what page_svg needs to name the page."""
    n, name = 0, "hint"


def arrow():
    """Strawberry arrow, tip at the bone, pointing down, on a darker lip."""
    d = "M0 0 L-21 -22 Q-24 -26 -19 -27 H-9 V-36 Q-9 -40 -5 -40 H5 Q9 -40 9 -36 V-27 H19 Q24 -26 21 -22 Z"
    # the face is lifted onto its lip so that the lip's tip is the bone
    lip = f'<path d="{d}" fill="{STRAW[2]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    face = C.shaded("tA", d, STRAW, shadow_d="M-30 -16 L30 -16 L30 4 L-30 4 Z", hi_d="M-4 -35 V-30")
    return C.Piece("arrow", "arrow", f'{lip}<g transform="translate(0 -5)">{face}</g>')


def bubble():
    """Cream speech bubble; its tail tip is the bone, the circle centred CENTRE above it."""
    cy = -CENTRE
    r = RADIUS
    d = (f"M-14 {cy + r - 4} Q-6 {cy + r + 6} 0 0 Q8 {cy + r + 4} 16 {cy + r - 4} "
         f"A{r} {r} 0 1 0 -14 {cy + r - 4} Z")
    drop = f'<path d="{d}" transform="translate(0 7)" fill="{INK}" opacity="0.2"/>'
    body = C.shaded("tB", d, CREAM, shadow_d=f"M-80 {cy + 26} Q0 {cy + 62} 80 {cy + 26} L80 20 L-80 20 Z",
                    hi_d=f"M-36 {cy - 30} Q-26 {cy - 44} -10 {cy - 48}")
    ring = (f'<circle cx="0" cy="{cy}" r="{r - 9}" fill="none" stroke="{CREAM[1]}" stroke-width="3" '
            f'stroke-dasharray="7 6" stroke-linecap="round"/>')
    return C.Piece("bubble", "bubble", drop + body + ring)


def pane():
    """A small window pane, half dirty (left), half wiped (right)."""
    frame = "M-30 -26 Q-30 -30 -26 -30 H26 Q30 -30 30 -26 V26 Q30 30 26 30 H-26 Q-30 30 -30 26 Z"
    glass = "M-24 -24 H24 V24 H-24 Z"
    out = [C.shaded("tP", frame, WOOD, shadow_d="M-40 20 H40 V40 H-40 Z", stroke=2.6),
           f'<path d="{glass}" fill="{SKY[3]}" stroke="{WOOD[2]}" stroke-width="2"/>',
           f'<path d="M-24 -24 H2 Q-6 -4 -2 24 H-24 Z" fill="#B7905E" opacity="0.45"/>',
           f'<circle cx="-15" cy="-12" r="4" fill="#8E5128" opacity="0.35"/>',
           f'<circle cx="-10" cy="10" r="3" fill="#8E5128" opacity="0.35"/>',
           f'<path d="M0 -24 V24 M-24 0 H24" stroke="{WOOD[0]}" stroke-width="4"/>',
           f'<path d="M10 -18 L18 -10 M8 -9 L12 -5" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>']
    return C.Piece("pane", "icon", "".join(out))


def sponge():
    """A honey sponge with its foam, drawn round its bone (the middle of the sponge)."""
    d = "M-17 -11 Q-17 -14 -13 -14 H13 Q17 -14 17 -11 V11 Q17 14 13 14 H-13 Q-17 14 -17 11 Z"
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{HONEY[2]}" opacity="0.55"/>'
                    for x, y, r in ((-9, -3, 2.4), (2, 4, 2.8), (9, -6, 1.8), (-3, 8, 1.6), (11, 7, 2)))
    band = f'<path d="M-17 -6 H17" stroke="{C.MINT[1]}" stroke-width="7"/><path d="M-17 -10 H17" stroke="{C.MINT[0]}" stroke-width="4"/>'
    body = C.shaded("tS", d, HONEY, shadow_d="M-30 6 H30 V30 H-30 Z", hi_d="M-11 -1 H-4", extra=band + holes,
                    stroke=2.6)
    foam = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="{SKY[2]}" stroke-width="1.8"/>'
                   for x, y, r in ((-12, -16, 5), (-3, -19, 6), (8, -16, 5), (15, -20, 3.5), (-19, -22, 3)))
    return C.Piece("sponge", "sponge", f'<g transform="rotate(-14)">{body}{foam}</g>')


def sparkle(name, r):
    d = (f"M0 {-r} Q{r * 0.16:.1f} {-r * 0.16:.1f} {r} 0 Q{r * 0.16:.1f} {r * 0.16:.1f} 0 {r} "
         f"Q{-r * 0.16:.1f} {r * 0.16:.1f} {-r} 0 Q{-r * 0.16:.1f} {-r * 0.16:.1f} 0 {-r} Z")
    return C.Piece(name, name, f'<path d="{d}" fill="{HONEY[0]}" stroke="{INK}" stroke-width="2.2" '
                               f'stroke-linejoin="round"/><circle cx="0" cy="0" r="{r * 0.22:.1f}" fill="#FFFFFF"/>')


# (bone, parent, x, y): the sparkles sit round the pane inside the bubble.
BONES = [("root", None, 0, 0, SCALE), ("arrow", "root", 0, 2), ("bubble", "root", 0, BUBBLE_Y),
         ("icon", "bubble", 0, CENTRE), ("sponge", "icon", 12, -6),
         ("sparkle1", "icon", -42, 30), ("sparkle2", "icon", 46, 20), ("sparkle3", "icon", -36, -36)]
BONES = [b if len(b) == 5 else b + (1,) for b in BONES]
SLOTS = ["arrow", "bubble", "pane", "sparkle1", "sparkle2", "sparkle3", "sponge"]
BONE_OF = {"pane": "icon"}


def key(t, curve=None, **values):
    k = {"time": round(t, 4), **{n: round(v, 3) for n, v in values.items()}}
    if curve:
        k["curve"] = curve
    return k


OUT = [0.25, 0.6, 0.5, 1]  # fast start, soft stop
IN = [0.5, 0, 0.75, 0.4]  # soft start, falling faster
EASE = [0.42, 0, 0.58, 1]


def bounce():
    """Push off from a squash, float up 14, fall and squash again on the loop point."""
    return {
        "translate": [key(0, OUT, x=0, y=0), key(0.1, OUT, x=0, y=2), key(0.55, IN, x=0, y=14),
                      key(1.04, OUT, x=0, y=0), key(LENGTH, None, x=0, y=0)],
        "scale": [key(0, OUT, x=1.12, y=0.88), key(0.1, OUT, x=0.95, y=1.06), key(0.55, IN, x=1, y=1),
                  key(1.04, OUT, x=0.97, y=1.04), key(LENGTH, None, x=1.12, y=0.88)]}


def twinkle(start):
    """Keys of one sparkle: from nothing it grows, turns and shines for half a second, starting at
    start (wrapping round the loop); (bone timelines, slot colour keys)."""
    pts = [(0.0, 0.3, 0, 0), (0.2, 1.15, 45, 1), (0.5, 0.3, 90, 0)]
    keys = sorted(((start + dt) % LENGTH, s, a, o) for dt, s, a, o in pts)
    if keys[0][0] > 0:
        keys.insert(0, (0.0, 0.3, 0, 0))
    keys.append((LENGTH,) + keys[0][1:])
    scale = [key(t, EASE, x=s, y=s) for t, s, a, o in keys]
    rot = [key(t, None, angle=a) for t, s, a, o in keys]
    colour = [{"time": round(t, 4), "color": "ffffffff" if o else "ffffff00", "curve": EASE} for t, s, a, o in keys]
    return {"scale": scale, "rotate": rot}, {"color": colour}


def animation():
    bones = {
        # the arrow follows the bubble a little behind, half as far, so the two never touch
        "arrow": {"translate": [key(0, EASE, x=0, y=0), key(0.16, EASE, x=0, y=0), key(0.62, EASE, x=0, y=8),
                                key(1.1, EASE, x=0, y=0), key(LENGTH, None, x=0, y=0)]},
        "bubble": bounce(),
        "sponge": {"rotate": [key(0, EASE, angle=-10), key(0.3, EASE, angle=10), key(0.6, EASE, angle=-10),
                              key(0.9, EASE, angle=10), key(LENGTH, None, angle=-10)],
                   "translate": [key(0, EASE, x=-5, y=2), key(0.3, EASE, x=5, y=-2), key(0.6, EASE, x=-5, y=2),
                                 key(0.9, EASE, x=5, y=-2), key(LENGTH, None, x=-5, y=2)]},
    }
    slots = {}
    for n, start in ((1, 0.0), (2, 0.4), (3, 0.8)):
        bones[f"sparkle{n}"], slots[f"sparkle{n}"] = twinkle(start)
    return {"bones": bones, "slots": slots}


def main():
    parts = [arrow(), bubble(), pane(), sponge(), sparkle("sparkle1", 15), sparkle("sparkle2", 13),
             sparkle("sparkle3", 11)]
    with tempfile.TemporaryDirectory() as work:
        C.measure(parts, work)
    pw, ph = C.pack(parts)
    art_dir = os.path.join(REPO, "assets", "art", "skeleton", "tips")
    res_dir = os.path.join(REPO, "res", "skeleton", "tips")
    page = C.page_svg(Hint(), parts, pw, ph).replace("Customer 0 (hint)", "The window hint").replace(
        "customers.py", "window_hint.py")
    pw, ph, regions = write_skeleton_page(os.path.join(art_dir, NAME + ".svg"),
                                          os.path.join(res_dir, NAME + ".atlas"), page)
    by_name = {r.name: r for r in regions}
    data = {
        "skeleton": {"hash": "snackcafe-window-hint", "spine": "3.7.94", "x": round(-62 * SCALE, 1), "y": 0,
                     "width": round(124 * SCALE, 1), "height": round(170 * SCALE, 1), "images": "./"},
        "bones": [{"name": n, **({"parent": p} if p else {}), "x": x, "y": y,
                   **({"scaleX": k, "scaleY": k} if k != 1 else {})} for n, p, x, y, k in BONES],
        "slots": [{"name": s, "bone": BONE_OF.get(s, s), "attachment": s} for s in SLOTS],
        "skins": {"default": {s: {s: C.attachment(None, by_name[s])} for s in SLOTS}},
        "animations": {"animation": animation()},
    }
    write_text(os.path.join(res_dir, NAME + ".json"), C.dump(data))
    print(f"window hint: {len(regions)} regions on a {pw}x{ph} page")
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main())
