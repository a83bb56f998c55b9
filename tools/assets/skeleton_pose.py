#!/usr/bin/env python3
"""Renders one pose of a skeleton (JSON + text atlas + page PNG) to a PNG, to judge rigs by eye
without the game: bones posed from the animation at a time, region attachments cut from the
atlas page and drawn in slot order, composed as an SVG and rasterised with rsvg-convert.

    tools/assets/skeleton_pose.py SKELETON.json ATLAS PAGE_DIR OUT.png [ANIMATION [TIME]]
        [--scale S] [--flip] [--bones] [--box W,H] [--floor]

ANIMATION may be "setup" (the default). The picture is 200 x 260 points per unit of scale with
the skeleton's root at the bottom middle (24 points above the bottom edge); --box draws a touch
rectangle of W x H centred on the root, --bones marks every bone's origin, --floor draws the
floor line, --flip mirrors the pose as the game does for walking left.

Reads the subset the game's skeletons use: bones (x, y, rotation, scaleX, scaleY, parent),
slots (bone, attachment, colour), skins "default" (object or list form) with region attachments,
and animations with bone rotate/translate/scale, slot attachment/colour timelines, curves
"stepped", [cx1, cy1, cx2, cy2] or cx1 with c2..c4.
"""
import base64
import json
import math
import os
import subprocess
import sys
import tempfile

W0, H0, BASE = 200, 260, 24


def read_atlas(path):
    regions, page, size, cur = {}, None, None, None
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f]
    for line in lines:
        s = line.strip()
        if not s:
            page = None
            continue
        if ":" not in s:
            if page is None:
                page, cur = s, None
            else:
                cur = {"page": page}
                regions[s] = cur
            continue
        key, value = (t.strip() for t in s.split(":", 1))
        nums = [int(v) for v in value.split(",")] if key in ("xy", "size", "orig", "offset") else None
        if cur is None:
            if key == "size":
                size = nums
        else:
            cur[key] = nums if nums is not None else value
    for r in regions.values():
        r["page_size"] = size
    return regions


def mul(a, b):
    """2x3 affine matrices (a, b, c, d, e, f) as in SVG: x' = a x + c y + e, y' = b x + d y + f."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def local(x, y, rot, sx, sy):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def curve_of(key):
    c = key.get("curve")
    if c is None:
        return ("linear",)
    if c == "stepped":
        return ("stepped",)
    if isinstance(c, list):
        return ("bezier", *c)
    if isinstance(c, (int, float)):
        return ("bezier", c, key.get("c2", 0), key.get("c3", 1), key.get("c4", 1))
    return ("linear",)


def ease(curve, p):
    if curve[0] == "linear":
        return p
    if curve[0] == "stepped":
        return 0.0
    _, x1, y1, x2, y2 = curve
    cub = lambda a, b, t: 3 * (1 - t) ** 2 * t * a + 3 * (1 - t) * t * t * b + t ** 3
    lo, hi = 0.0, 1.0
    for _ in range(30):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if cub(x1, x2, mid) < p else (lo, mid)
    return cub(y1, y2, (lo + hi) / 2)


def sample(keys, t, fields, angle=False):
    if not keys:
        return None
    if t <= keys[0].get("time", 0):
        return [keys[0].get(f, d) for f, d in fields]
    for a, b in zip(keys, keys[1:]):
        ta, tb = a.get("time", 0), b.get("time", 0)
        if ta <= t < tb:
            p = ease(curve_of(a), (t - ta) / (tb - ta))
            out = []
            for f, d in fields:
                va, vb = a.get(f, d), b.get(f, d)
                if angle:
                    vb = va + ((vb - va + 180) % 360 - 180)
                out.append(va + (vb - va) * p)
            return out
    return [keys[-1].get(f, d) for f, d in fields]


def step_value(keys, t, field):
    value = keys[0].get(field) if keys else None
    for k in keys:
        if k.get("time", 0) <= t:
            value = k.get(field)
    return value


def pose(data, anim_name, t):
    bones = {b["name"]: dict(b) for b in data["bones"]}
    for b in bones.values():
        b.setdefault("x", 0), b.setdefault("y", 0), b.setdefault("rotation", 0)
        b.setdefault("scaleX", 1), b.setdefault("scaleY", 1)
    slots = [dict(s) for s in data["slots"]]
    anim = data.get("animations", {}).get(anim_name) if anim_name != "setup" else None
    if anim_name != "setup" and anim is None:
        raise SystemExit(f"no animation '{anim_name}'")
    if anim:
        for name, tl in anim.get("bones", {}).items():
            b = bones[name]
            r = sample(tl.get("rotate", []), t, [("angle", 0)], angle=True)
            if r:
                b["rotation"] += r[0]
            tr = sample(tl.get("translate", []), t, [("x", 0), ("y", 0)])
            if tr:
                b["x"] += tr[0]
                b["y"] += tr[1]
            sc = sample(tl.get("scale", []), t, [("x", 1), ("y", 1)])
            if sc:
                b["scaleX"] *= sc[0]
                b["scaleY"] *= sc[1]
        by_name = {s["name"]: s for s in slots}
        for name, tl in anim.get("slots", {}).items():
            s = by_name[name]
            if "attachment" in tl:
                s["attachment"] = step_value(tl["attachment"], t, "name")
            if "color" in tl:
                s["color"] = step_value(tl["color"], t, "color")
    world = {}
    for b in data["bones"]:
        bb = bones[b["name"]]
        m = local(bb["x"], bb["y"], bb["rotation"], bb["scaleX"], bb["scaleY"])
        world[b["name"]] = mul(world[b["parent"]], m) if b.get("parent") else m
    return world, slots


_PAGES = {}


def page_uri(path):
    """The page as a data URI: rsvg-convert only loads files next to the SVG it reads."""
    if path not in _PAGES:
        with open(path, "rb") as f:
            _PAGES[path] = "data:image/png;base64," + base64.b64encode(f.read()).decode()
    return _PAGES[path]


def skin_of(data):
    skins = data["skins"]
    if isinstance(skins, list):
        return next(s["attachments"] for s in skins if s["name"] == "default")
    return skins["default"]


def render(json_path, atlas_path, page_dir, out, anim="setup", t=0.0, scale=1.0, flip=False,
           bones=False, box=None, floor=False):
    with open(json_path, encoding="utf-8") as f:
        data = json.load(f)
    regions = read_atlas(atlas_path)
    world, slots = pose(data, anim, t)
    skin = skin_of(data)
    w, h = W0 * scale, H0 * scale
    view = (-1 if flip else 1, 0, 0, -1, W0 / 2, H0 - BASE)  # y up, root at the bottom middle
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w:.0f}" height="{h:.0f}" viewBox="0 0 {W0} {H0}">']
    if floor:
        parts.append(f'<path d="M0 {H0 - BASE} H{W0}" stroke="#5B3A24" stroke-width="1" opacity="0.3"/>')
    if box:
        bw, bh = box
        parts.append(f'<rect x="{W0 / 2 - bw / 2}" y="{H0 - BASE - bh}" width="{bw}" height="{bh}" '
                     f'fill="#72C8EE" fill-opacity="0.12" stroke="#3682B8" stroke-dasharray="4 3"/>')
    for s in slots:
        name = s.get("attachment")
        if not name:
            continue
        att = skin.get(s["name"], {}).get(name)
        if att is None:
            raise SystemExit(f"slot '{s['name']}': no attachment '{name}' in the default skin")
        reg = regions[att.get("path", name)]
        rw, rh = reg["size"]
        aw, ah = att.get("width", rw), att.get("height", rh)
        m = mul(view, world[s["bone"]])
        m = mul(m, local(att.get("x", 0), att.get("y", 0), att.get("rotation", 0),
                         att.get("scaleX", 1), att.get("scaleY", 1)))
        m = mul(m, (aw / rw, 0, 0, -ah / rh, -aw / 2, ah / 2))  # image pixels, top-left origin
        color = s.get("color") or "ffffffff"
        alpha = int(color[6:8], 16) / 255 if len(color) == 8 else 1
        px, py = reg["xy"]
        pw, ph = reg["page_size"]
        href = page_uri(os.path.join(page_dir, reg["page"]))
        parts.append(f'<g transform="matrix({" ".join(f"{v:.5f}" for v in m)})" opacity="{alpha:.3f}">'
                     f'<svg width="{rw}" height="{rh}" viewBox="{px} {py} {rw} {rh}" overflow="hidden">'
                     f'<image xlink:href="{href}" width="{pw}" height="{ph}"/></svg></g>')
    if bones:
        for name, m in world.items():
            x, y = mul(view, m)[4:6]
            parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1.8" fill="#E25A5E"/>')
    parts.append("</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write("\n".join(parts))
        svg = f.name
    try:
        subprocess.run(["rsvg-convert", "-o", out, svg], check=True)
    finally:
        os.unlink(svg)


def main(argv):
    args, opts = [], {"scale": 1.0, "flip": False, "bones": False, "box": None, "floor": False}
    it = iter(argv[1:])
    for a in it:
        if a == "--scale":
            opts["scale"] = float(next(it))
        elif a == "--box":
            opts["box"] = tuple(float(v) for v in next(it).split(","))
        elif a in ("--flip", "--bones", "--floor"):
            opts[a[2:]] = True
        else:
            args.append(a)
    if len(args) < 4:
        print(__doc__.strip().splitlines()[4].strip(), file=sys.stderr)
        return 2
    anim = args[4] if len(args) > 4 else "setup"
    t = float(args[5]) if len(args) > 5 else 0.0
    render(args[0], args[1], args[2], args[3], anim, t, **opts)
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main(sys.argv))
