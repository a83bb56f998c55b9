#!/usr/bin/env python3
"""The café's waiter behind the bar: draws his body parts with the customers' cut (customers.py),
packs them on one page and writes the page SVG, the text atlas and the skeleton JSON.

    tools/assets/waiter.py        (run from anywhere)

Writes:
    assets/art/skeleton/waiter/dianzhang.svg   the page (the build renders it to dianzhang.png)
    res/skeleton/waiter/dianzhang.atlas        regions read back from that SVG
    res/skeleton/waiter/dianzhang.json         bones, slots, default skin, one loop "animation"

He is drawn like the cast (three-quarter view facing right, the same head, hands and limbs) so he
belongs to the same café: a young man in a mint shirt, cream apron, strawberry bow tie and a
strawberry bandana. The root is between his feet on the floor; the hall stands him behind the
bar, whose counter top is 100 points above his feet and whose tip jar hides x -18..18 up to 136,
so the cup he polishes is held up to the right of it.
"""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import customers as C  # noqa: E402
from asset_writer import REPO, write_skeleton_page, write_text  # noqa: E402
import waiter_rig  # noqa: E402

INK, SKIN, STRAW, MINT, SKY, CREAM, WOOD, BROWN = (C.INK, C.SKIN, C.STRAW, C.MINT, C.SKY, C.CREAM,
                                                   C.WOOD, C.BROWN)
TROUSERS = ("#8E5128", "#6E4128", "#5B3A24", "#A8612F")
NAME = "dianzhang"


def waiter_role():
    return C.Role(0, "Waiter", hip=86, thigh=34, shin=39, torso_h=62, arm_up=22, arm_lo=20,
                  shoulder=(-8, 16), legs=(-6, 8))


def hair_parts():
    hair = BROWN
    back = C.shaded(
        "wHb", "M-48 -40 C-48 -68 -26 -86 0 -86 C26 -86 44 -70 44 -50 L40 -34 C18 -28 -26 -22 -46 -20 Z",
        hair, shadow_d="M-60 -36 C-40 -26 -20 -24 0 -28 L0 10 L-60 10 Z")
    fringe = ("M-46 -22 C-52 -44 -44 -62 -30 -64 L38 -64 Q50 -60 48 -44 Q44 -50 38 -50 Q38 -42 32 -38 "
              "Q30 -48 22 -50 Q18 -42 8 -40 Q10 -48 6 -52 Q-6 -48 -14 -50 Q-20 -44 -26 -42 "
              "Q-28 -32 -36 -26 Q-40 -22 -46 -22 Z")
    front = C.shaded(
        "wHf", fringe, hair, shadow_d="M-60 -50 Q-42 -48 -36 -30 L-30 0 L-60 0 Z",
        extra=f'<path d="M6 -52 Q14 -58 24 -54 M-14 -50 Q-8 -58 2 -58" fill="none" stroke="{hair[1]}" '
              f'stroke-width="2.2" stroke-linecap="round"/>')
    return [C.Piece("hair_back", "head", back), C.Piece("hair_front", "head", front)]


def bandana():
    """A strawberry bandana over the crown with cream dots, knotted at the back of the head."""
    c = STRAW
    dome = "M-47 -50 C-52 -82 -28 -100 2 -100 C32 -100 54 -82 49 -54 Q30 -64 2 -64 Q-26 -64 -47 -50 Z"
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{CREAM[0]}"/>'
                   for x, y, r in ((-26, -82, 4), (0, -90, 4.2), (24, -84, 4), (-8, -72, 3.4),
                                   (14, -71, 3.4), (38, -68, 3), (-36, -64, 3)))
    cloth = C.shaded("wBd", dome, c, shadow_d="M-60 -66 Q0 -80 60 -62 L60 -40 L-60 -40 Z",
                     hi_d="M-28 -88 Q-12 -97 6 -96", extra=dots)
    hem = (f'<path d="M-47 -50 Q-26 -64 2 -64 Q30 -64 49 -54" fill="none" stroke="{c[2]}" stroke-width="2.4" '
           f'stroke-linecap="round"/>')
    tails = C.shaded("wBt", "M-46 -60 Q-62 -58 -66 -40 Q-60 -42 -56 -46 Q-58 -34 -54 -26 Q-48 -38 -44 -52 Z",
                     c, shadow_d="M-70 -46 L-40 -46 L-40 -20 L-70 -20 Z", stroke=2.6)
    knot = (f'<ellipse cx="-46" cy="-58" rx="7" ry="6" fill="{c[0]}" stroke="{INK}" stroke-width="2.6"/>'
            f'<path d="M-49 -60 Q-46 -62 -43 -60" fill="none" stroke="{c[3]}" stroke-width="2" stroke-linecap="round"/>')
    return C.Piece("hat", "head", tails + cloth + hem + knot)


def torso():
    shirt = MINT
    body = "M-27 6 L-25 -46 Q-24 -58 -10 -58 L12 -58 Q26 -58 27 -46 L29 6 Z"
    bib = "M-4 -44 H24 L26 -4 H-6 Z"
    extra = (
        # apron straps from the bib up round the neck
        f'<path d="M-3 -44 L-2 -57 M23 -44 L21 -57" stroke="{WOOD[2]}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M-3 -44 L-2 -57 M23 -44 L21 -57" stroke="{WOOD[0]}" stroke-width="2.4" stroke-linecap="round"/>'
        f'<path d="{bib}" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2.4" stroke-linejoin="round"/>'
        f'<path d="M18 -44 L21 -4" stroke="{CREAM[1]}" stroke-width="5"/>'
        f'<rect x="2" y="-30" width="15" height="12" rx="3" fill="{CREAM[1]}" stroke="{CREAM[2]}" stroke-width="1.8"/>'
        f'<path d="M10 -30 V-37" stroke="{SKY[2]}" stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M-27 -4 H29" stroke="{WOOD[2]}" stroke-width="7"/>'
        f'<path d="M-27 -4.5 H29" stroke="{WOOD[0]}" stroke-width="3.5"/>'
        # collar and bow tie
        f'<path d="M-2 -58 L6 -50 L10 -57 L14 -50 L22 -58" fill="{CREAM[0]}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M10 -53 L1 -57 L2 -48 Z M10 -53 L19 -57 L18 -48 Z" fill="{STRAW[0]}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        f'<circle cx="10" cy="-53" r="2.8" fill="{STRAW[1]}" stroke="{INK}" stroke-width="1.8"/>')
    return C.Piece("torso", "torso", C.shaded("wT", body, shirt, shadow_d="M16 -70 L40 -70 L40 10 L22 10 Z",
                                              hi_d="M-19 -42 V-20", extra=extra))


def pelvis():
    trousers = C.shaded("wPt", "M-25 -4 H27 L28 12 Q28 15 24 15 H-23 Q-27 15 -26 11 Z", TROUSERS,
                        shadow_d="M16 -10 L40 -10 L40 30 L19 30 Z")
    apron = C.shaded("wPa", "M-12 -4 H28 L31 30 Q31 34 27 34 H-10 Q-15 34 -14 30 Z", CREAM,
                     shadow_d="M18 -10 L40 -10 L40 40 L22 40 Z", hi_d="M-6 4 L-8 24",
                     extra=f'<path d="M-13 27 H31" stroke="{STRAW[0]}" stroke-width="3"/>'
                           f'<path d="M8 2 V26" stroke="{CREAM[2]}" stroke-width="1.8" stroke-dasharray="3 3"/>')
    return C.Piece("pelvis", "hip", trousers + apron)


def cup():
    """A white cup with a honey band, drawn up from its foot (the cup bone), the handle to the right."""
    body = "M-14 -28 H14 L12 -3 Q11 0 7 0 H-7 Q-11 0 -12 -3 Z"
    loop = "M12 -22 Q24 -22 23 -14 Q22 -6 11 -7"
    handle = (f'<path d="{loop}" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
              f'<path d="{loop}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    shade = C.shaded("wCp", body, ("#FFFFFF", CREAM[1], CREAM[2], "#FFFFFF"),
                     shadow_d="M5 -34 L24 -34 L24 4 L6 4 Z",
                     extra=(f'<path d="M-13.5 -17 H13.2" stroke="{C.HONEY[0]}" stroke-width="5"/>'
                            f'<path d="M-13.3 -14.2 H13" stroke="{C.HONEY[2]}" stroke-width="1.4"/>'),
                     hi_d="M-8 -23 V-10")
    rim = (f'<ellipse cx="0" cy="-28" rx="14" ry="3.6" fill="{CREAM[1]}" stroke="{INK}" stroke-width="2.5"/>')
    return C.Piece("cup", "cup", handle + shade + rim)


def mouth_smile():
    """The wide open smile of the nod."""
    d = "M5 -20 Q13 -21.5 21 -20 Q20 -10 13 -10 Q6 -10 5 -20 Z"
    return C.Piece("mouth_smile", "head", (
        f'<defs>{C.clip("wMs", f"<path d={chr(34)}{d}{chr(34)}/>")}</defs>'
        f'<path d="{d}" fill="{STRAW[2]}"/>'
        f'<ellipse cx="13" cy="-10.5" rx="5" ry="3.4" fill="{STRAW[0]}" clip-path="url(#wMs)"/>'
        f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="2.3" stroke-linejoin="round"/>'))


def cloth():
    """A sky tea towel hanging from the near hand, its checks in white."""
    d = "M-8 -2 Q-2 -6 6 -3 Q12 6 10 18 Q11 24 6 26 Q3 22 -1 25 Q-5 22 -9 24 Q-12 12 -8 -2 Z"
    checks = (f'<path d="M-10 8 Q0 5 12 8 M-10 16 Q0 13 11 16 M-2 -4 Q-4 10 -3 24 M5 -4 Q6 10 4 24" '
              f'fill="none" stroke="#FFFFFF" stroke-width="2.2" opacity="0.8"/>')
    return C.Piece("cloth", "hand_f", C.shaded("wCl", d, SKY, shadow_d="M2 -10 L20 -10 L20 30 L3 30 Z",
                                               extra=checks, stroke=2.5))


def shine():
    """The gleam on a clean cup: a four-pointed star."""
    d = "M0 -10 Q1.5 -1.5 10 0 Q1.5 1.5 0 10 Q-1.5 1.5 -10 0 Q-1.5 -1.5 0 -10 Z"
    return C.Piece("shine", "shine", f'<path d="{d}" fill="#FFFFFF" stroke="{C.HONEY[2]}" stroke-width="2" '
                                     f'stroke-linejoin="round"/><circle cx="0" cy="0" r="2" fill="{C.HONEY[3]}"/>')


def pieces(role):
    look = {"sleeve_up": C.bands(MINT), "sleeve_lo": C.bands((5, MINT), SKIN),
            "cuff": lambda L: [(1, MINT)],
            "thigh": C.bands(TROUSERS), "shin": C.bands(TROUSERS), "shoe": BROWN, "brows": BROWN[0]}
    p = [pc for pc in C.common_parts(role, look) if pc.name not in ("fork", "mouth_open")]
    return p + hair_parts() + [mouth_smile(), bandana(), torso(), pelvis(), cup(), cloth(), shine()]


# Draw order, back to front. The far hand holds the cup up in front of the chest, so it comes
# after the torso; the near arm reaches in front of everything with the cloth.
SLOTS = [("arm_b_up", "arm_b_up"), ("arm_b_lo", "arm_b_lo"),
         ("leg_b_up", "leg_b_up"), ("leg_b_lo", "leg_b_lo"), ("foot_b", "foot_b"),
         ("hair_back", "head"), ("leg_f_up", "leg_f_up"), ("leg_f_lo", "leg_f_lo"), ("foot_f", "foot_f"),
         ("pelvis", "hip"), ("torso", "torso"), ("head", "head"), ("eyes", "head"), ("mouth", "head"),
         ("hair_front", "head"), ("hat", "head"), ("hand_b", "hand_b"), ("cup", "cup"),
         ("arm_f_up", "arm_f_up"), ("arm_f_lo", "arm_f_lo"), ("cloth", "hand_f"), ("hand_f", "hand_f"),
         ("shine", "shine")]
SLOT_OF = {"eyes_closed": "eyes", "eyes_happy": "eyes", "mouth_smile": "mouth"}


def bones(role):
    out = [{"name": n, **({"parent": p} if p else {}), "x": x, "y": y} for n, p, x, y in role.bones()]
    out.append({"name": "cup", "parent": "hand_b", "x": 0, "y": 0})
    out.append({"name": "shine", "parent": "cup", "x": 13, "y": 27})
    return out


def skeleton(role, have, regions):
    slots, skin = [], {}
    for slot, bone in SLOTS:
        names = sorted(a for a in have if SLOT_OF.get(a, a) == slot)
        entry = {"name": slot, "bone": bone, "attachment": slot}
        if slot == "shine":
            entry["color"] = "ffffff00"
        slots.append(entry)
        skin[slot] = {a: C.attachment(None, regions[a]) for a in names}
    return {
        "skeleton": {"hash": "snackcafe-waiter", "spine": "3.7.94", "x": -70, "y": -2,
                     "width": 140, "height": 230, "images": "./"},
        "bones": bones(role),
        "slots": slots,
        "skins": {"default": skin},
        "animations": {"animation": waiter_rig.animation(role)},
    }


def main():
    role = waiter_role()
    parts = pieces(role)
    with tempfile.TemporaryDirectory() as work:
        C.measure(parts, work)
    pw, ph = C.pack(parts)
    art_dir = os.path.join(REPO, "assets", "art", "skeleton", "waiter")
    res_dir = os.path.join(REPO, "res", "skeleton", "waiter")
    page = C.page_svg(role, parts, pw, ph).replace(
        "Customer 0 (Waiter)", "The waiter").replace("customers.py", "waiter.py")
    pw, ph, regions = write_skeleton_page(os.path.join(art_dir, NAME + ".svg"),
                                          os.path.join(res_dir, NAME + ".atlas"), page)
    data = skeleton(role, {pc.name for pc in parts}, {r.name: r for r in regions})
    write_text(os.path.join(res_dir, NAME + ".json"), C.dump(data))
    print(f"waiter: {len(regions)} regions on a {pw}x{ph} page")
    return 0


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    sys.exit(main())
