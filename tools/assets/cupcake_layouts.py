#!/usr/bin/env python3
"""Writes the three cupcake station layouts (res/ui/UI_MakeCupCake_Stir.csb, _Bake.csb,
_Decorate.csb) and the three animated nodes they hold: the batter in the bowl
(res/ui/Node_jiaobanye.csb), the mixer's beaters (res/ui/Node_jiaobanji.csb) and the batter rising
in the paper cup (res/ui/Node_zhibeidangao.csb). Points of the 960 x 640 base, y up.

Usage: tools/assets/cupcake_layouts.py REPO
Edit this script and run it again rather than the layouts by hand.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from asset_writer import (OVEN_MOUTH, bake_oven, file_node, img, kf, kitchen, node, panel,  # noqa: E402
                          write_station_layouts)

C = "imgs/snacks/cupcake/"

# The batter animation's ranges (60 frames a second): mixing takes as long as "animation1" runs.
MIX_FRAMES = 180
POUR_FRAMES = 120


# ---------------------------------------------------------------- animated nodes

def batter_node():
    """Origin: the middle of the bowl's opening. The lumpy mix fades into smooth batter while the
    swirl turns; pouring lowers the batter and shows the stream from the bowl's right lip."""
    a1, a2 = 1, MIX_FRAMES
    m0, m1 = a2 + 1, a2 + 20
    p0, p1 = m1 + 1, m1 + POUR_FRAMES
    turns = [kf(f, 360 * 5 * (f - a1) / (a2 - a1)) for f in range(a1, a2 + 1, 18)] + [kf(a2, 1800)]
    lumpy = img("Img_Lumpy", C + "yeti_1.png", 0, 0, frames={"opacity": [kf(0, 255), kf(a1, 255), kf(a2, 0)]})
    smooth = img("Img_Smooth", C + "yeti_2.png", 0, 0, opacity=0, frames={
        "opacity": [kf(0, 0), kf(a1, 0), kf(a2, 255)],
        "scale": [kf(0, 1), kf(p0, 1), kf(p1, [0.72, 0.6], "quadIn")],
        "position": [kf(0, [0, 0]), kf(p0, [0, 0]), kf(p1, [0, -16], "quadIn")]})
    swirl = node("Node_Swirl", [img("Img_Swirl", C + "xuanwo.png", 0, 0, opacity=0, frames={
        "rotation": turns,
        "opacity": [kf(0, 0), kf(a1, 0), kf(a1 + 20, 200), kf(a2 - 20, 200), kf(m1, 0)]})],
        scale=[1.0, 0.22])
    stream = img("Img_Stream", C + "yeti_liu.png", 120, 0, anchor=[0.5, 1], scale=[1, 0.35], visible=False,
                 frames={"visible": [kf(0, False), kf(p0 + 6, True), kf(p1 - 6, False)],
                         "scale": [kf(0, [1, 0.05]), kf(p0 + 6, [1, 0.05]), kf(p0 + 20, [1, 0.35], "quadOut")]})
    spatula = img("Image_3", C + "chanzi.png", -40, 14, rotation=-8, z=2)
    return {"comment": "The batter in the mixing bowl, its origin the middle of the bowl's opening: Img_Lumpy "
                       "(flour and eggs) fades into Img_Smooth while Img_Swirl turns five times (animation1, the "
                       "mixing time); animation2 settles it; animation3 pours it out by Img_Stream from the right lip. "
                       "Image_3 is the spatula resting across the bowl. Written by tools/assets/cupcake_layouts.py.",
            "timelines": {"animation0": {"start": 0, "end": 0}, "animation1": {"start": a1, "end": a2},
                          "animation2": {"start": m0, "end": m1}, "animation3": {"start": p0, "end": p1}},
            "root": node("Root", [lumpy, smooth, swirl, stream, spatula])}


def mixer_node():
    """Origin: the beaters' sockets under the mixer. Idle the beaters hang still; whisking swaps
    their two pictures every few frames and shakes them a little."""
    def beater(name, x, first):
        frames = {"visible": [kf(0, first), kf(61, first), kf(63, not first), kf(65, first), kf(67, not first)]}
        return img(name, C + ("jiaobantou_1.png" if name.endswith("a") else "jiaobantou_2.png"), x, 0,
                   anchor=[0.5, 1], visible=first, frames=frames)
    group = node("Node_Beaters", [beater("Img_Beater1a", -10, True), beater("Img_Beater1b", -10, False),
                                  beater("Img_Beater2a", 10, True), beater("Img_Beater2b", 10, False)],
                 frames={"position": [kf(0, [0, 0]), kf(60, [0, 0]), kf(61, [0, 0]), kf(62, [-2, 1]),
                                      kf(64, [2, -1]), kf(66, [-1, 1]), kf(68, [0, 0])]})
    return {"comment": "The hand mixer's beaters, hanging from their sockets (the origin): daiji holds them "
                       "still, jiaoban (looped) spins them by swapping their two pictures and shakes them. "
                       "Written by tools/assets/cupcake_layouts.py.",
            "timelines": {"daiji": {"start": 0, "end": 60}, "jiaoban": {"start": 61, "end": 68}},
            "root": node("Root", [group])}


def cup_node():
    """Origin: the middle of the paper cup's rim. The batter rises from the rim line and settles."""
    fill = img("Img_Fill", C + "zhibei_yeti.png", 0, 0, anchor=[0.5, 0], scale=[0.7, 0.0], frames={
        "scale": [kf(0, [0.7, 0.0]), kf(1, [0.7, 0.0]), kf(100, [1.0, 1.0], "sineOut"),
                  kf(101, [1.0, 1.0]), kf(112, [1.06, 0.9], "sineInOut"), kf(130, [1.0, 1.0], "backOut")]})
    return {"comment": "The batter rising in the paper cup, its origin the middle of the cup's rim: animation0 "
                       "empty, animation1 filling, animation2 settling. Written by "
                       "tools/assets/cupcake_layouts.py.",
            "timelines": {"animation0": {"start": 0, "end": 0}, "animation1": {"start": 1, "end": 100},
                          "animation2": {"start": 101, "end": 130}},
            "root": node("Root", [fill])}


# ---------------------------------------------------------------- stations

def stir_layout():
    # The bowl's panel is half the bowl's width: set down at the cup, its right lip is over the cup.
    bowl = panel("Panel_Bowl", 140, 200, 330, 250, [
        img("Img_Part3", C + "wan.png", 70, 85),
        file_node("FileNode_2", "ui/Node_jiaobanye.csb", 70, 130, z=1),
        panel("Panel_Collision", 170, 44, -15, 108),
    ], anchor=[0.5, 0.5], z=1)
    mixer = panel("Panel_Stir", 220, 300, 560, 440, [
        img("Img_Part1", C + "jiaobanji.png", 110, 225, z=1),
        file_node("FileNode_1", "ui/Node_jiaobanji.csb", 150, 154),
        panel("Panel_Collision", 30, 30, 150, 30, anchor=[0.5, 0.5]),
    ], anchor=[0.5, 0.5], z=3)
    cup = panel("Panel_Cup", 160, 150, 760, 150, [
        file_node("FileNode_3", "ui/Node_zhibeidangao.csb", 80, 79, z=-1),
        img("Img_Part4", C + "zhibei.png", 80, 75),
        panel("Panel_Collision", 60, 40, 80, 110, anchor=[0.5, 0.5]),
    ], anchor=[0.5, 0], z=0)
    # The clock hangs further right than at the other stations: the mixer rests where it hangs
    # (on 4:3 the taller wall lifts the clock level with the mixer's body).
    return kitchen([bowl, mixer, cup], clock_at=(800, 468), comment=
                   "The cupcake stirring station: the bowl Panel_Bowl (Img_Part3, the batter FileNode_2 with "
                   "its spatula Image_3, Panel_Collision where the whisk mixes), the mixer Panel_Stir (body "
                   "Img_Part1, beaters FileNode_1, whisk Panel_Collision) and the paper cup Panel_Cup (Img_Part4, "
                   "its batter FileNode_3, Panel_Collision where the bowl is emptied). Written by "
                   "tools/assets/cupcake_layouts.py.")


def bake_layout():
    oven = bake_oven(panel("Panel_Cup_0", 160, 150, OVEN_MOUTH[0], OVEN_MOUTH[1] - 6, [
        img("Img_Part4", C + "dangaohe_yeti_3.png", 80, 75),
    ], anchor=[0.5, 0.5], scale=0.9, z=1, visible=False))
    cup = panel("Panel_Cup", 160, 150, 690, 230, [
        img("Img_Part4", C + "dangaohe_yeti_3.png", 80, 75),
    ], anchor=[0.5, 0.5], z=2)
    return kitchen([oven, cup],
                   "The cupcake bake station: the oven (Panel_Mashine: its mouth Panel_Collision, empty "
                   "Img_Part5, door Img_Part9, light Img_Part10, the cup inside Panel_Cup_0 with its batter "
                   "Img_Part4, the timer Panel_Time with its marker Img_Part7 and marks, the switch Img_Part8_0 "
                   "and its lit look Img_Part8) and the cup on the desk Panel_Cup (Img_Part4). Written by "
                   "tools/assets/cupcake_layouts.py.", shelf=False)


def decorate_layout():
    cup = panel("Panel_Cup", 160, 240, 380, 150, [
        img("Img_Shadow", "imgs/station/tool_sd.png", 82, 4, scale=[0.9, 0.8], z=-1),
        img("Img_Cake", C + "dangaohe_yeti_4.png", 80, 75),
        img("Img_Part3", "imgs/deco/cupcake/cream/vanilla.png", 80, 167, z=1, visible=False),
    ], anchor=[0.5, 0], scale=1.5)
    return kitchen([cup],
                   "The cupcake decorating station: the baked cupcake Panel_Cup (Img_Cake) and its cream "
                   "Img_Part3, hidden until a cream is picked from the list on the right. Written by "
                   "tools/assets/cupcake_layouts.py.")


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    write_station_layouts(repo, (("UI_MakeCupCake_Stir.csb", stir_layout()), ("UI_MakeCupCake_Bake.csb", bake_layout()),
                                 ("UI_MakeCupCake_Decorate.csb", decorate_layout()),
                                 ("Node_jiaobanye.csb", batter_node()), ("Node_jiaobanji.csb", mixer_node()),
                                 ("Node_zhibeidangao.csb", cup_node())))


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main()
