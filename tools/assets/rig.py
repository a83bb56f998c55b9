"""The customers' animations (used by customers.py): idle, walk, sit and eat, the same moves for
all four customers, adjusted to each one's leg length and lean.

Angles are degrees counter-clockwise added to the setup pose, where every bone is unrotated: for
a limb hanging down, a positive angle swings it forward (to the right, the way the customer
faces); for the torso, a negative angle leans it forward. Every animation keys every bone and
slot that any animation moves, so switching animations never leaves a limb where the last one
put it.
"""

EASE = [0.42, 0, 0.58, 1]  # soft in and out for the calm loops
SEAT = 40  # the chair's seat height above the floor (the chair belongs to the hall)


def rot(*keys, curve=None):
    return {"rotate": [_key(t, curve, angle=a) for t, a in keys]}


def move(*keys, curve=None):
    return {"translate": [_key(t, curve, x=x, y=y) for t, x, y in keys]}


def _key(t, curve, **values):
    k = {"time": round(t, 4), **{n: round(v, 2) for n, v in values.items()}}
    if curve:
        k["curve"] = curve
    return k


def merge(*parts):
    out = {}
    for p in parts:
        for bone, timelines in p.items():
            out.setdefault(bone, {}).update(timelines)
    return out


def attach(*keys):
    return {"attachment": [{"time": round(t, 4), "name": n} for t, n in keys]}


def blink(duration, at):
    """Eyes open, shut for 0.12 s at each time in at."""
    keys = [(0, "eyes")]
    for t in at:
        keys += [(t, "eyes_closed"), (t + 0.12, "eyes")]
    return attach(*keys)


def seat_hip(role):
    # The hip joint sits half a thigh above the seat.
    return SEAT + 8 - role.hip


def idle(role):
    d = 2.4
    lean = role.lean
    bones = merge(
        {"torso": {**rot((0, lean), (d / 2, lean + 1.2), (d, lean), curve=EASE),
                   **move((0, 0, 0), (d / 2, 0, 1.4), (d, 0, 0), curve=EASE)}},
        {"head": rot((0, 0), (d / 2, 2.5), (d, 0), curve=EASE)},
        {"arm_f_up": rot((0, 4), (d / 2, 8), (d, 4), curve=EASE),
         "arm_f_lo": rot((0, 10), (d / 2, 14), (d, 10), curve=EASE),
         "arm_b_up": rot((0, -4), (d / 2, -8), (d, -4), curve=EASE),
         "arm_b_lo": rot((0, 8), (d / 2, 12), (d, 8), curve=EASE)},
    )
    slots = {"eyes": blink(d, [1.9]), "mouth": attach((0, "mouth"))}
    return bones, slots, [], d


def walk(role):
    d = 0.6
    q = [0, 0.15, 0.3, 0.45, 0.6]
    lean = role.lean - 3

    def keys(values):
        return list(zip(q, values))

    thigh, shin, foot = [25, 0, -25, 2, 25], [-4, -4, -12, -55, -4], [-11, 4, 22, 40, -11]
    half = lambda v: v[2:4] + v[0:3]
    bones = merge(
        {"hip": move(*[(t, 0, y) for t, y in keys([-3.5, 1, -3.5, 1, -3.5])])},
        {"torso": rot(*keys([lean + 1, lean - 1, lean + 1, lean - 1, lean + 1]))},
        {"head": rot(*keys([2, -1, 2, -1, 2]))},
        {"leg_f_up": rot(*keys(thigh)), "leg_f_lo": rot(*keys(shin)), "foot_f": rot(*keys(foot)),
         "leg_b_up": rot(*keys(half(thigh))), "leg_b_lo": rot(*keys(half(shin))), "foot_b": rot(*keys(half(foot)))},
        {"arm_f_up": rot(*keys([-24, 0, 24, 0, -24])), "arm_f_lo": rot(*keys([8, 16, 34, 16, 8])),
         "arm_b_up": rot(*keys([24, 0, -24, 0, 24])), "arm_b_lo": rot(*keys([34, 16, 8, 16, 34]))},
    )
    slots = {"eyes": attach((0, "eyes")), "mouth": attach((0, "mouth"))}
    return bones, slots, [], d


def seated_legs(role, d):
    hy = seat_hip(role)
    return merge(
        {"hip": move((0, -2, hy))},
        {"leg_f_up": rot((0, 88)), "leg_b_up": rot((0, 84)),
         "leg_f_lo": rot((0, -92), (d / 2, -78), (d, -92), curve=EASE),
         "leg_b_lo": rot((0, -78), (d / 2, -92), (d, -78), curve=EASE),
         "foot_f": rot((0, 2), (d / 2, -6), (d, 2), curve=EASE),
         "foot_b": rot((0, -6), (d / 2, 2), (d, -6), curve=EASE)},
    )


def sit(role):
    d = 2.4
    lean = role.lean
    bones = merge(
        seated_legs(role, d),
        {"torso": {**rot((0, lean), (d / 2, lean + 1), (d, lean), curve=EASE),
                   **move((0, 0, 0), (d / 2, 0, 1.2), (d, 0, 0), curve=EASE)}},
        {"head": rot((0, 0), (d * 0.3, 3), (d * 0.7, -1), (d, 0), curve=EASE)},
        {"arm_f_up": rot((0, 34), (d / 2, 37), (d, 34), curve=EASE), "arm_f_lo": rot((0, 52)),
         "arm_b_up": rot((0, 28), (d / 2, 31), (d, 28), curve=EASE), "arm_b_lo": rot((0, 58))},
    )
    slots = {"eyes": blink(d, [0.7, 2.0]), "mouth": attach((0, "mouth"))}
    return bones, slots, [], d


def eat(role):
    d = 1.6
    lean = role.lean
    up, hold, down = 0.35, 0.55, 0.9
    bones = merge(
        seated_legs(role, d),
        {"torso": rot((0, lean), (up, lean - 3), (hold, lean - 3), (down, lean), (d, lean), curve=EASE)},
        {"head": {**rot((0, 0), (up, -6), (hold, -6), (0.75, 3), (0.95, -1), (1.15, 3), (d, 0), curve=EASE),
                  **move((0, 0, 0), (0.75, 0, 1.2), (0.95, 0, 0), (1.15, 0, 1.2), (d, 0, 0), curve=EASE)}},
        {"arm_f_up": rot((0, 46), (up, 55), (hold, 55), (down, 46), (d, 46), curve=EASE),
         "arm_f_lo": rot((0, 44), (up, 146), (hold, 146), (down, 44), (d, 44), curve=EASE),
         "hand_f": rot((0, 0), (up, -95), (hold, -95), (down, 0), (d, 0), curve=EASE),
         "arm_b_up": rot((0, 40)), "arm_b_lo": rot((0, 48))},
    )
    slots = {"eyes": attach((0, "eyes"), (hold, "eyes_happy"), (1.3, "eyes")),
             "mouth": attach((0, "mouth"), (0.22, "mouth_open"), (hold, "mouth"), (0.72, "mouth_open"),
                             (0.86, "mouth"), (1.0, "mouth_open"), (1.14, "mouth")),
             "fork": attach((0, "fork"))}
    return bones, slots, [{"time": hold, "name": "bite"}], d


NAMES = {"idle": idle, "walk": walk, "sit": sit, "eat": eat}


def animations(role, slot_names):
    built = {name: make(role) for name, make in NAMES.items()}
    # What any animation moves, every animation keys (with the setup value where it has nothing).
    used = {}
    for bones, _, _, _ in built.values():
        for bone, tls in bones.items():
            used.setdefault(bone, set()).update(tls)
    rest = {"rotate": {"time": 0, "angle": 0}, "translate": {"time": 0, "x": 0, "y": 0}}
    out = {}
    for name, (bones, slots, events, _) in built.items():
        for bone, kinds in used.items():
            for kind in kinds:
                bones.setdefault(bone, {}).setdefault(kind, [dict(rest[kind])])
        if name == "sit" or name == "eat":
            if "pelvis" in slot_names:
                slots["pelvis"] = attach((0, "pelvis_sit")) if role.has_sit_skirt else attach((0, "pelvis"))
        else:
            slots["pelvis"] = attach((0, "pelvis"))
        slots.setdefault("fork", attach((0, None)))
        anim = {"bones": {b: bones[b] for b in sorted(bones, key=_bone_order(role))}, "slots": slots}
        if events:
            anim["events"] = events
        out[name] = anim
    return out


def _bone_order(role):
    order = [b[0] for b in role.bones()]
    return lambda b: order.index(b)
