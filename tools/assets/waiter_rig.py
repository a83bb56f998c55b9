"""The waiter's one loop, "animation" (used by waiter.py): he polishes a cup with a tea towel,
blinks, then holds the clean cup up, it gleams and he nods with a smile.

The arms are posed by where the hands should be (a two-bone reach from the shoulder), so the
hands stay on the cup however the bone lengths change. Angles are degrees counter-clockwise;
every bone's setup rotation is 0, hanging straight down, so an angle of 90 points a limb to the
right (the way he faces).
"""
import math

EASE = [0.42, 0, 0.58, 1]
LENGTH = 3.0
POLISH_END = 2.0  # four rubs of half a second, then the look at the clean cup
RUB = 0.5
CUP_REST = (40, 118)  # the far wrist, under the cup's foot: right of the tip jar on the bar
CUP_UP = (43, 124)
CLOTH = (29, 125)  # the middle of the near wrist's round on the cup
CLOTH_R = (3.5, 3.0)


def _key(t, curve=None, **values):
    k = {"time": round(t, 4), **{n: round(v, 2) for n, v in values.items()}}
    if curve:
        k["curve"] = curve
    return k


def reach(shoulder, target, l1, l2, elbow_down=True):
    """(upper angle, lower angle relative to the upper) that put the wrist on target."""
    dx, dy = target[0] - shoulder[0], target[1] - shoulder[1]
    d = min(math.hypot(dx, dy), l1 + l2 - 0.01)
    phi = math.degrees(math.atan2(dx, -dy))
    a = math.degrees(math.acos(max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))))
    up = phi - a if elbow_down else phi + a
    ex = shoulder[0] + l1 * math.sin(math.radians(up))
    ey = shoulder[1] - l1 * math.cos(math.radians(up))
    lo = math.degrees(math.atan2(target[0] - ex, -(target[1] - ey)))
    return up, lo - up


def shoulders(role):
    y = role.hip - 4 + role.torso_h - 10
    return (role.shoulder[0], y), (role.shoulder[1], y)


def arm_keys(side, shoulder, role, samples, hand_world, elbow_down):
    """Rotate keys for one arm from (time, wrist target, hand wobble, curve) samples."""
    up, lo, hand = [], [], []
    for t, target, wobble, curve in samples:
        a, b = reach(shoulder, target, role.arm_up, role.arm_lo, elbow_down)
        up.append(_key(t, curve, angle=a))
        lo.append(_key(t, curve, angle=b))
        hand.append(_key(t, curve, angle=hand_world - a - b + wobble))
    return {f"arm_{side}_up": {"rotate": up}, f"arm_{side}_lo": {"rotate": lo}, f"hand_{side}": {"rotate": hand}}


def polish_samples():
    """The near wrist circles on the cup, eight keys a rub; then it rests beside the cup."""
    out = []
    steps = 8
    for i in range(int(POLISH_END / RUB) * steps + 1):
        t = i * RUB / steps
        a = 2 * math.pi * i / steps
        p = (CLOTH[0] + CLOTH_R[0] * math.cos(a), CLOTH[1] + CLOTH_R[1] * math.sin(a))
        out.append((t, p, 12 * math.sin(a), None))
    start = out[0][1]
    out[-1] = (POLISH_END, start, 0, EASE)
    out.append((2.25, (CLOTH[0] - 6, CLOTH[1] - 8), -20, EASE))
    out.append((2.7, (CLOTH[0] - 6, CLOTH[1] - 8), -20, EASE))
    out.append((LENGTH, start, 0, None))
    return out


def cup_samples():
    out = []
    for i in range(int(POLISH_END / RUB) * 2 + 1):
        t = i * RUB / 2
        out.append((t, CUP_REST, 3 if i % 2 else -3, EASE))
    out.append((2.25, CUP_UP, 0, EASE))
    out.append((2.7, CUP_UP, 0, EASE))
    out.append((LENGTH, CUP_REST, -3, None))
    return out


def animation(role):
    near, far = shoulders(role)
    bones = {}
    bones["torso"] = {
        "rotate": [_key(0, EASE, angle=-1.5), _key(1.0, EASE, angle=-2.5), _key(2.0, EASE, angle=-1.5),
                   _key(2.4, EASE, angle=-3), _key(LENGTH, None, angle=-1.5)],
        "translate": [_key(0, EASE, x=0, y=0), _key(1.0, EASE, x=0, y=1.2), _key(2.0, EASE, x=0, y=0),
                      _key(2.4, EASE, x=0, y=-1), _key(2.8, EASE, x=0, y=0.6), _key(LENGTH, None, x=0, y=0)]}
    bones["head"] = {
        "rotate": [_key(0, EASE, angle=-3), _key(1.0, EASE, angle=-5), _key(2.0, EASE, angle=-3),
                   _key(2.3, EASE, angle=-10), _key(2.55, EASE, angle=2), _key(2.8, EASE, angle=-1),
                   _key(LENGTH, None, angle=-3)],
        "translate": [_key(0, EASE, x=0, y=0), _key(2.0, EASE, x=0, y=0), _key(2.3, EASE, x=0.5, y=-2),
                      _key(2.55, EASE, x=0, y=0.5), _key(LENGTH, None, x=0, y=0)]}
    bones.update(arm_keys("f", near, role, polish_samples(), 40, elbow_down=True))
    bones.update(arm_keys("b", far, role, cup_samples(), 0, elbow_down=True))
    bones["shine"] = {
        # a quarter turn while it shows, turned back while it is hidden
        "rotate": [_key(0, None, angle=-45), _key(2.15, None, angle=-45), _key(2.75, None, angle=45),
                   _key(LENGTH, None, angle=-45)],
        "scale": [_key(0, None, x=0.3, y=0.3), _key(2.15, [0.2, 0.8, 0.4, 1.4], x=0.3, y=0.3),
                  _key(2.4, EASE, x=1.2, y=1.2), _key(2.75, None, x=0.3, y=0.3),
                  _key(LENGTH, None, x=0.3, y=0.3)]}
    slots = {
        "eyes": {"attachment": [{"time": 0, "name": "eyes"}, {"time": 0.9, "name": "eyes_closed"},
                                {"time": 1.02, "name": "eyes"}, {"time": 2.25, "name": "eyes_happy"},
                                {"time": 2.8, "name": "eyes"}]},
        "mouth": {"attachment": [{"time": 0, "name": "mouth"}, {"time": 2.25, "name": "mouth_smile"},
                                 {"time": 2.8, "name": "mouth"}]},
        "shine": {"color": [{"time": 0, "color": "ffffff00"}, {"time": 2.15, "color": "ffffff00", "curve": EASE},
                            {"time": 2.35, "color": "ffffffff"}, {"time": 2.55, "color": "ffffffff", "curve": EASE},
                            {"time": 2.75, "color": "ffffff00"}]},
    }
    order = [b[0] for b in role.bones()] + ["cup", "shine"]
    return {"bones": {b: bones[b] for b in sorted(bones, key=order.index)}, "slots": slots}
