"""The mini-games' characters and props as SVG snippets, drawn around a given origin: mice (three
kinds), the hammer, the mouse house, cardboard boxes and the cat, the boat and the sea creatures.
Shapes follow the house style: ink outlines, one shadow tone, one highlight, chibi faces."""
from minigame_svg import INK, PAL

CHEEK = '#F57A74'
MOUSE_COAT = {0: ("#B8B0C8", "#978DAA", "#FFE4EC"),   # slow: lilac grey
              1: ("#C99A6B", "#A87A4E", "#FFE0C8"),   # zigzag: cocoa, with a cap
              2: ("#FFFFFF", "#D9D4E4", "#FFD0DA")}   # fast: white, with a scarf


def g(body, x=0, y=0, sx=1, sy=None, rot=0):
    sy = sx if sy is None else sy
    return f'<g transform="translate({x} {y}) rotate({rot}) scale({sx} {sy})">{body}</g>'


def eyes(cx, cy, gap, r=5, shut=False):
    if shut:
        return "".join(f'<path d="M{cx + d - r} {cy} l{r} {r * 0.6} l{r} {-r * 0.6}" fill="none" '
                       f'stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>' for d in (-gap, gap))
    out = ""
    for d in (-gap, gap):
        out += f'<circle cx="{cx + d}" cy="{cy}" r="{r}" fill="{INK}"/>'
        out += f'<circle cx="{cx + d - r * 0.35}" cy="{cy - r * 0.4}" r="{r * 0.35}" fill="#FFFFFF"/>'
    return out


# ---------------------------------------------------------------- mice (facing right)

def mouse_parts(kind):
    """The parts of a mouse of that kind, each an SVG snippet drawn around (0, 0) of a box, as
    {name: (w, h, body)}; y down, the mouse facing right."""
    coat, shade, inner = MOUSE_COAT[kind]
    parts = {}
    parts["tail"] = (70, 40, f'<path d="M66 8 C40 4 30 34 4 30" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
                     f'<path d="M66 8 C40 4 30 34 4 30" fill="none" stroke="{inner}" stroke-width="3" stroke-linecap="round"/>')
    parts["foot"] = (30, 22, f'<ellipse cx="15" cy="11" rx="12" ry="8" fill="{inner}" stroke="{INK}" stroke-width="3"/>')
    body = (f'<ellipse cx="55" cy="40" rx="50" ry="34" fill="{shade}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="52" cy="34" rx="44" ry="26" fill="{coat}"/>'
            f'<ellipse cx="70" cy="50" rx="22" ry="14" fill="{inner}" opacity="0.8"/>'
            f'<path d="M25 24 q14 -12 34 -10" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
            f'<ellipse cx="55" cy="40" rx="50" ry="34" fill="none" stroke="{INK}" stroke-width="3"/>')
    if kind == 2:
        body += (f'<path d="M88 16 q8 16 -2 36" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
                 f'<path d="M88 16 q8 16 -2 36" fill="none" stroke="{PAL["straw"][0]}" stroke-width="10" stroke-linecap="round"/>'
                 f'<path d="M86 40 l-26 10 l6 -14 z" fill="{PAL["straw"][0]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    parts["body"] = (110, 80, body)
    head = (f'<circle cx="24" cy="18" r="16" fill="{coat}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="24" cy="18" r="9" fill="{inner}"/>'
            f'<path d="M20 52 C20 28 50 20 76 44 C66 62 30 70 20 52 Z" fill="{coat}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="77" cy="44" r="7" fill="{PAL["straw"][1]}" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="52" cy="50" r="5" fill="{CHEEK}" opacity="0.45"/>'
            f'<path d="M70 50 l14 -2 M70 54 l13 4" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>')
    if kind == 1:
        head += (f'<path d="M18 30 C20 8 52 2 60 24 Z" fill="{PAL["mint"][0]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                 f'<path d="M50 22 q16 -2 24 8" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                 f'<path d="M50 22 q16 -2 24 8" fill="none" stroke="{PAL["mint"][2]}" stroke-width="4" stroke-linecap="round"/>')
    parts["head"] = (90, 70, head)
    parts["eyes"] = (30, 20, eyes(15, 10, 0, 6)[:0] + f'<circle cx="14" cy="10" r="6" fill="{INK}"/>'
                     f'<circle cx="12" cy="8" r="2.2" fill="#FFFFFF"/>')
    parts["eyes_hit"] = (30, 20, f'<path d="M8 4 l12 12 M20 4 l-12 12" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
    return parts


def mouse_picture(kind, x, y, scale=1.0):
    """A standing mouse drawn whole (cards and previews); (x, y) is the ground under its middle."""
    p = mouse_parts(kind)
    out = g(p["tail"][2], -64, -50)
    out += g(p["foot"][2], -30, -20) + g(p["foot"][2], 10, -20)
    out += g(p["body"][2], -55, -84)
    out += g(p["head"][2], 10, -120)
    out += g(p["eyes"][2], 48, -85)
    return g(out, x, y, scale)


def hammer(x, y, scale=1.0, rot=0):
    wood, ws, wd, wl = PAL["wood"]
    straw = PAL["straw"]
    body = (f'<rect x="-9" y="-10" width="18" height="120" rx="8" fill="{wood}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="-5" y="0" width="5" height="100" rx="2" fill="{wl}"/>'
            f'<rect x="-55" y="-62" width="110" height="62" rx="22" fill="{straw[2]}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="-55" y="-68" width="110" height="58" rx="22" fill="{straw[0]}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M-36 -54 H20" stroke="{straw[3]}" stroke-width="7" stroke-linecap="round"/>'
            f'<rect x="-60" y="-70" width="14" height="62" rx="6" fill="{PAL["honey"][0]}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="46" y="-70" width="14" height="62" rx="6" fill="{PAL["honey"][0]}" stroke="{INK}" stroke-width="3"/>')
    return g(body, x, y, scale, rot=rot)


def house(w, h):
    """The mice's goal: a cosy cheese-yellow house with a round door per row, w x h (y down),
    standing on the left of its picture with its right wall and the roof's eave drawn, so that
    on a wide screen the garden behind it (`house_yard`) shows beyond it."""
    honey, hs, hd, hl = PAL["honey"]
    straw = PAL["straw"]
    roof_y = h * 0.18
    right = w - 14
    out = (f'<rect x="{right - 2}" y="{roof_y + 6}" width="8" height="{h - roof_y - 6}" fill="{INK}" opacity="0.18"/>'
           f'<rect x="6" y="{roof_y}" width="{right - 6}" height="{h - roof_y}" fill="{hs}" stroke="{INK}" stroke-width="3"/>'
           f'<rect x="10" y="{roof_y}" width="{right - 14}" height="{h - roof_y - 12}" fill="{honey}"/>')
    for cy in range(int(roof_y + 40), int(h), 90):
        out += f'<circle cx="{right * 0.75}" cy="{cy}" r="14" fill="{hs}" stroke="{hd}" stroke-width="2"/>'
    out += (f'<path d="M-10 {roof_y + 10} L{right * 0.55} {roof_y - 70} L{w - 2} {roof_y + 10} Z" fill="{straw[0]}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    # One round door per row: the rows' middles lie 155, 265, 375 and 485 points above the
    # bottom of the 640-high picture.
    for middle in (155, 265, 375, 485):
        cy = h - middle * h / 640 + 6
        out += (f'<path d="M0 {cy + 30} V{cy - 4} a22 22 0 0 1 44 0 V{cy + 30} Z" fill="#6B4429" '
                f'stroke="{INK}" stroke-width="3"/>')
    return out


def house_yard(w, h):
    """The garden behind the mice's house, w x h (y down): sky, a soft hill and a lawn, nothing
    that looks wrong when the picture is stretched across whatever the field leaves of a wide
    window."""
    sky, mint = PAL["sky"], PAL["mint"]
    horizon = h * 0.5
    return (f'<rect width="{w}" height="{h}" fill="{sky[3]}"/>'
            f'<ellipse cx="{w * 0.5}" cy="{horizon + 30}" rx="{w * 0.75}" ry="60" fill="{mint[3]}" stroke="{mint[1]}" stroke-width="3"/>'
            f'<rect y="{horizon + 40}" width="{w}" height="{h - horizon - 40}" fill="{mint[0]}"/>'
            f'<path d="M0 {horizon + 40} H{w}" stroke="{mint[1]}" stroke-width="3"/>'
            + "".join(f'<path d="M0 {y} H{w}" stroke="{mint[1]}" stroke-width="2" opacity="0.5"/>'
                      for y in range(int(horizon + 90), int(h), 70)))


# ---------------------------------------------------------------- box and cat

def box_parts():
    wood = PAL["wood"]
    kraft, kshade, kdark = "#E3B47A", "#C9955A", "#9C6B3A"
    parts = {}
    parts["box"] = (180, 150, f'<rect x="4" y="8" width="172" height="138" rx="10" fill="{kshade}" stroke="{INK}" stroke-width="3"/>'
                    f'<rect x="8" y="8" width="164" height="118" rx="8" fill="{kraft}"/>'
                    f'<path d="M70 8 V146 M110 8 V146" stroke="{kdark}" stroke-width="2" opacity="0.5"/>'
                    f'<rect x="66" y="60" width="48" height="30" rx="6" fill="#FFF6E0" stroke="{kdark}" stroke-width="2"/>'
                    f'<path d="M80 70 q10 12 20 0" fill="none" stroke="{PAL["straw"][0]}" stroke-width="3" stroke-linecap="round"/>'
                    f'<rect x="4" y="8" width="172" height="138" rx="10" fill="none" stroke="{INK}" stroke-width="3"/>')
    parts["lid"] = (196, 44, f'<rect x="3" y="6" width="190" height="34" rx="10" fill="{kdark}" stroke="{INK}" stroke-width="3"/>'
                    f'<rect x="3" y="3" width="190" height="30" rx="10" fill="#EFC58E" stroke="{INK}" stroke-width="3"/>'
                    f'<path d="M20 13 H120" stroke="#FFF0D0" stroke-width="5" stroke-linecap="round"/>')
    cat = (f'<path d="M22 40 L28 6 L52 28 Z M118 40 L112 6 L88 28 Z" fill="#FFB65C" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
           f'<path d="M29 16 L33 32 L44 28 Z M111 16 L107 32 L96 28 Z" fill="{PAL["straw"][3]}"/>'
           f'<ellipse cx="70" cy="62" rx="58" ry="46" fill="#FFB65C" stroke="{INK}" stroke-width="3"/>'
           f'<path d="M52 22 l6 14 M70 18 v16 M88 22 l-6 14" stroke="#E08A3A" stroke-width="5" stroke-linecap="round"/>'
           f'<ellipse cx="70" cy="80" rx="30" ry="20" fill="#FFF3E6"/>'
           f'<circle cx="40" cy="80" r="8" fill="{CHEEK}" opacity="0.4"/><circle cx="100" cy="80" r="8" fill="{CHEEK}" opacity="0.4"/>'
           f'<path d="M66 74 h8 l-4 5 z" fill="{PAL["straw"][1]}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
           f'<path d="M62 84 q4 5 8 0 q4 5 8 0" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>'
           f'<path d="M24 74 h-18 M24 82 h-16 M116 74 h18 M116 82 h16" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')
    parts["cat"] = (140, 110, cat)
    parts["cat_eyes"] = (80, 24, eyes(40, 12, 20, 7))
    parts["cat_eyes_happy"] = (80, 24, eyes(40, 14, 20, 7, shut=True))
    parts["paw"] = (40, 34, f'<ellipse cx="20" cy="18" rx="16" ry="14" fill="#FFB65C" stroke="{INK}" stroke-width="3"/>'
                    f'<path d="M14 10 v8 M20 8 v9 M26 10 v8" stroke="#E08A3A" stroke-width="2" stroke-linecap="round"/>')
    parts["fishbone"] = (90, 40, f'<path d="M10 20 H72" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
                         f'<path d="M10 20 H72" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
                         + "".join(f'<path d="M{x} 8 L{x + 6} 20 L{x} 32" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                                   f'<path d="M{x} 8 L{x + 6} 20 L{x} 32" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>'
                                   for x in (22, 36, 50))
                         + f'<path d="M72 20 L86 8 V32 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                         f'<circle cx="14" cy="20" r="9" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>')
    parts["puff"] = (60, 60, "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="#D9D4E4" stroke-width="3" opacity="0.9"/>'
                                     for x, y, r in ((20, 34, 14), (38, 24, 16), (40, 42, 12))))
    return parts


def box_picture(x, y, scale=1.0, cat=False):
    p = box_parts()
    out = ""
    if cat:
        out += g(p["cat"][2], -70, -232) + g(p["cat_eyes"][2], -40, -190)
    out += g(p["box"][2], -90, -150)
    if cat:
        out += g(p["lid"][2], -190, -150, rot=-28)
        out += g(p["paw"][2], -60, -170) + g(p["paw"][2], 20, -170)
    else:
        out += g(p["lid"][2], -98, -172)
    return g(out, x, y, scale)


# ---------------------------------------------------------------- sea

FISH = [
    # id: (w, h, drawing)   every creature faces left (it swims left unless mirrored)
]


def _fish(w, h, colour, stripe=None, fin=None):
    main, shade, dark, light = PAL[colour] if colour in PAL else colour
    out = (f'<path d="M{w * 0.78} {h * 0.5} L{w - 4} {h * 0.12} L{w - 10} {h * 0.5} L{w - 4} {h * 0.88} Z" fill="{shade}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
           f'<ellipse cx="{w * 0.42}" cy="{h * 0.5}" rx="{w * 0.38}" ry="{h * 0.4}" fill="{shade}" stroke="{INK}" stroke-width="3"/>'
           f'<ellipse cx="{w * 0.42}" cy="{h * 0.44}" rx="{w * 0.34}" ry="{h * 0.3}" fill="{main}"/>')
    if stripe:
        out += "".join(f'<path d="M{w * x} {h * 0.2} q{w * 0.04} {h * 0.3} 0 {h * 0.6}" fill="none" stroke="{stripe}" stroke-width="{w * 0.05}" stroke-linecap="round"/>'
                       for x in (0.42, 0.58))
    out += (f'<path d="M{w * 0.2} {h * 0.3} q{w * 0.1} {-h * 0.1} {w * 0.25} {-h * 0.06}" fill="none" stroke="{light}" stroke-width="4" stroke-linecap="round"/>'
            f'<ellipse cx="{w * 0.42}" cy="{h * 0.5}" rx="{w * 0.38}" ry="{h * 0.4}" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{w * 0.2}" cy="{h * 0.42}" r="{h * 0.11}" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="{w * 0.19}" cy="{h * 0.43}" r="{h * 0.06}" fill="{INK}"/>'
            f'<path d="M{w * 0.08} {h * 0.62} q{w * 0.04} {h * 0.05} {w * 0.08} 0" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<circle cx="{w * 0.3}" cy="{h * 0.62}" r="{h * 0.07}" fill="{CHEEK}" opacity="0.45"/>')
    return out


def creature(fid):
    """(w, h, body) of a sea creature of that id, facing left, y down."""
    if fid == 0:
        return 110, 64, _fish(110, 64, "honey", stripe="#FFFFFF")
    if fid == 1:
        return 84, 50, _fish(84, 50, "sky")
    if fid == 2:   # a crab, held by its top
        w, h = 110, 76
        s = PAL["straw"]
        body = (f'<path d="M14 44 q-12 -20 4 -34 q2 14 14 16 z M96 44 q12 -20 -4 -34 q-2 14 -14 16 z" fill="{s[0]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                + "".join(f'<path d="M{x} 56 l{d} 16" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>' for x, d in ((30, -10), (40, -6), (70, 6), (80, 10)))
                + f'<ellipse cx="55" cy="50" rx="36" ry="22" fill="{s[1]}" stroke="{INK}" stroke-width="3"/>'
                f'<ellipse cx="55" cy="46" rx="30" ry="15" fill="{s[0]}"/>'
                f'<path d="M44 28 v-12 M66 28 v-12" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="44" cy="14" r="7" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><circle cx="66" cy="14" r="7" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/>'
                f'<circle cx="44" cy="15" r="3.5" fill="{INK}"/><circle cx="66" cy="15" r="3.5" fill="{INK}"/>'
                f'<path d="M48 56 q7 6 14 0" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
        return w, h, body
    if fid == 3:   # jellyfish: stings 5 s
        w, h = 80, 100
        body = (f'<path d="M8 46 C8 4 72 4 72 46 Q56 54 40 46 Q24 54 8 46 Z" fill="#D9A6F0" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M20 24 q10 -12 24 -10" fill="none" stroke="#F5E6FF" stroke-width="5" stroke-linecap="round"/>'
                + "".join(f'<path d="M{x} 50 q-6 14 0 24 q6 10 0 22" fill="none" stroke="#B77BD6" stroke-width="5" stroke-linecap="round"/>' for x in (18, 32, 48, 62))
                + f'<circle cx="30" cy="34" r="4" fill="{INK}"/><circle cx="50" cy="34" r="4" fill="{INK}"/>'
                f'<path d="M34 42 q6 -4 12 0" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
        return w, h, body
    if fid == 4:   # a spiky puffer: stings 10 s
        w, h = 96, 90
        spikes = "".join(f'<path d="M{48 + 40 * c:.1f} {45 + 38 * s:.1f} L{48 + 50 * c:.1f} {45 + 47 * s:.1f}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                         for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)))
        body = (spikes + f'<circle cx="48" cy="45" r="38" fill="#9FD86B" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="48" cy="40" r="32" fill="#C6EB8F"/>'
                f'<path d="M30 36 l10 4 M66 36 l-10 4" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
                f'<circle cx="36" cy="46" r="5" fill="{INK}"/><circle cx="60" cy="46" r="5" fill="{INK}"/>'
                f'<path d="M40 62 q8 -6 16 0" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
        return w, h, body
    if fid in (5, 6):   # a clock-fish: +5 s / +10 s
        w, h = (90, 64) if fid == 5 else (104, 72)
        body = _fish(w, h, "mint")
        body += (f'<circle cx="{w * 0.48}" cy="{h * 0.5}" r="{h * 0.22}" fill="#FFF6E0" stroke="{INK}" stroke-width="2.5"/>'
                 f'<path d="M{w * 0.48} {h * 0.5} v{-h * 0.14} M{w * 0.48} {h * 0.5} h{h * 0.1}" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
        return w, h, body
    if fid == 7:   # a starfish, held by its top
        from minigame_svg import star_path
        w, h = 80, 80
        body = (f'<path d="{star_path(40, 42, 36, 17)}" fill="#FF9A76" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="{star_path(38, 40, 28, 13)}" fill="#FFB59A"/>'
                f'<circle cx="33" cy="40" r="3.5" fill="{INK}"/><circle cx="47" cy="40" r="3.5" fill="{INK}"/>'
                f'<path d="M35 48 q5 4 10 0" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
        return w, h, body
    # 8: the heavy golden fish (7 points, twice as slow to reel in)
    return 150, 80, _fish(150, 80, "gold", stripe=PAL["gold"][2])


def boat(w=220, h=110):
    wood = PAL["wood"]
    return (f'<path d="M110 6 V62" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M114 10 L168 56 H114 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M106 18 L64 56 H106 Z" fill="{PAL["straw"][3]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M6 62 H214 L186 104 H34 Z" fill="{wood[1]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M10 62 H210 L200 78 H20 Z" fill="{wood[0]}"/>'
            f'<path d="M30 70 H190" stroke="{wood[3]}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M6 62 H214 L186 104 H34 Z" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="60" cy="86" r="7" fill="#FFF6E0" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="160" cy="86" r="7" fill="#FFF6E0" stroke="{INK}" stroke-width="2.5"/>')
