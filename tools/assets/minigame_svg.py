"""Drawing helpers for the mini-games' art: the house style's candy buttons, wooden boards,
outlined lettering, stars and clocks, as SVG snippets (one SVG unit is one base point)."""

INK = "#5B3A24"
PAL = {
    "cream": ("#FFF6E0", "#F1DDB4", "#8E5128", "#FFFFFF"),
    "wood": ("#CD8442", "#A8612F", "#8E5128", "#EDB574"),
    "straw": ("#F57A74", "#E25A5E", "#B83E4A", "#FFD0C6"),
    "mint": ("#8ED567", "#6DBA4A", "#4B9236", "#DDF7C4"),
    "honey": ("#FFC24B", "#F5A431", "#C97A1A", "#FFEBB0"),
    "sky": ("#72C8EE", "#52ADDD", "#3682B8", "#D3F1FF"),
    "gold": ("#FFC93C", "#F5B02E", "#D58E1C", "#FFF4C0"),
}
FONT = "DejaVu Sans"
FONT_CN = "WenQuanYi Micro Hei"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def text(x, y, s, size, fill="#FFFFFF", stroke=INK, cn=False, weight="bold", anchor="middle",
         width=None):
    font = FONT_CN if cn else FONT
    sw = width if width is not None else max(3, size * 0.22)
    common = (f'x="{x}" y="{y}" font-family="{font}" font-weight="{weight}" font-size="{size}" '
              f'text-anchor="{anchor}"')
    out = ""
    if stroke:
        out += (f'<text {common} fill="{stroke}" stroke="{stroke}" stroke-width="{sw}" '
                f'stroke-linejoin="round">{s}</text>')
    return out + f'<text {common} fill="{fill}">{s}</text>'


def round_button(size, colour, icon, pressed=False):
    """A round candy button: lip, face with its shadow crescent and highlight, and an icon
    drawn by `icon(cx, cy, r)` (white outlined in ink)."""
    main, shade, dark, light = PAL[colour]
    c = size / 2
    r = size * 0.39
    lip = size * 0.08
    dy = lip * 0.6 if pressed else 0
    cy = c - lip / 2 + dy
    out = f'<circle cx="{c}" cy="{c - lip / 2 + lip}" r="{r}" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
    out += f'<circle cx="{c}" cy="{cy}" r="{r}" fill="{shade}"/>'
    out += f'<clipPath id="f{size}{colour}"><circle cx="{c}" cy="{cy}" r="{r}"/></clipPath>'
    out += f'<circle cx="{c}" cy="{cy - r * 0.14}" r="{r}" fill="{main}" clip-path="url(#f{size}{colour})"/>'
    out += (f'<path d="M{c - r * 0.6} {cy - r * 0.25} a{r * 0.6} {r * 0.4} 0 0 1 {r * 1.2} 0" '
            f'fill="none" stroke="{light}" stroke-width="{size * 0.06}" stroke-linecap="round" opacity="0.85"/>')
    out += f'<circle cx="{c}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" stroke-width="3"/>'
    out += icon(c, cy, r)
    if pressed:
        out += f'<circle cx="{c}" cy="{cy}" r="{r}" fill="{INK}" opacity="0.12"/>'
    return out


def pill_button(w, h, colour, label, size=30, cn=False, pressed=False):
    main, shade, dark, light = PAL[colour]
    lip = 8
    dy = 5 if pressed else 0
    x0, y0, bw, bh = 4, 3 + dy, w - 8, h - 6 - lip
    rr = bh / 2
    out = f'<rect x="{x0}" y="{3 + lip}" width="{bw}" height="{bh}" rx="{rr}" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
    out += f'<rect x="{x0}" y="{y0}" width="{bw}" height="{bh}" rx="{rr}" fill="{shade}"/>'
    out += f'<rect x="{x0}" y="{y0}" width="{bw}" height="{bh * 0.78}" rx="{rr * 0.78}" fill="{main}"/>'
    out += (f'<path d="M{x0 + rr} {y0 + 9} H{x0 + bw * 0.45}" stroke="{light}" stroke-width="6" '
            f'stroke-linecap="round" opacity="0.85"/>')
    out += f'<rect x="{x0}" y="{y0}" width="{bw}" height="{bh}" rx="{rr}" fill="none" stroke="{INK}" stroke-width="3"/>'
    out += text(w / 2, y0 + bh / 2 + size * 0.36, label, size, cn=cn)
    if pressed:
        out += f'<rect x="{x0}" y="{y0}" width="{bw}" height="{bh}" rx="{rr}" fill="{INK}" opacity="0.12"/>'
    return out


def board(w, h, rim=18, paper="cream"):
    wood, wshade, wdark, wlight = PAL["wood"]
    pmain, pshade, pdark, _ = PAL[paper]
    out = f'<rect x="3" y="9" width="{w - 6}" height="{h - 12}" rx="34" fill="{INK}" opacity="0.2"/>'
    out += f'<rect x="3" y="3" width="{w - 6}" height="{h - 12}" rx="34" fill="{wshade}" stroke="{INK}" stroke-width="3"/>'
    out += f'<rect x="5" y="5" width="{w - 10}" height="{h - 24}" rx="32" fill="{wood}"/>'
    out += f'<path d="M40 13 H{w - 40}" stroke="{wlight}" stroke-width="5" stroke-linecap="round"/>'
    out += (f'<rect x="{rim}" y="{rim}" width="{w - 2 * rim}" height="{h - 2 * rim - 9}" rx="22" '
            f'fill="{pmain}" stroke="{pdark}" stroke-width="3"/>')
    out += (f'<rect x="{rim + 10}" y="{rim + 10}" width="{w - 2 * rim - 20}" height="{h - 2 * rim - 29}" rx="16" '
            f'fill="none" stroke="#E7B98E" stroke-width="2" stroke-dasharray="8 6"/>')
    for sx, sy in ((rim / 2 + 2, rim / 2 + 2), (w - rim / 2 - 2, rim / 2 + 2),
                   (rim / 2 + 2, h - rim / 2 - 11), (w - rim / 2 - 2, h - rim / 2 - 11)):
        out += f'<circle cx="{sx}" cy="{sy}" r="4" fill="#FFD75A" stroke="{wdark}" stroke-width="1.5"/>'
    return out


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    import math
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def star(cx, cy, r, colour="gold"):
    main, shade, dark, light = PAL[colour]
    p = star_path(cx, cy, r, r * 0.5)
    out = f'<path d="{p}" fill="{shade}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    out += f'<path d="{star_path(cx - r * 0.05, cy - r * 0.08, r * 0.82, r * 0.4)}" fill="{main}"/>'
    out += f'<circle cx="{cx - r * 0.25}" cy="{cy - r * 0.2}" r="{r * 0.14}" fill="{light}"/>'
    out += f'<path d="{p}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    return out


def clock(cx, cy, r, colour="sky"):
    main, shade, dark, light = PAL[colour]
    out = f'<circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{main}" stroke="{INK}" stroke-width="3"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.72}" fill="#FFF6E0" stroke="{dark}" stroke-width="2"/>'
    out += (f'<path d="M{cx} {cy} V{cy - r * 0.5} M{cx} {cy} H{cx + r * 0.36}" stroke="{INK}" '
            f'stroke-width="3" stroke-linecap="round"/>')
    out += f'<rect x="{cx - r * 0.2}" y="{cy - r - 7}" width="{r * 0.4}" height="8" rx="3" fill="{main}" stroke="{INK}" stroke-width="2"/>'
    return out


def icon_cross(cx, cy, r):
    d = r * 0.38
    p = f"M{cx - d} {cy - d} L{cx + d} {cy + d} M{cx + d} {cy - d} L{cx - d} {cy + d}"
    return (f'<path d="{p}" stroke="{INK}" stroke-width="{r * 0.5}" stroke-linecap="round"/>'
            f'<path d="{p}" stroke="#FFFFFF" stroke-width="{r * 0.26}" stroke-linecap="round"/>')


def icon_pause(cx, cy, r):
    out = ""
    for dx in (-r * 0.22, r * 0.22):
        out += (f'<path d="M{cx + dx} {cy - r * 0.36} V{cy + r * 0.36}" stroke="{INK}" '
                f'stroke-width="{r * 0.42}" stroke-linecap="round"/>')
        out += (f'<path d="M{cx + dx} {cy - r * 0.36} V{cy + r * 0.36}" stroke="#FFFFFF" '
                f'stroke-width="{r * 0.2}" stroke-linecap="round"/>')
    return out


def icon_play(cx, cy, r):
    p = f"M{cx - r * 0.28} {cy - r * 0.4} L{cx + r * 0.42} {cy} L{cx - r * 0.28} {cy + r * 0.4} Z"
    return (f'<path d="{p}" fill="#FFFFFF" stroke="{INK}" stroke-width="{r * 0.16}" '
            f'stroke-linejoin="round" paint-order="stroke"/>')
