#!/usr/bin/env python3
"""Writes the shop sign's skeleton: bones, slots, skins and its four animations.

    menpai_rig.py res/skeleton/menpai/menpai.json
"""
import json
import sys

SINE = [0.37, 0, 0.63, 1]   # ease in and out, for a pendulum between its turning points
IN = [0.55, 0, 1, 0.45]     # gathering speed (a fall)
OUT = [0, 0.55, 0.45, 1]    # losing speed
STAR_ALPHA, STAR_SCALE = 130, 0.9  # the night's stars between two twinkles

# Space: the root is the middle of the whole sign, nail to board bottom; y up.
NAIL_Y = 150
BOARD_DROP = 200  # nail to the board's middle

BONES = [
    {"name": "root"},
    {"name": "glow", "parent": "root", "y": -10},
    {"name": "rays", "parent": "root", "y": -10},
    {"name": "star1", "parent": "root", "x": -238, "y": 96},
    {"name": "star2", "parent": "root", "x": 246, "y": 30},
    {"name": "star3", "parent": "root", "x": -196, "y": -136},
    {"name": "nail", "parent": "root", "y": NAIL_Y},
    {"name": "swing", "parent": "root", "y": NAIL_Y},
    {"name": "turn", "parent": "swing"},
    {"name": "board", "parent": "turn", "y": -BOARD_DROP},
    {"name": "badge", "parent": "board", "x": 198, "y": 92},
    {"name": "edge", "parent": "swing", "y": -BOARD_DROP - 4},
    {"name": "z1", "parent": "board", "x": -70, "y": 70},
    {"name": "z2", "parent": "board", "x": -48, "y": 92},
    {"name": "sparkle1", "parent": "root", "x": -226, "y": 30},
    {"name": "sparkle2", "parent": "root", "x": 218, "y": -118},
    {"name": "sparkle3", "parent": "root", "x": 120, "y": 138},
]

SLOTS = [
    ("glow_closed", "glow", "glow_closed", "ffffff00"),
    ("glow_open", "glow", "glow_open", "ffffffff"),
    ("rays", "rays", "rays", "ffffffff"),
    ("star1", "star1", "star", "ffffff00"),
    ("star2", "star2", "star", "ffffff00"),
    ("star3", "star3", "star", "ffffff00"),
    ("strings", "turn", "strings", None),
    ("nail", "nail", "nail", None),
    ("edge", "edge", "edge", "ffffff00"),
    ("face", "board", "face_open", None),
    ("badge", "badge", "sun", None),
    ("z1", "z1", "z", "ffffff00"),
    ("z2", "z2", "z", "ffffff00"),
    ("sparkle1", "sparkle1", "sparkle", "ffffff00"),
    ("sparkle2", "sparkle2", "sparkle", "ffffff00"),
    ("sparkle3", "sparkle3", "sparkle", "ffffff00"),
]

# slot -> {attachment: (region, x, y, width, height)}
SKIN = {
    "glow_closed": {"glow_closed": ("glow_closed", 0, 0, 640, 470)},
    "glow_open": {"glow_open": ("glow_open", 0, 0, 640, 470)},
    "rays": {"rays": ("rays", 0, 0, 620, 620)},
    "star1": {"star": ("star", 0, 0, 38, 38)},
    "star2": {"star": ("star", 0, 0, 38, 38)},
    "star3": {"star": ("star", 0, 0, 38, 38)},
    "strings": {"strings": ("strings", 0, -50, 300, 112)},
    "nail": {"nail": ("nail", 0, -1, 32, 32)},
    "badge": {"sun": ("sun", 0, 0, 110, 110), "moon": ("moon", 0, 0, 110, 110)},
    "edge": {"edge": ("edge", 0, 0, 20, 212)},
    "face": {"face_open": ("face_open", 0, -6, 440, 224),
             "face_closed": ("face_closed", 0, -6, 440, 224)},
    "z1": {"z": ("z", 0, 0, 34, 40)},
    "z2": {"z": ("z", 0, 0, 34, 40)},
    "sparkle1": {"sparkle": ("sparkle", 0, 0, 40, 40)},
    "sparkle2": {"sparkle": ("sparkle", 0, 0, 40, 40)},
    "sparkle3": {"sparkle": ("sparkle", 0, 0, 40, 40)},
}


def key(t, curve=None, **values):
    k = {"time": round(t, 4)}
    k.update(values)
    if curve is not None:
        k["curve"] = curve
    return k


def rot(*keys):
    """(time, angle[, curve]) -> rotate keys"""
    return [key(k[0], k[2] if len(k) > 2 else None, angle=k[1]) for k in keys]


def xy(*keys):
    """(time, x, y[, curve]) -> translate or scale keys"""
    return [key(k[0], k[3] if len(k) > 3 else None, x=k[1], y=k[2]) for k in keys]


def col(*keys):
    """(time, alpha 0..255[, curve]) -> white colour keys"""
    return [key(k[0], k[2] if len(k) > 2 else None, color=f"ffffff{k[1]:02x}") for k in keys]


def att(*keys):
    return [{"time": round(t, 4), "name": n} for t, n in keys]


def twinkle(start, period, length, peak=1.2, rest_alpha=0, rest_scale=0.3):
    """An alpha and scale pulse from a resting level up and back, inside one pass."""
    mid = start + period / 2
    end = start + period
    ra, rs = rest_alpha, rest_scale
    a = [(0, ra)]
    s = [(0, rs, rs)]
    if start > 0:
        a.append((start, ra, SINE))
        s.append((start, rs, rs, SINE))
    else:
        a[0] = (0, ra, SINE)
        s[0] = (0, rs, rs, SINE)
    a += [(mid, 255, SINE), (end, ra)]
    s += [(mid, peak, peak, SINE), (end, rs, rs)]
    if end < length:
        a.append((length, ra))
        s.append((length, rs, rs))
    return col(*a), xy(*s)


def animation_open():
    """Dropped in with the CLOSED face out, caught by the nail, flipped round to OPEN."""
    a = {"bones": {}, "slots": {}}
    b, s = a["bones"], a["slots"]
    b["swing"] = {
        "translate": xy((0, 0, 460, IN), (0.32, 0, 0), (0.4, 0, -16, OUT), (0.5, 0, 0)),
        "rotate": rot((0, 0), (0.32, 0, OUT), (0.44, -9, SINE), (0.6, 6, SINE), (0.74, -3, SINE),
                      (0.96, 8, SINE), (1.16, -5, SINE), (1.36, 2.5)),
    }
    b["turn"] = {"scale": xy((0, 1, 1), (0.62, 1, 1, IN), (0.76, 0, 1, OUT), (0.92, 1.08, 1, SINE),
                             (1.02, 1, 1))}
    b["board"] = {"scale": xy((0, 1, 1), (0.32, 1, 1), (0.38, 1.06, 0.9, OUT), (0.5, 0.98, 1.03, SINE),
                              (0.6, 1, 1))}
    b["badge"] = {"rotate": rot((0, -40), (0.76, -40, OUT), (1.2, 0)),
                  "scale": xy((0, 1, 1), (0.76, 0.5, 0.5, OUT), (1.02, 1.12, 1.12, SINE), (1.2, 1, 1))}
    b["rays"] = {"rotate": rot((0, 0), (1.36, 0))}
    b["glow"] = {"scale": xy((0, 0.6, 0.6), (0.3, 0.6, 0.6, OUT), (0.9, 1, 1))}
    s["face"] = {"attachment": att((0, "face_closed"), (0.76, "face_open"))}
    s["edge"] = {"color": col((0, 0), (0.7, 0), (0.76, 255), (0.82, 0))}
    s["badge"] = {"attachment": att((0, "moon"), (0.76, "sun"))}
    s["glow_closed"] = {"color": col((0, 0), (0.3, 150), (0.76, 0))}
    s["glow_open"] = {"color": col((0, 0), (0.76, 0, OUT), (1.1, 255))}
    s["rays"] = {"color": col((0, 0), (0.8, 0, OUT), (1.3, 255))}
    for i, (start, period) in enumerate(((0.8, 0.4), (0.95, 0.4), (1.05, 0.3)), 1):
        alpha, scale = twinkle(start, period, 1.36, 1.3)
        s[f"sparkle{i}"] = {"color": alpha}
        b[f"sparkle{i}"] = {"scale": scale, "rotate": rot((0, -90), (1.36, 0))}
    return a


def animation_open2():
    """The OPEN face swinging gently on its nail, the sun nodding, sparkles, the rays turning."""
    length = 2.0
    a = {"bones": {}, "slots": {}}
    b, s = a["bones"], a["slots"]
    b["swing"] = {"translate": xy((0, 0, 0), (length, 0, 0)),
                  "rotate": rot((0, 2.5, SINE), (1.0, -2.5, SINE), (2.0, 2.5))}
    b["turn"] = {"scale": xy((0, 1, 1), (length, 1, 1))}
    b["board"] = {"scale": xy((0, 1, 1), (length, 1, 1))}
    b["badge"] = {"rotate": rot((0, 0, SINE), (1.0, 12, SINE), (2.0, 0)),
                  "scale": xy((0, 1, 1, SINE), (0.5, 1.06, 1.06, SINE), (1.0, 1, 1, SINE),
                              (1.5, 1.06, 1.06, SINE), (2.0, 1, 1))}
    b["rays"] = {"rotate": rot((0, 0), (length, -30))}
    b["glow"] = {"scale": xy((0, 1, 1, SINE), (1.0, 1.05, 1.05, SINE), (2.0, 1, 1))}
    s["face"] = {"attachment": att((0, "face_open"))}
    s["edge"] = {"color": col((0, 0), (length, 0))}
    s["badge"] = {"attachment": att((0, "sun"))}
    s["glow_closed"] = {"color": col((0, 0), (length, 0))}
    s["glow_open"] = {"color": col((0, 255), (length, 255))}
    s["rays"] = {"color": col((0, 255), (length, 255))}
    for i, (start, period) in enumerate(((0.2, 0.6), (1.1, 0.6), (0.7, 0.5)), 1):
        alpha, scale = twinkle(start, period, length)
        s[f"sparkle{i}"] = {"color": alpha}
        b[f"sparkle{i}"] = {"scale": scale, "rotate": rot((0, 0), (length, 90))}
    add_quiet_night(a, length)
    return a


def animation_close():
    """From OPEN the sign turns round to CLOSED, slips a little on its strings and hangs tired."""
    length = 1.3
    a = {"bones": {}, "slots": {}}
    b, s = a["bones"], a["slots"]
    b["swing"] = {
        "translate": xy((0, 0, 0), (0.5, 0, 0, IN), (0.62, 0, -14, OUT), (0.72, 0, -10, SINE),
                        (0.82, 0, -12)),
        "rotate": rot((0, 0, SINE), (0.18, 4, SINE), (0.5, 0, IN), (0.64, -10, SINE), (0.86, -2, SINE),
                      (1.08, -7, SINE), (1.3, -4)),
    }
    b["turn"] = {"scale": xy((0, 1, 1), (0.12, 1, 1, IN), (0.3, 0, 1, OUT), (0.46, 1.06, 1, SINE),
                             (0.56, 1, 1))}
    b["board"] = {"scale": xy((0, 1, 1), (0.62, 1, 1, OUT), (0.68, 1.04, 0.93, SINE), (0.8, 1, 1))}
    b["badge"] = {"rotate": rot((0, 0), (0.3, 30, OUT), (0.8, 0)),
                  "scale": xy((0, 1, 1), (0.3, 0.5, 0.5, OUT), (0.6, 1.1, 1.1, SINE), (0.8, 1, 1))}
    b["rays"] = {"rotate": rot((0, 0), (length, -12))}
    b["glow"] = {"scale": xy((0, 1, 1), (length, 1, 1))}
    s["face"] = {"attachment": att((0, "face_open"), (0.3, "face_closed"))}
    s["edge"] = {"color": col((0, 0), (0.24, 0), (0.3, 255), (0.36, 0))}
    s["badge"] = {"attachment": att((0, "sun"), (0.3, "moon"))}
    s["glow_open"] = {"color": col((0, 255), (0.4, 0))}
    s["rays"] = {"color": col((0, 255), (0.3, 0))}
    s["glow_closed"] = {"color": col((0, 0), (0.3, 0, OUT), (0.9, 255))}
    for i in (1, 2, 3):
        s[f"sparkle{i}"] = {"color": col((0, 0), (length, 0))}
        b[f"sparkle{i}"] = {"scale": xy((0, 0.3, 0.3), (length, 0.3, 0.3)),
                            "rotate": rot((0, 0), (length, 0))}
    for i in (1, 2, 3):
        t0, t1 = 0.5 + 0.12 * i, 0.8 + 0.12 * i
        s[f"star{i}"] = {"color": col((0, 0), (t0, 0, OUT), (t1, 255, SINE), (length, STAR_ALPHA))}
        b[f"star{i}"] = {"scale": xy((0, 0.3, 0.3), (t0, 0.3, 0.3, OUT), (t1, 1.2, 1.2, SINE),
                                     (length, STAR_SCALE, STAR_SCALE)),
                         "rotate": rot((0, -72), (t0, -72, OUT), (length, 0))}
    for i in (1, 2):
        s[f"z{i}"] = {"color": col((0, 0), (length, 0))}
        b[f"z{i}"] = {"translate": xy((0, 0, 0), (length, 0, 0)),
                      "scale": xy((0, 0.5, 0.5), (length, 0.5, 0.5))}
    return a


def animation_close2():
    """The CLOSED face swinging slowly, the moon rocking, stars twinkling, the cup snoring Zs."""
    length = 3.0
    a = {"bones": {}, "slots": {}}
    b, s = a["bones"], a["slots"]
    b["swing"] = {"translate": xy((0, 0, -12), (length, 0, -12)),
                  "rotate": rot((0, -4, SINE), (1.5, -1, SINE), (3.0, -4))}
    b["turn"] = {"scale": xy((0, 1, 1), (length, 1, 1))}
    b["board"] = {"scale": xy((0, 1, 1), (length, 1, 1))}
    b["badge"] = {"rotate": rot((0, 0, SINE), (1.5, -10, SINE), (3.0, 0)),
                  "scale": xy((0, 1, 1), (length, 1, 1))}
    b["rays"] = {"rotate": rot((0, -12), (length, -12))}
    b["glow"] = {"scale": xy((0, 1, 1, SINE), (1.5, 1.04, 1.04, SINE), (3.0, 1, 1))}
    s["face"] = {"attachment": att((0, "face_closed"))}
    s["edge"] = {"color": col((0, 0), (length, 0))}
    s["badge"] = {"attachment": att((0, "moon"))}
    s["glow_open"] = {"color": col((0, 0), (length, 0))}
    s["rays"] = {"color": col((0, 0), (length, 0))}
    s["glow_closed"] = {"color": col((0, 255), (length, 255))}
    for i in (1, 2, 3):
        s[f"sparkle{i}"] = {"color": col((0, 0), (length, 0))}
        b[f"sparkle{i}"] = {"scale": xy((0, 0.3, 0.3), (length, 0.3, 0.3)),
                            "rotate": rot((0, 0), (length, 0))}
    for i, (start, period) in enumerate(((0.0, 1.2), (1.0, 1.2), (1.9, 1.0)), 1):
        alpha, scale = twinkle(start, period, length, 1.35, STAR_ALPHA, STAR_SCALE)
        s[f"star{i}"] = {"color": alpha}
        b[f"star{i}"] = {"scale": scale, "rotate": rot((0, 0), (length, 0))}
    for i, start in ((1, 0.0), (2, 1.5)):
        end = start + 1.5
        fade = [(0, 0)] + ([(start, 0)] if start else []) + [
            (start + 0.3, 255), (start + 1.1, 255), (end, 0)]
        rise = [(0, 0, 0)] + ([(start, 0, 0)] if start else []) + [(end, 30, 56)]
        grow = [(0, 0.5, 0.5)] + ([(start, 0.5, 0.5)] if start else []) + [(end, 1.3, 1.3)]
        s[f"z{i}"] = {"color": col(*fade)}
        b[f"z{i}"] = {"translate": xy(*rise), "scale": xy(*grow)}
    return a


def add_quiet_night(a, length):
    """The night's stars and Zs hidden for a whole pass (they belong to the CLOSED face)."""
    for i in (1, 2, 3):
        a["slots"][f"star{i}"] = {"color": col((0, 0), (length, 0))}
        a["bones"][f"star{i}"] = {"scale": xy((0, 0.3, 0.3), (length, 0.3, 0.3)),
                                  "rotate": rot((0, 0), (length, 0))}
    for i in (1, 2):
        a["slots"][f"z{i}"] = {"color": col((0, 0), (length, 0))}
        a["bones"][f"z{i}"] = {"translate": xy((0, 0, 0), (length, 0, 0)),
                               "scale": xy((0, 0.5, 0.5), (length, 0.5, 0.5))}


def main(path):
    open_ = animation_open()
    add_quiet_night(open_, 1.36)
    skins = {slot: {name: {"name": r, "x": x, "y": y, "width": w, "height": h}
                    for name, (r, x, y, w, h) in atts.items()} for slot, atts in SKIN.items()}
    for atts in skins.values():
        for v in atts.values():
            if v["name"] == [k for k, a in atts.items() if a is v][0]:
                del v["name"]
            if v["x"] == 0:
                del v["x"]
            if v["y"] == 0:
                del v["y"]
    slots = []
    for name, bone, attachment, colour in SLOTS:
        slot = {"name": name, "bone": bone, "attachment": attachment}
        if colour:
            slot["color"] = colour
        slots.append(slot)
    data = {
        "skeleton": {"hash": "snackcafe-menpai", "spine": "3.7.94", "images": "./"},
        "bones": BONES,
        "slots": slots,
        "skins": {"default": skins},
        "animations": {
            "animation_open": dict(open_, loop=False),
            "animation_open2": animation_open2(),
            "animation_close": dict(animation_close(), loop=False),
            "animation_close2": animation_close2(),
        },
    }
    check(data)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def check(data):
    """Every animation keys every bone timeline and slot timeline any of them keys."""
    keyed = set()
    for anim in data["animations"].values():
        for bone, tl in anim["bones"].items():
            keyed |= {("bone", bone, t) for t in tl}
        for slot, tl in anim["slots"].items():
            keyed |= {("slot", slot, t) for t in tl}
    for name, anim in data["animations"].items():
        mine = {("bone", b, t) for b, tl in anim["bones"].items() for t in tl}
        mine |= {("slot", s, t) for s, tl in anim["slots"].items() for t in tl}
        missing = keyed - mine
        if missing:
            raise SystemExit(f"{name} leaves out {sorted(missing)}")


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main(sys.argv[1])
