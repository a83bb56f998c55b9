#!/usr/bin/env python3
"""Draws the art of the prize wheel and the small screens (settings, about, rating, photo, album)
in the game's style (docs/style.md): ink outlines, one shadow tone and one highlight per shape,
candy buttons on a lip with a pressed look. Writes SVGs under assets/art/imgs/{round,side}/;
run it again after editing, never edit its output by hand."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_writer import write_text  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "imgs")
INK = "#5B3A24"
CREAM, CREAM_SH, CREAM_EDGE = "#FFF6E0", "#F1DDB4", "#8E5128"
WOOD, WOOD_SH, WOOD_DK, WOOD_HI = "#CD8442", "#A8612F", "#8E5128", "#EDB574"
COLOURS = {
    "strawberry": ("#F57A74", "#E25A5E", "#B83E4A", "#FFD0C6"),
    "mint": ("#8ED567", "#6DBA4A", "#4B9236", "#DDF7C4"),
    "honey": ("#FFC24B", "#F5A431", "#C97A1A", "#FFEBB0"),
    "sky": ("#72C8EE", "#52ADDD", "#3682B8", "#D3F1FF"),
}
FONT = 'font-family="DejaVu Sans" font-weight="bold"'


def svg(width, height, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f'  <!-- {comment} -->\n{body}\n</svg>\n')


def write(path, text, outputs=None):
    full = os.path.join(ROOT, path)
    write_text(full, text)
    if outputs:
        write_text(full + ".outputs", outputs)


def pressed_outputs(name):
    return f"# normal and pressed looks\n{name}\n{name}_press ../common/pressed.css\n"


def label(x, y, text, size, fill="#FFFFFF", stroke=INK, extra=""):
    """White text with an ink stroke (or ink text when stroke is None)."""
    out = ""
    if stroke:
        out += (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="middle" '
                f'fill="{stroke}" stroke="{stroke}" stroke-width="7" stroke-linejoin="round" {extra}>{text}</text>')
    out += f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="middle" fill="{fill}" {extra}>{text}</text>'
    return out


def coin(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy + r * 0.16}" r="{r}" fill="#D58E1C" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFC93C" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.7}" fill="#FFD75A" stroke="#E19A1F" stroke-width="2"/>'
            f'<path d="M{cx - r * 0.55} {cy - r * 0.25} A{r * 0.7} {r * 0.7} 0 0 1 {cx - r * 0.1} {cy - r * 0.65}" '
            f'fill="none" stroke="#FFF4C0" stroke-width="3" stroke-linecap="round"/>')


def pill_button(width, height, colour, content, comment):
    """A wide candy button: lip, face with shadow tone and highlight, content on top."""
    main, shadow, dark, hi = COLOURS[colour]
    w, h = width - 8, height - 16
    r = h / 2
    face = (f'<rect x="4" y="4" width="{w}" height="{h}" rx="{r}" fill="{shadow}"/>'
            f'<rect x="6" y="4" width="{w - 4}" height="{h - 8}" rx="{r - 4}" fill="{main}"/>'
            f'<path d="M{r + 4} 16 L{width * 0.45} 16" stroke="{hi}" stroke-width="6" stroke-linecap="round" opacity="0.85"/>'
            f'<rect x="4" y="4" width="{w}" height="{h}" rx="{r}" fill="none" stroke="{INK}" stroke-width="3"/>'
            + content)
    body = (f'<defs><g id="face">{face}</g></defs>'
            f'<rect x="4" y="12" width="{w}" height="{h}" rx="{r}" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
            f'<g class="up"><use xlink:href="#face"/></g>'
            f'<g class="down" display="none"><use xlink:href="#face" transform="translate(0 4)"/>'
            f'<rect x="4" y="8" width="{w}" height="{h}" rx="{r}" fill="{INK}" opacity="0.12"/></g>')
    return svg(width, height, body, comment)


def round_button(colour, icon, comment, size=96):
    main, shadow, dark, hi = COLOURS[colour]
    c, r = size / 2, size * 0.39
    lip = size * 0.08
    face = (f'<clipPath id="clip"><circle cx="{c}" cy="{c - lip / 2}" r="{r}"/></clipPath>'
            f'<g id="face"><circle cx="{c}" cy="{c - lip / 2}" r="{r}" fill="{shadow}"/>'
            f'<circle cx="{c}" cy="{c - lip / 2 - 5}" r="{r}" fill="{main}" clip-path="url(#clip)"/>'
            f'<path d="M{c - r * 0.6} {c - r * 0.35} a{r * 0.6} {r * 0.4} 0 0 1 {r * 1.2} 0" fill="none" '
            f'stroke="{hi}" stroke-width="5" stroke-linecap="round" opacity="0.85"/>'
            f'<circle cx="{c}" cy="{c - lip / 2}" r="{r}" fill="none" stroke="{INK}" stroke-width="3"/>{icon}</g>')
    body = (f'<defs>{face}</defs>'
            f'<circle cx="{c}" cy="{c + lip / 2}" r="{r}" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
            f'<g class="up"><use xlink:href="#face"/></g>'
            f'<g class="down" display="none"><use xlink:href="#face" transform="translate(0 {lip * 0.6})"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="{INK}" opacity="0.12"/></g>')
    return svg(size, size, body, comment)


def board(width, height, comment, ribbon=True):
    """A pop-up board: wood rim, cream paper with a stitch line, brass studs, a title ribbon."""
    p = 22
    studs = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#FFC93C" stroke="{INK}" stroke-width="2.5"/>'
                    for x in (p + 4, width - p - 4) for y in (p + 30, height - p - 4))
    body = (f'<rect x="6" y="40" width="{width - 12}" height="{height - 46}" rx="36" fill="{INK}" opacity="0.2"/>'
            f'<rect x="6" y="30" width="{width - 12}" height="{height - 42}" rx="36" fill="{WOOD_SH}"/>'
            f'<rect x="6" y="30" width="{width - 12}" height="{height - 54}" rx="36" fill="{WOOD}"/>'
            f'<path d="M50 40 L{width - 50} 40" stroke="{WOOD_HI}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="6" y="30" width="{width - 12}" height="{height - 42}" rx="36" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{p + 10}" y="{p + 40}" width="{width - 2 * p - 20}" height="{height - 2 * p - 66}" rx="22" '
            f'fill="{CREAM}" stroke="{CREAM_EDGE}" stroke-width="3"/>'
            f'<rect x="{p + 20}" y="{p + 50}" width="{width - 2 * p - 40}" height="{height - 2 * p - 86}" rx="16" '
            f'fill="none" stroke="#E7B98E" stroke-width="2.5" stroke-dasharray="10 8"/>' + studs)
    if ribbon:
        main, shadow, dark, hi = COLOURS["strawberry"]
        cx, w = width / 2, min(360, width * 0.6)
        body += (f'<path d="M{cx - w / 2 - 30} 20 L{cx - w / 2} 20 L{cx - w / 2} 66 L{cx - w / 2 - 30} 66 L{cx - w / 2 - 16} 43 Z" '
                 f'fill="{dark}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                 f'<path d="M{cx + w / 2 + 30} 20 L{cx + w / 2} 20 L{cx + w / 2} 66 L{cx + w / 2 + 30} 66 L{cx + w / 2 + 16} 43 Z" '
                 f'fill="{dark}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                 f'<rect x="{cx - w / 2}" y="6" width="{w}" height="60" rx="14" fill="{shadow}"/>'
                 f'<rect x="{cx - w / 2}" y="6" width="{w}" height="50" rx="14" fill="{main}"/>'
                 f'<path d="M{cx - w / 2 + 20} 16 L{cx} 16" stroke="{hi}" stroke-width="5" stroke-linecap="round"/>'
                 f'<rect x="{cx - w / 2}" y="6" width="{w}" height="60" rx="14" fill="none" stroke="{INK}" stroke-width="3"/>')
    return svg(width, height, body, comment)


# ---------------------------------------------------------------- the prize wheel

# The pointer sits at 12 o'clock; the wheel turns clockwise by the prize's angle, so a prize band
# of turns [a, a + 90) lies [a, a + 90) degrees anticlockwise from 12 o'clock on the picture.
WHEEL_BANDS = [(0, 5, "honey"), (90, 30, "mint"), (180, 15, "sky"), (270, 60, "strawberry")]


def wheel():
    size, c, r = 420, 210, 176
    parts = [f'<circle cx="{c}" cy="{c + 8}" r="{r + 26}" fill="{INK}" opacity="0.2"/>',
             f'<circle cx="{c}" cy="{c}" r="{r + 26}" fill="{WOOD_SH}"/>',
             f'<circle cx="{c}" cy="{c - 4}" r="{r + 22}" fill="{WOOD}"/>',
             f'<path d="M{c - 120} {c - 150} A190 190 0 0 1 {c + 60} {c - 186}" fill="none" stroke="{WOOD_HI}" stroke-width="6" stroke-linecap="round"/>',
             f'<circle cx="{c}" cy="{c}" r="{r + 26}" fill="none" stroke="{INK}" stroke-width="3"/>']
    for start, prize, colour in WHEEL_BANDS:
        main, shadow, dark, hi = COLOURS[colour]
        # anticlockwise on screen from `start` degrees off 12 o'clock
        a0, a1 = math.radians(start), math.radians(start + 90)
        x0, y0 = c - r * math.sin(a0), c - r * math.cos(a0)
        x1, y1 = c - r * math.sin(a1), c - r * math.cos(a1)
        parts.append(f'<path d="M{c} {c} L{x0:.2f} {y0:.2f} A{r} {r} 0 0 0 {x1:.2f} {y1:.2f} Z" fill="{main}"/>')
        rs = r - 16
        sx0, sy0 = c - rs * math.sin(a0 + 0.08), c - rs * math.cos(a0 + 0.08)
        sx1, sy1 = c - rs * math.sin(a1 - 0.08), c - rs * math.cos(a1 - 0.08)
        parts.append(f'<path d="M{sx0:.2f} {sy0:.2f} A{rs} {rs} 0 0 0 {sx1:.2f} {sy1:.2f}" fill="none" '
                     f'stroke="{shadow}" stroke-width="12" stroke-linecap="round"/>')
        mid = math.radians(start + 45)
        turn = -(start + 45)  # the label's bottom towards the hub
        lx, ly = c - 112 * math.sin(mid), c - 112 * math.cos(mid)
        cx, cy = c - 62 * math.sin(mid), c - 62 * math.cos(mid)
        parts.append(f'<g transform="rotate({turn} {lx:.2f} {ly:.2f})">'
                     + label(f"{lx:.2f}", f"{ly + 14:.2f}", f"+{prize}", 40) + '</g>')
        parts.append(f'<g transform="rotate({turn} {cx:.2f} {cy:.2f})">' + coin(round(cx, 2), round(cy, 2), 17) + '</g>')
    for k in range(4):  # the lines between the bands
        a = math.radians(k * 90)
        parts.append(f'<path d="M{c} {c} L{c - r * math.sin(a):.2f} {c - r * math.cos(a):.2f}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    parts.append(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{INK}" stroke-width="3"/>')
    for k in range(16):  # bulbs on the rim
        a = math.radians(k * 22.5 + 11.25)
        bx, by = c + (r + 12) * math.sin(a), c - (r + 12) * math.cos(a)
        fill = "#FFF4C0" if k % 2 else "#FFC93C"
        parts.append(f'<circle cx="{bx:.2f}" cy="{by:.2f}" r="6" fill="{fill}" stroke="{INK}" stroke-width="2"/>')
    parts.append(f'<circle cx="{c}" cy="{c + 3}" r="30" fill="{WOOD_DK}" stroke="{INK}" stroke-width="3"/>'
                 f'<circle cx="{c}" cy="{c - 1}" r="30" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
                 f'<circle cx="{c}" cy="{c - 1}" r="12" fill="#FFC93C" stroke="{INK}" stroke-width="2.5"/>')
    return svg(size, size, "\n".join(parts),
               "The prize wheel (Img_Bg), turned by the code about its centre. Bands anticlockwise from 12 o'clock: "
               "+5 honey, +30 mint, +15 sky, +60 strawberry, 90 degrees each.")


def pointer():
    main, shadow, dark, hi = COLOURS["strawberry"]
    body = (f'<path d="M36 96 L10 40 A28 28 0 1 1 62 40 Z" fill="{INK}" opacity="0.2" transform="translate(0 5)"/>'
            f'<path d="M36 96 L10 40 A28 28 0 1 1 62 40 Z" fill="{shadow}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M36 88 L14 38 A24 24 0 1 1 58 38 Z" fill="{main}"/>'
            f'<path d="M20 24 A18 18 0 0 1 38 12" fill="none" stroke="{hi}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M36 96 L10 40 A28 28 0 1 1 62 40 Z" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="36" cy="30" r="9" fill="#FFC93C" stroke="{INK}" stroke-width="2.5"/>')
    return svg(72, 104, body, "The wheel's pointer (Img_Toward): its tip at the bottom points into the wheel.")


def video_icon(x, y):
    return (f'<rect x="{x}" y="{y}" width="40" height="30" rx="7" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{x + 15} {y + 8} L{x + 28} {y + 15} L{x + 15} {y + 22} Z" fill="{INK}"/>')


def spin_button():
    content = video_icon(30, 18) + label(130, 48, "Spin", 34)
    return pill_button(220, 84, "mint", content, "The wheel's start button (Btn_Start): watch a video, spin.")


def spin_shade():
    body = (f'<rect x="4" y="4" width="212" height="68" rx="34" fill="{INK}" opacity="0.45"/>'
            f'<g transform="translate(34 18)"><rect x="4" y="14" width="24" height="20" rx="4" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M9 14 V9 A7 7 0 0 1 23 9 V14" fill="none" stroke="{INK}" stroke-width="7"/>'
            f'<path d="M9 14 V9 A7 7 0 0 1 23 9 V14" fill="none" stroke="#FFFFFF" stroke-width="3"/></g>')
    return svg(220, 84, body, "The shade over the start button while it cannot be used (Img_Sd), with a lock.")


def info_plaque():
    body = (f'<rect x="4" y="10" width="252" height="100" rx="24" fill="{CREAM_SH}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="4" y="4" width="252" height="98" rx="24" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M26 18 L120 18" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')
    return svg(260, 116, body, "The cream plaque behind the spins left and the wait (Panel_Info).")


# ---------------------------------------------------------------- the small screens

def info_icon(c):
    return (f'<circle cx="{c}" cy="{c - 16}" r="8" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{c} {c - 2} L{c} {c + 16}" stroke="{INK}" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="M{c} {c - 2} L{c} {c + 16}" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')


def star(cx, cy, r, fill="#FFC93C", shadow="#F5B02E"):
    pts = []
    for k in range(10):
        a = math.radians(k * 36 - 90)
        rr = r if k % 2 == 0 else r * 0.48
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    p = " ".join(pts)
    return (f'<polygon points="{p}" fill="{shadow}" stroke="{INK}" stroke-width="3" stroke-linejoin="round" transform="translate(0 4)"/>'
            f'<polygon points="{p}" fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{cx - r * 0.35} {cy - r * 0.2} L{cx - r * 0.1} {cy - r * 0.5}" stroke="#FFF4C0" stroke-width="4" stroke-linecap="round"/>')


def sound_icon(c, on):
    speaker = (f'<path d="M{c - 22} {c - 10} L{c - 12} {c - 10} L{c} {c - 22} L{c} {c + 16} L{c - 12} {c + 4} L{c - 22} {c + 4} Z"')
    out = speaker + f' fill="{INK}" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
    out += speaker + ' fill="#FFFFFF"/>'
    if on:
        for rr in (10, 20):
            arc = f'<path d="M{c + 6} {c - 3 - rr * 0.8} A{rr} {rr} 0 0 1 {c + 6} {c - 3 + rr * 0.8}" fill="none" stroke-linecap="round"'
            out += arc + f' stroke="{INK}" stroke-width="10"/>' + arc + ' stroke="#FFFFFF" stroke-width="4"/>'
    else:
        cross = f'<path d="M{c + 8} {c - 13} L{c + 24} {c + 3} M{c + 24} {c - 13} L{c + 8} {c + 3}" stroke-linecap="round"'
        out += cross + f' stroke="{INK}" stroke-width="11"/>' + cross + ' stroke="#FFFFFF" stroke-width="5"/>'
    return out


def album_icon(c):
    return (f'<rect x="{c - 22}" y="{c - 20}" width="44" height="34" rx="5" fill="#FFFFFF" stroke="{INK}" stroke-width="3" transform="rotate(-8 {c} {c})"/>'
            f'<rect x="{c - 18}" y="{c - 14}" width="44" height="34" rx="5" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{c - 12} {c + 14} L{c - 2} {c + 2} L{c + 6} {c + 10} L{c + 12} {c + 4} L{c + 20} {c + 14} Z" fill="{COLOURS["mint"][0]}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<circle cx="{c + 12}" cy="{c - 5}" r="4" fill="#FFC93C" stroke="{INK}" stroke-width="2"/>')


def share_icon(c):
    nodes = [(c - 14, c), (c + 14, c - 14), (c + 14, c + 14)]
    lines = f'<path d="M{c - 14} {c} L{c + 14} {c - 14} M{c - 14} {c} L{c + 14} {c + 14}" stroke-linecap="round"'
    out = lines + f' stroke="{INK}" stroke-width="11"/>' + lines + ' stroke="#FFFFFF" stroke-width="5"/>'
    for x, y in nodes:
        out += f'<circle cx="{x}" cy="{y - 3}" r="9" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
    return out


def mail_icon(c):
    return (f'<rect x="{c - 22}" y="{c - 18}" width="44" height="32" rx="5" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{c - 20} {c - 15} L{c} {c} L{c + 20} {c - 15}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')


def keep_icon(c):
    return (f'<path d="M{c - 18} {c - 20} L{c + 12} {c - 20} L{c + 20} {c - 12} L{c + 20} {c + 18} L{c - 18} {c + 18} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="{c - 10}" y="{c - 20}" width="20" height="12" fill="{COLOURS["sky"][1]}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="{c - 10}" y="{c + 2}" width="20" height="16" rx="2" fill="{CREAM_SH}" stroke="{INK}" stroke-width="2"/>')


def photo_frame():
    """A wooden picture frame, 720 x 480, with a 640 x 400 hole (through the picture shows)."""
    w, h, p = 720, 480, 40
    body = (f'<path fill-rule="evenodd" d="M18 8 H{w - 18} A18 18 0 0 1 {w - 2} 26 V{h - 14} A18 18 0 0 1 {w - 18} {h - 2} H18 A18 18 0 0 1 2 {h - 14} V26 A18 18 0 0 1 18 8 Z '
            f'M{p} {p} V{h - p} H{w - p} V{p} Z" fill="{INK}" opacity="0.2" transform="translate(0 6)"/>'
            f'<path fill-rule="evenodd" d="M18 2 H{w - 18} A16 16 0 0 1 {w - 2} 18 V{h - 18} A16 16 0 0 1 {w - 18} {h - 2} H18 A16 16 0 0 1 2 {h - 18} V18 A16 16 0 0 1 18 2 Z '
            f'M{p} {p} V{h - p} H{w - p} V{p} Z" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{p} {h - p} H{w - p} V{p}" fill="none" stroke="{WOOD_SH}" stroke-width="8"/>'
            f'<path d="M24 14 H{w * 0.5}" stroke="{WOOD_HI}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="{p}" y="{p}" width="{w - 2 * p}" height="{h - 2 * p}" fill="none" stroke="{WOOD_DK}" stroke-width="4"/>'
            f'<rect x="{p - 2}" y="{p - 2}" width="{w - 2 * p + 4}" height="{h - 2 * p + 4}" fill="none" stroke="{INK}" stroke-width="3"/>')
    for x, y in ((20, 20), (w - 20, 20), (20, h - 20), (w - 20, h - 20)):
        body += f'<circle cx="{x}" cy="{y}" r="7" fill="#FFC93C" stroke="{INK}" stroke-width="2.5"/>'
    return svg(w, h, body, "The photo screen's frame (ImgFrame), drawn over the captured picture; the hole is 640 x 400.")


def logo():
    main, shadow, dark, hi = COLOURS["strawberry"]
    body = (f'<rect x="4" y="10" width="232" height="62" rx="31" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="4" y="4" width="232" height="60" rx="30" fill="{main}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M30 16 L100 16" stroke="{hi}" stroke-width="5" stroke-linecap="round"/>'
            f'<g transform="translate(20 14)"><path d="M4 10 H32 V26 A12 12 0 0 1 20 38 H16 A12 12 0 0 1 4 26 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M32 14 A7 7 0 0 1 32 28" fill="none" stroke="#FFFFFF" stroke-width="7"/><path d="M32 14 A7 7 0 0 1 32 28" fill="none" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M12 6 Q16 0 12 -4 M22 6 Q26 0 22 -4" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/></g>'
            + label(140, 45, "Snack Café", 26))
    return svg(240, 76, body, "The game's logo stamped on photos (imgs/common/ui_common_logo.png).")


def thumb_card():
    body = (f'<rect x="6" y="12" width="188" height="136" rx="10" fill="{INK}" opacity="0.2"/>'
            f'<rect x="6" y="6" width="188" height="136" rx="10" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="16" y="16" width="168" height="106" rx="3" fill="{CREAM_SH}"/>')
    return svg(200, 150, body, "A photo card in the album: the thumbnail fills 168 x 106 at (16, 16) from the top left.")


def rate_light():
    rays = "".join(
        f'<path d="M150 150 L{150 + 150 * math.cos(math.radians(k * 30 - 6)):.1f} {150 + 150 * math.sin(math.radians(k * 30 - 6)):.1f} '
        f'L{150 + 150 * math.cos(math.radians(k * 30 + 6)):.1f} {150 + 150 * math.sin(math.radians(k * 30 + 6)):.1f} Z" fill="#FFEBB0" opacity="0.7"/>'
        for k in range(12))
    body = f'<circle cx="150" cy="150" r="80" fill="#FFF4C0" opacity="0.6"/>{rays}'
    return svg(300, 300, body, "Rays behind the rating stars (Img_Light), turned by the layout's timeline.")


def rate_stars():
    body = star(50, 74, 40) + star(140, 56, 52) + star(230, 74, 40)
    return svg(280, 130, body, "Five-star look of the rating invitation: three gold stars.")


def main():
    write("round/wheel.svg", wheel())
    write("round/pointer.svg", pointer())
    write("round/btn_spin.svg", spin_button(), pressed_outputs("btn_spin"))
    write("round/spin_shade.svg", spin_shade())
    write("round/info.svg", info_plaque())
    write("side/board_wide.svg", board(780, 560, "The wheel's board: 780 x 560, paper inside the wood rim.", ribbon=False))
    write("side/board.svg", board(600, 440, "Board of the settings, about and rating screens: 600 x 440."))
    write("side/btn_set_sound_on.svg", round_button("honey", sound_icon(48, True), "Settings: sound is on, tap for off."),
          pressed_outputs("btn_set_sound_on"))
    write("side/btn_set_sound_off.svg", round_button("honey", sound_icon(48, False), "Settings: sound is off, tap for on."),
          pressed_outputs("btn_set_sound_off"))
    write("side/btn_about.svg", round_button("sky", info_icon(48), "Settings: about the game."), pressed_outputs("btn_about"))
    write("side/btn_share.svg", round_button("sky", share_icon(48), "Photo: share."), pressed_outputs("btn_share"))
    write("side/btn_email.svg", round_button("honey", mail_icon(48), "Photo: e-mail."), pressed_outputs("btn_email"))
    write("side/btn_keep.svg", round_button("mint", keep_icon(48), "Photo: keep in the pictures."), pressed_outputs("btn_keep"))
    write("side/btn_album.svg", round_button("strawberry", album_icon(48), "Photo: the café's album."), pressed_outputs("btn_album"))
    write("side/btn_rate.svg", pill_button(220, 84, "mint", star(44, 36, 17) + label(130, 49, "Rate", 34),
                                           "Rating invitation: rate the game."), pressed_outputs("btn_rate"))
    write("side/btn_later.svg", pill_button(220, 84, "strawberry", label(110, 49, "Later", 34),
                                            "Rating invitation: not now."), pressed_outputs("btn_later"))
    write("side/btn_older.svg", round_button("sky", '<path d="M38 30 L58 46 L38 62" transform="translate(0 -7)" fill="none" stroke="#5B3A24" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/><path d="M38 30 L58 46 L38 62" transform="translate(0 -7)" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>', "Album: the next page of older photos.", 72), pressed_outputs("btn_older"))
    write("side/rate_light.svg", rate_light())
    write("side/rate_stars.svg", rate_stars())
    write("side/photo_frame.svg", photo_frame())
    write("side/thumb_card.svg", thumb_card())
    write("common/ui_common_logo.svg", logo())


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main()
