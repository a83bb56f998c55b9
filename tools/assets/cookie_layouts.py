#!/usr/bin/env python3
"""Writes the two cookie station layouts (res/ui/UI_MakeCookie_Roll.csb and res/ui/UI_MakeCookie_Bake.csb)
and the dough that flattens under the rolling pin (res/ui/Node_RollOut.csb, with its animations
idle0, animation1 to animation5, one per stroke, and idle1). Points of the 960 x 640 base, y up.

Usage: tools/assets/cookie_layouts.py REPO
Edit this script and run it again rather than the layouts by hand.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from asset_writer import (OVEN_MOUTH, bake_oven, file_node, img, kf, kitchen, node, panel,  # noqa: E402
                          write_station_layouts)

C = "imgs/snacks/cookie/"
STAGES = 6          # dough_0 (the lump) to dough_5 (the rolled-out sheet)
STROKE = 40         # frames of one stroke (60 a second)
PIN_REACH = 70      # how far up and down from the sheet's middle the pin rolls
PIN_SHADOW = 30     # its shadow on the dough, below it

# Where the four cookies are cut, in "Panel_Seal" (400 x 250, over the rolled-out sheet), and where
# they lie on the tray's paper (in the tray's 330 x 220 box): slot n is cookie n - 1, left to right
# and top to bottom, the same order on the board and on the tray.
SEAL_W, SEAL_H = 400, 250
SLOTS = [(112, 186), (288, 186), (112, 64), (288, 64)]
TRAY_W, TRAY_H = 330, 220
TRAY_SPOTS = [(112, 150), (218, 150), (112, 82), (218, 82)]
TRAY_COOKIE_SCALE = 0.64


def stroke_range(n):
    """Frames of stroke n (1 to 5)."""
    start = 1 + (n - 1) * STROKE
    return start, start + STROKE - 1


def dough_node():
    """Origin: the middle of the dough. Each stroke rolls the pin up and down over the dough while
    the next, wider and flatter stage fades in over the last one; the last one then hides."""
    last = stroke_range(STAGES - 1)[1] + 1
    children = []
    for k in range(STAGES):
        if k == 0:
            opacity = [kf(0, 255)]
        else:
            s, e = stroke_range(k)
            opacity = [kf(0, 0), kf(s, 0), kf(e, 255)]
        if k < STAGES - 1:
            s, e = stroke_range(k + 1)
            # Once the next stage covers it, this one goes (the next one is always the wider).
            opacity += [kf(e - 1, 255, "constant"), kf(e, 0)]
        frames = {"opacity": opacity}
        if k > 0:
            # The new stage spreads out a little under the pin as it fades in.
            s, e = stroke_range(k)
            frames["scale"] = [kf(0, [0.95, 0.93]), kf(s, [0.95, 0.93], "sineOut"), kf(e, [1, 1])]
        children.append(img(f"Img_Dough{k}", C + f"dough_{k}.png", 0, 0, opacity=opacity[0]["value"],
                            scale=frames["scale"][0]["value"] if k > 0 else 1, frames=frames, z=k))
    visible, position, rotation = [kf(0, False)], [kf(0, [0, 0])], [kf(0, 0)]
    for n in range(1, STAGES):
        s, e = stroke_range(n)
        q = STROKE // 4
        visible += [kf(s, True), kf(e, False)]
        position += [kf(s, [0, 0], "sineInOut"), kf(s + q, [0, PIN_REACH], "sineInOut"),
                     kf(s + 3 * q, [0, -PIN_REACH], "sineInOut"), kf(e, [0, 0])]
        rotation += [kf(s, 0, "sineInOut"), kf(s + q, -2, "sineInOut"), kf(s + 3 * q, 2, "sineInOut"), kf(e, 0)]
    shadow = [dict(key, value=[key["value"][0], key["value"][1] - PIN_SHADOW]) for key in position]
    children.append(img("Img_RollPinSd", "imgs/station/tool_sd.png", 0, -PIN_SHADOW, scale=[2.1, 1.2],
                        visible=False, z=STAGES, frames={"visible": visible, "position": shadow}))
    children.append(img("Img_RollPin", C + "rolling_pin.png", 0, 0, visible=False, z=STAGES + 1,
                        frames={"visible": visible, "position": position, "rotation": rotation}))
    timelines = {"idle0": {"start": 0, "end": 0}, "idle1": {"start": last, "end": last}}
    for n in range(1, STAGES):
        s, e = stroke_range(n)
        timelines[f"animation{n}"] = {"start": s, "end": e}
    return {"comment": "The dough on the pastry board, its origin the dough's middle: Img_Dough0 (the lump) to "
                       "Img_Dough5 (the rolled-out sheet) lie on one another; each of animation1 to animation5 "
                       "rolls Img_RollPin (with its shadow Img_RollPinSd) up and down the dough while the next stage fades in and spreads. idle0 shows the "
                       "lump, idle1 the sheet. Written by tools/assets/cookie_layouts.py.",
            "timelines": timelines,
            "root": node("Root", children)}


def roll_layout():
    seal = [img(f"Img_Seal{n}", "imgs/deco/cookie/round_cut.png", *SLOTS[n - 1], visible=False, z=1)
            for n in range(1, 5)]
    seal += [img(f"Img_Seal{n}_0", "imgs/deco/cookie/round_cutter.png", *SLOTS[n - 1], visible=False, z=3)
             for n in range(1, 5)]
    # Anchored at its bottom middle: the hints aim at its position plus half its height, its middle.
    dough = panel("Panel_PuffPaste", 480, 320, 372, 140, [
        img("Img_Board", C + "board.png", 240, 160, z=-1),
        file_node("FileNode_1", "ui/Node_RollOut.csb", 240, 166),
        panel("Panel_Collision", 300, 150, 240, 166, anchor=[0.5, 0.5]),
        panel("Panel_Seal", SEAL_W, SEAL_H, 240, 164, seal, anchor=[0.5, 0.5], z=2),
    ], anchor=[0.5, 0])
    pin = panel("Panel_Roll", 320, 90, 790, 196, [
        img("Img_Part1", "imgs/station/tool_sd.png", 164, 8, scale=[2.2, 1.3]),
        img("Img_Pin", C + "rolling_pin.png", 160, 48),
    ], anchor=[0.5, 0.5], z=3)
    cutter = panel("Panel_Model", 130, 130, 706, 196, [
        img("Img_Part1", "imgs/deco/cookie/round_cutter.png", 71, 57, color=[91, 58, 36], opacity=70),
        img("Img_Part2", "imgs/deco/cookie/round_cutter.png", 65, 65),
    ], anchor=[0.5, 0.5], z=4)
    return kitchen([dough, pin, cutter],
                   "The cookie rolling and cutting station: the dough Panel_PuffPaste on its pastry board "
                   "(FileNode_1 runs the dough's animations, Panel_Collision is where the pin rolls, Panel_Seal "
                   "where the cutter cuts, with the four cut-out places Img_Seal1 to Img_Seal4 and the cutters "
                   "dropping on them Img_Seal1_0 to Img_Seal4_0), the rolling pin Panel_Roll (its shadow "
                   "Img_Part1) and the cutter Panel_Model (its shadow Img_Part1, the cutter Img_Part2). Written "
                   "by tools/assets/cookie_layouts.py.", shelf=False)


def tray(name, x, y, **more):
    cookies = [img(f"Img_Cookie{k + 1}", "imgs/deco/cookie/round_raw.png", *TRAY_SPOTS[k], scale=TRAY_COOKIE_SCALE)
               for k in range(4)]
    return panel(name, TRAY_W, TRAY_H, x, y, [
        img("Img_Tray", C + "tray.png", TRAY_W / 2, TRAY_H / 2),
        panel("Panel_Cookie", TRAY_W, TRAY_H, 0, 0, cookies),
    ], anchor=[0.5, 0.5], **more)


def bake_layout():
    oven = bake_oven(tray("Panel_Dish_0", OVEN_MOUTH[0], OVEN_MOUTH[1] - 2, scale=0.8, z=1, visible=False))
    return kitchen([oven, tray("Panel_Dish", 680, 230, z=2)],
                   "The cookie bake station: the oven (Panel_Mashine: its mouth Panel_Collision, empty "
                   "Img_Part5, door Img_Part9, light Img_Part10, the tray inside Panel_Dish_0, the timer "
                   "Panel_Time with its marker Img_Part7 and marks, the switch Img_Part8_0 and its lit look "
                   "Img_Part8) and the tray on the desk Panel_Dish; each tray's Panel_Cookie holds the four "
                   "cookies in cutting order. Written by tools/assets/cookie_layouts.py.", shelf=False)


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    write_station_layouts(repo, (("UI_MakeCookie_Roll.csb", roll_layout()), ("UI_MakeCookie_Bake.csb", bake_layout()),
                                 ("Node_RollOut.csb", dough_node())))


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main()
