#!/usr/bin/env python3
"""Writes the two pizza station layouts, res/ui/UI_MakePizza_Sauce.csb and
res/ui/UI_MakePizza_Bake.csb, from the placements below (points of the 960 x 640 base, y up).

Usage: tools/assets/pizza_layouts.py REPO
Edit this script and run it again rather than the layouts by hand.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from asset_writer import OVEN_MOUTH, bake_oven, img, kitchen, panel, write_station_layouts  # noqa: E402


def sauce_layout():
    dish = panel("Panel_Dish", 380, 380, 330, 280, [
        img("Img_Dish", "imgs/pizza/dish.png", 190, 190),
        panel("Panel_Pizza", 300, 300, 40, 40),
    ], anchor=[0.5, 0.5])
    bottle = panel("Panel_Bottle", 170, 190, 790, 250, [
        img("Img_Bottle", "imgs/pizza/bottle.png", 85, 95),
        panel("Panel_Collision", 110, 42, 30, 140),
    ], anchor=[0.5, 0.5])
    brush = panel("Panel_Brush", 80, 210, 635, 300, [
        img("Img_Brush", "imgs/pizza/brush.png", 40, 105),
        img("Img_Part2", "imgs/pizza/brush_sauce.png", 40, 105, opacity=0),
        panel("Panel_Collision", 20, 20, 40, 12, anchor=[0.5, 0.5]),
    ], anchor=[0.5, 0.5], touch=True, z=3)
    return kitchen([dish, bottle, brush],
                   "The pizza sauce station: the dough on its dish (Panel_Pizza holds the "
                   "PizzaItem), the sauce pot (its Panel_Collision is the dip area) and the "
                   "brush (Img_Part2 the sauce on it, Panel_Collision its tip). Written by "
                   "tools/assets/pizza_layouts.py.", shelf=False)


def bake_layout():
    oven = bake_oven(panel("Panel_Pizza_0", 300, 300, *OVEN_MOUTH, anchor=[0.5, 0.5], z=1))
    pizza = panel("Panel_Pizza", 300, 300, 690, 250, [
        img("Img_Part0", "imgs/pizza/plate.png", 156, 150, z=-1),
    ], anchor=[0.5, 0.5], z=2)
    shaker = panel("Panel_Cheese", 96, 150, 700, 480, [
        img("Img_Shaker", "imgs/pizza/shaker.png", 48, 75),
        panel("Panel_Collision", 40, 20, 28, 0),
        {"type": "Particle", "name": "Particle_1", "file": "animation/effect_cheese_fall.plist",
         "position": [48, 4], "visible": False},
    ], anchor=[0.5, 0.5], rotation=122, z=5)
    # The cheese shaker waits high on the right, where the clock hangs elsewhere: here the clock
    # hangs above the oven, right of the menu bar's gift box.
    return kitchen([oven, pizza, shaker], clock_at=(300, 515), comment=
                   "The pizza bake station: the oven (Panel_Mashine: its mouth Panel_Collision, "
                   "empty Img_Part5, door Img_Part9, light Img_Part10, the pizza inside "
                   "Panel_Pizza_0, the timer Panel_Time with its marker Img_Part7 and marks, the "
                   "switch Img_Part8_0 and its lit look Img_Part8), the plate pizza Panel_Pizza "
                   "with its plate Img_Part0, and the cheese shaker Panel_Cheese with its falling "
                   "cheese Particle_1. Written by tools/assets/pizza_layouts.py.", shelf=False)


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    write_station_layouts(repo, (("UI_MakePizza_Sauce.csb", sauce_layout()),
                                 ("UI_MakePizza_Bake.csb", bake_layout())))


if __name__ == "__main__":
    import tool_help

    tool_help.answer_help(__doc__)
    main()
