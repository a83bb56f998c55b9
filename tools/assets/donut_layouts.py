#!/usr/bin/env python3
"""Writes the two donut station layouts, res/ui/UI_MakeDonut_Fry.csb and
res/ui/UI_MakeDonut_Decorate.csb, from the placements below (points of the 960 x 640 base, y up).

Usage: tools/assets/donut_layouts.py REPO
Edit this script and run it again rather than the layouts by hand.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from asset_writer import img, kitchen, panel, write_station_layouts  # noqa: E402

D = "imgs/snacks/donut/"
DONUTS = 4  # the job holds four donuts


def fry_layout():
    # The oil bath of the fryer picture spans x 40..480, y 108..260 of the 520 x 300 body.
    places = [img(f"Img_Part{n}", D + "tiantianquan_guoli_1.png", 55 + 110 * (n - 1), 76, visible=False)
              for n in range(1, DONUTS + 1)]
    timer = img("Img_Part6", D + "timer_bar.png", 60, 55, anchor=[0, 0.5], children=[
        {"type": "LoadingBar", "name": "LoadingBar_1", "image": D + "timer_fill.png",
         "position": [130, 11], "percent": 0},
        panel("Panel_Tag", 30, 44, 0, 11, [img("Img_Tag", D + "timer_tag.png", 15, 22)],
              anchor=[0.5, 0], z=2),
    ])
    fryer = panel("Panel_Mashine", 520, 300, 220, 240, [
        img("Img_Fryer", D + "fryer.png", 260, 150, z=-1),
        panel("Panel_Donut_0", 440, 152, 40, 108, places),
        {"type": "Particle", "name": "Particle_1", "file": "animation/effect_fryer_bubbles.plist",
         "position": [260, 180], "visible": False, "z": 2},
        timer,
        img("Img_Part8_0", "imgs/oven/knob.png", 430, 55, z=3),
        img("Img_Part8", "imgs/oven/knob_on.png", 430, 55, z=4, visible=False),
    ])
    plate = [img(f"Img_Part{n}", D + "tiantianquan_panzili_sheng.png", 105 + 110 * (n - 1), 86, touch=True)
             for n in range(1, DONUTS + 1)]
    dish = panel("Panel_Dish", 540, 150, 210, 40, [
        img("Img_Plate", D + "plate_long.png", 270, 75, z=-1),
        panel("Panel_Donut", 540, 150, 0, 0, plate),
    ], z=2)
    # The fryer fills the wall from the window to the right of it: the clock hangs past its end.
    return kitchen([fryer, dish],
                   "The donut fry station: the fryer (Panel_Mashine: its places Img_Part1.. in "
                   "Panel_Donut_0, the bubbles Particle_1, the timer bar Img_Part6 with its fill "
                   "LoadingBar_1 and marker Panel_Tag, the switch Img_Part8_0 and its lit look "
                   "Img_Part8) and the plate Panel_Dish whose Panel_Donut holds the raw donuts "
                   "Img_Part1.., each dropped on the fryer place of its number. Written by "
                   "tools/assets/donut_layouts.py.", clock_at=(860, 468), shelf=False)


def decorate_layout():
    # Holder 1 is the rightmost: the row moves right, bringing the donuts to the machine in turn.
    holders = [panel(f"Panel_{n}", 160, 160, 700 - 200 * (n - 1), 0, anchor=[0.5, 0])
               for n in range(1, DONUTS + 1)]
    machine = panel("Panel_Mashine", 300, 380, 480, 258, [
        img("Img_Machine", D + "machine.png", 150, 190, z=-1),
        panel("Panel_Metrial", 160, 180, 150, -100, [
            img("Img_Color", "imgs/deco/donut/sauce/sugar_color.png", 80, 180, anchor=[0.5, 0],
                visible=False),
        ], anchor=[0.5, 0], z=3),
        img("Img_Turn", D + "turn.png", 150, 300, z=2),
        img("Img_TurnFlag", D + "turn_flag.png", 150, 348, z=2, visible=False),
    ], anchor=[0.5, 0], scale=0.9, z=3)
    return kitchen([
        img("ListView_1", D + "belt.png", -1400, 170, anchor=[0, 0], z=1),
        machine,
        panel("Panel_Donut", 800, 160, -620, 190, holders, z=2),
        panel("Panel_Color", 620, 148, 480, 84, anchor=[0.5, 0.5], z=4),
    ], "The donut decorate station: the conveyor belt ListView_1 and the row of donut holders "
       "Panel_Donut (Panel_1.. each gets a DonutItem) move together under the machine "
       "Panel_Mashine (the colour waiting in Panel_Metrial's Img_Color, the button Img_Turn and "
       "its lamp Img_TurnFlag); Panel_Color holds the horizontal ingredient list. Written by "
       "tools/assets/donut_layouts.py.")


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    write_station_layouts(repo, (("UI_MakeDonut_Fry.csb", fry_layout()),
                                 ("UI_MakeDonut_Decorate.csb", decorate_layout())))


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main()
